/*
 * Runs the key-value service against a local HTTP server and checks what it sends and what reaches
 * the callbacks. The fixture swaps in an environment, loads real services into the global locator
 * and gives each origin its own path on the server, so the requested path tells which origin was
 * used. A typical test starts an environment, sets an answer, makes a call, waits for its callback
 * and then inspects the recorded request. Further tests cover missing callbacks, URLs, services
 * and secrets, and the default settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/PercentEncoding.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/DefaultApplicationInfo.h"
#include "Source/Framework/Core/Infra/Testing/EnvironmentApplicationInfo.h"
#include "Source/Framework/Core/Network/SignedRest/RestUtils.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/KVStore/KVStoreService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/User/UserService.h"

namespace TovelGames::Framework::Services::KVStore {
namespace {

using Core::Infra::Environment;
using Core::Network::RestUtils;
using stavo::testing::HttpAnswer;
using stavo::testing::LocalHttpServer;

// The two secrets must differ, or the tests could not tell which one signed a query or an answer.
constexpr const char* kProductionSecret = "PRODUCTIONsecret0123456789abcdef";
constexpr const char* kOtherSecret = "SANDBOXsecret0123456789abcdefghi";

using EnvironmentInfo = Core::Infra::Testing::EnvironmentApplicationInfo;

// A started key-value store client whose three origins are paths of one local server, over the real
// user-id service and the engine's preferences.
class KVStoreServiceTest : public stavo::testing::EngineTest {
 protected:
  // Keeps cached data inside the fixture's own folder.
  KVStoreServiceTest() { Core::Caching::Cache::SetCacheDirectoryPath((folder_.Path() / "cache").string()); }
  // The locator and the application info are global, so both are put back for the next test. The
  // services go first, while the environment they ran in is still set.
  ~KVStoreServiceTest() override {
    Core::ServiceLocator::Instance().Destroy();
    Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(std::make_unique<Core::Infra::DefaultApplicationInfo>());
  }

  // Sets the environment before loading, because the service reads it on start to choose its
  // secret. Destroying the locator's services first makes room for new ones.
  void Start(Environment environment) {
    Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(std::make_unique<EnvironmentInfo>(environment));
    Core::ServiceLocator::Instance().Destroy();
    KVStoreServiceSettings settings{kProductionSecret, kOtherSecret, {}, {}};
    // Environment::Unknown is left out on purpose: the test for a missing base URL relies on it.
    for (Environment e : {Environment::Development, Environment::Test, Environment::Staging}) {
      settings.UrlMappings[e] = server.Url("/sandbox");
      settings.CdnUrlMappings[e] = server.Url("/sandbox");
    }
    // Production has separate paths for API and CDN, whereas the sandbox uses one path for both.
    settings.UrlMappings[Environment::Production] = server.Url("/production");
    settings.CdnUrlMappings[Environment::Production] = server.Url("/cdn");
    // Kept in the fixture as well, so that tests can compare the sent user id with the real one.
    userService = std::make_shared<User::UserService>();
    service = std::make_shared<KVStoreService>(settings);
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch()
            .Add<Persistence::IPersistencyService>(Persistence::Testing::NewPreferencesPersistence())
            .Add<User::IUserService>(userService)
            .Add<IKVStoreService>(service));
  }

  // Builds a success body whose header is the hash of the time stamp under the given secret. The
  // number appears both in the hash and in the body and must be the same in both. Passing a
  // different secret from the client's gives an answer that it rejects.
  static std::string SignedAnswer(const std::string& secret, const std::string& value = R"({"level":3})") {
    const std::string header = *RestUtils::CreateHeaderHash(secret, {std::int64_t{1700000001}});
    return R"({"responseTimestamp":1700000001,"header":")" + header + R"(","status":"ok","value":)" + value + "}";
  }

  // The arguments are namespace, variant key, key. The comma in each callback stores the result
  // and counts the call, so one counter covers success and failure.
  void Api() {
    service->GetValueForNamespaceKeyPair(
        "n", "v", "k", [this](const KVStoreData& d) { data = d, ++answers; },
        [this](std::int32_t code) { errorCode = code, ++answers; });
    Await();
  }
  void Cdn() {
    service->GetValueForNamespaceKeyPairFromCdn(
        "n", "v", "k", [this](const KVStoreData& d) { data = d, ++answers; },
        [this](std::int32_t code) { errorCode = code, ++answers; });
    Await();
  }
  // A failed ASSERT leaves just this helper, and the calling test goes on. Two calls in one test
  // need a Reset between them, otherwise the old count ends the wait at once.
  void Await() {
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return answers > 0; }));
    // Runs on a little so that a second, unwanted callback would be counted too.
    Host().RunFrames(2);
    EXPECT_EQ(answers, 1);
  }
  void Reset() {
    answers = 0;
    data.reset();
    errorCode.reset();
  }
  // Takes the origin's path, such as "/cdn", because the server records targets without a host.
  // The key "k" comes before the variant key "v", unlike in the call. The SDK version is written
  // out, so raising the constant means changing it here and in the tests as well.
  std::string ExpectedCdnTarget(const std::string& origin) const {
    const std::string userId = userService->GetUserId();
    // The hash is Base64: its "+" and "=" go percent-encoded.
    return origin + "/get/n/k/v?h=" +
           sys::PercentEncodeQueryValue(*RestUtils::CreateHeaderHash(kProductionSecret, {userId, "n", "k", "v"})) +
           "&u=" + userId + "&av=" + Core::Infra::ApplicationInfo::Version() + "&sv=4.1.0";
  }

  LocalHttpServer server;
  std::shared_ptr<User::UserService> userService;
  std::shared_ptr<KVStoreService> service;
  // Counts callbacks of either kind. After a call, data is set on success and errorCode on
  // failure; the one still empty shows which callback did not run.
  int answers = 0;
  std::optional<KVStoreData> data;
  std::optional<std::int32_t> errorCode;
};

// Covers the way out and back: the signed value must be delivered, and the posted body must hold
// the expected members.
TEST_F(KVStoreServiceTest, InProductionTheApiPostsTheEnvelopeAndASignedValueArrives) {
  Start(Environment::Production);
  server.Answer("/production/get", HttpAnswer{200, {}, SignedAnswer(kProductionSecret), {}});
  Api();
  ASSERT_TRUE(data.has_value());
  // Find gives a pointer, so it is tested before the next line dereferences it.
  ASSERT_NE(data->Data.Find("level"), nullptr);
  EXPECT_EQ(*data->Data.Find("level"), 3);

  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].method, "POST");
  // ordered_json keeps the members in the order they were sent; plain nlohmann::json would sort
  // them by name and make the comparison of names below meaningless.
  const auto body = nlohmann::ordered_json::parse(received[0].body);
  std::vector<std::string> names;
  for (const auto& [name, value] : body.items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"requestTimestamp", "header", "appId", "appVersion", "userId", "platform",
                                             "segments", "sdkVersion", "namespace", "variantKey", "key"}));
  EXPECT_TRUE(body["header"].is_null());
  EXPECT_TRUE(body["segments"].is_null());
  EXPECT_EQ(body["userId"], userService->GetUserId());
  EXPECT_EQ(body["platform"], "android");
  EXPECT_EQ(body["sdkVersion"], "4.1.0");
  EXPECT_EQ(body["namespace"], "n");
  EXPECT_EQ(body["variantKey"], "v");
  EXPECT_EQ(body["key"], "k");
}

TEST_F(KVStoreServiceTest, InProductionTheCdnIsAskedWithTheSignedQueryInOrder) {
  Start(Environment::Production);
  // The answer is set for the path alone; the query does not take part in the match.
  server.Answer("/cdn/get/n/k/v", HttpAnswer{200, {}, SignedAnswer(kProductionSecret), {}});
  Cdn();
  EXPECT_TRUE(data.has_value());
  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].method, "GET");
  // Compares the whole target, so the order h, u, av, sv is checked along with the values.
  EXPECT_EQ(received[0].target, ExpectedCdnTarget("/cdn"));
}

// Each of the three is one path segment, whatever it holds; the signature covers the texts themselves.
TEST_F(KVStoreServiceTest, TheCdnPathHoldsEachPartAsOneEncodedSegment) {
  Start(Environment::Production);
  // Calls the service directly because Cdn() has fixed arguments. No answer is set for this path;
  // either callback ends the wait, as just the request matters here.
  service->GetValueForNamespaceKeyPairFromCdn(
      "a/b", "v 1", "../k", [this](const KVStoreData& d) { data = d, ++answers; },
      [this](std::int32_t code) { errorCode = code, ++answers; });
  Await();
  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 1U);
  const std::string userId = userService->GetUserId();
  // The slash becomes %2F and the space %20, so "../k" stays one segment and cannot climb a level.
  // The expected hash is made from the unencoded texts.
  EXPECT_EQ(received[0].target,
            "/cdn/get/a%2Fb/..%2Fk/v%201?h=" +
                sys::PercentEncodeQueryValue(
                    *RestUtils::CreateHeaderHash(kProductionSecret, {userId, "a/b", "../k", "v 1"})) +
                "&u=" + userId + "&av=" + Core::Infra::ApplicationInfo::Version() + "&sv=4.1.0");
}

// Separates the two uses of secrets in Staging: answers are checked with the other secret, while
// the CDN query is hashed with the production one.
TEST_F(KVStoreServiceTest, InStagingBothRoutesUseTheSandboxAndTheOtherSecretButTheQueryKeepsTheProductionOne) {
  Start(Environment::Staging);
  server.Answer("/sandbox/get", HttpAnswer{200, {}, SignedAnswer(kOtherSecret), {}});
  server.Answer("/sandbox/get/n/k/v", HttpAnswer{200, {}, SignedAnswer(kOtherSecret), {}});
  Api();
  EXPECT_TRUE(data.has_value());
  Reset();
  Cdn();
  EXPECT_TRUE(data.has_value());
  // Index 1 is the CDN request, since the API call was recorded first.
  EXPECT_EQ(server.Requests().at(1).target, ExpectedCdnTarget("/sandbox"));

  // Replaces the earlier answer with one signed by the production secret. That signature is wrong
  // for Staging, so the call must fail although the status is 200.
  server.Answer("/sandbox/get", HttpAnswer{200, {}, SignedAnswer(kProductionSecret), {}});
  Reset();
  Api();
  EXPECT_EQ(errorCode, 10000);
}

// Each case sets an answer and expects one code and no data. A code in the error body is passed on
// unchanged, an error body without one gives 0, and text that is not JSON gives 10000.
TEST_F(KVStoreServiceTest, FailuresReachTheErrorCallbackAsTheBackEndsCode) {
  Start(Environment::Production);
  struct Case {
    const char* name;
    HttpAnswer answer;
    std::int32_t code;
  };
  // Well-formed and sent with status 200, so the header is the one reason to refuse it.
  const std::string unsigned_ = R"({"responseTimestamp":1700000001,"header":"bad","status":"ok","value":{}})";
  for (const Case& c : {Case{"bad signature", HttpAnswer{200, {}, unsigned_, {}}, 10000},
                        Case{"value not found", HttpAnswer{404, {}, R"({"errorCode":10000002})", {}}, 10000002},
                        Case{"error without code", HttpAnswer{500, {}, R"({"status":"error"})", {}}, 0},
                        Case{"not JSON", HttpAnswer{500, {}, "oops", {}}, 10000},
                        Case{"success that is an error body", HttpAnswer{200, {}, R"({"value":[1],"errorCode":7})", {}},
                             7}}) {
    SCOPED_TRACE(c.name);
    server.Answer("/production/get", c.answer);
    // Clears the previous case's count and code, which would otherwise satisfy the wait and the
    // check.
    Reset();
    Api();
    EXPECT_EQ(errorCode, c.code);
    EXPECT_FALSE(data.has_value());
  }
}

// Passing nullptr makes an empty std::function, which the handlers must test before calling. There
// is nothing to compare at the end: the test passes if running on raises no exception.
TEST_F(KVStoreServiceTest, WithoutCallbacksAFinishedRequestDoesNothing) {
  Start(Environment::Production);
  server.Answer("/production/get", HttpAnswer{200, {}, SignedAnswer(kProductionSecret), {}});
  service->GetValueForNamespaceKeyPair("n", "v", "k", nullptr, nullptr);
  service->GetValueForNamespaceKeyPairFromCdn("n", "v", "k", nullptr, nullptr);
  // Await cannot be used, as no callback ever raises the counter. The server's record shows when
  // both requests have arrived.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return server.Requests().size() == 2; }));
  // Leaves time for the answers to come back and the handlers to run.
  Host().RunFrames(30);
}

TEST_F(KVStoreServiceTest, AnEnvironmentWithoutBaseUrlThrowsFromTheCallAndStartNeedsTheUserService) {
  // Starting works here, since any environment but Production uses the other secret; the missing
  // URL matters at the first call.
  Start(Environment::Unknown);
  try {
    service->GetValueForNamespaceKeyPair("n", "v", "k", [this](const KVStoreData&) { ++answers; },
                                         [this](std::int32_t) { ++answers; });
    // Reached only if the call returns normally, so that a missing exception does not pass
    // unnoticed.
    FAIL() << "no exception";
  } catch (const Core::TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400018);
  }
  // The exception replaces the callbacks: even after some frames neither has run, and nothing was
  // sent.
  Host().RunFrames(3);
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(server.Requests().empty());

  // Empties the locator so that no user service is registered for the next part.
  Core::ServiceLocator::Instance().Destroy();
  KVStoreService alone;
  // The service is driven by hand, outside the locator, so Awake must be called before Start.
  alone.Awake();
  try {
    alone.Start();
    FAIL() << "no exception";
  } catch (const Core::TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400004);
  }
}

// The shared secrets are the deployed ones; without them the client does not start.
TEST_F(KVStoreServiceTest, TheSecretsAreTheDeployedOnesAndWithoutThemTheClientDoesNotStart) {
  {
    // Lives to the end of the block, so the loop below runs without deployed secrets.
    const Core::Testing::ScopedDeploymentSecrets deployed(
        {{"kvStoreProductionSharedSecret", kProductionSecret}, {"kvStoreSharedSecret", kOtherSecret}});
    const KVStoreServiceSettings settings = KVStoreServiceSettings::Default();
    EXPECT_EQ(settings.ProductionSharedSecret, kProductionSecret);
    EXPECT_EQ(settings.SharedSecret, kOtherSecret);
  }
  // Tries both branches of the secret choice, with default settings whose secrets are empty.
  for (Environment environment : {Environment::Production, Environment::Staging}) {
    Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(std::make_unique<EnvironmentInfo>(environment));
    Core::ServiceLocator::Instance().Destroy();
    // Loading does not throw when the service fails to start, so the result is read from the
    // locator. The user service is present, which leaves the secrets as the cause.
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch()
            .Add<Persistence::IPersistencyService>(Persistence::Testing::NewPreferencesPersistence())
            .Add<User::IUserService>(std::make_shared<User::UserService>())
            .Add<IKVStoreService>(std::make_shared<KVStoreService>()));
    EXPECT_FALSE(Core::ServiceLocator::Instance().IsServiceStarted(&typeid(IKVStoreService)))
        << static_cast<int>(environment);
  }
}

// A deployment points the production API and CDN at its own hosts through the context; the sandbox stays.
TEST(KVStoreServiceSettingsTest, TheDeploymentsContextReplacesTheProductionHosts) {
  // Uses literal names instead of the constants, so renaming a context key by accident makes the
  // test fail.
  auto& context = Core::Context::GetInstance();
  context.CreateContext("ctx/kvstoreservice");
  context.PutData("ctx/kvstoreservice", "KVStoreApiBaseUrl", sys::Object(std::string("http://127.0.0.1:1")));
  context.PutData("ctx/kvstoreservice", "KVStoreCdnBaseUrl", sys::Object(std::string("http://127.0.0.1:2")));
  const KVStoreServiceSettings configured = KVStoreServiceSettings::Default();
  // Clears the global context before the checks. The settings hold copies of the texts and stay
  // valid, but the reference above must not be used again.
  Core::Context::Destroy();
  EXPECT_EQ(configured.UrlMappings.at(Environment::Production), "http://127.0.0.1:1");
  EXPECT_EQ(configured.CdnUrlMappings.at(Environment::Production), "http://127.0.0.1:2");
  EXPECT_EQ(configured.UrlMappings.at(Environment::Staging), "https://kvstore-sandbox.tovelgames.com");
  // With the context gone, the built-in production host is back, which shows that Default() reads
  // the context anew on each call.
  EXPECT_EQ(KVStoreServiceSettings::Default().UrlMappings.at(Environment::Production), "https://kvstore.tovelgames.com");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::KVStore
