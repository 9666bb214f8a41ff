#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Application.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "Source/Framework/Services/Common/Testing/BackEndTestContext.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::PavixProxy {
namespace {

using Common::QJwtToken;
using Common::TJwtToken;
using Core::Network::Testing::NewRestAdapter;
using Core::ServiceBatch;
using User::Testing::FixedUserService;
using Core::ServiceLocator;
using stavo::testing::HttpAnswer;

class PavixProxyServiceTest : public stavo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ServiceLocator::Instance().Destroy();
    Common::Testing::PutBackEndTestContext(server.Url(""));
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<Persistence::IPersistencyService>(persistence)
                                                .Add<User::IUserService>(std::make_shared<FixedUserService>())
                                                .Add<QApi::IQApiService>(std::make_shared<QApi::QApiService>(NewRestAdapter())));
  }
  void TearDown() override {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  // A service as a restart makes it: fresh memory over the same store and key.
  std::shared_ptr<PavixProxyService> Start() {
    auto service = std::make_shared<PavixProxyService>(protection, nullptr, NewRestAdapter());
    ServiceLocator::Instance().Destroy();
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<Persistence::IPersistencyService>(persistence)
                                                .Add<User::IUserService>(std::make_shared<FixedUserService>())
                                                .Add<QApi::IQApiService>(std::make_shared<QApi::QApiService>(NewRestAdapter()))
                                                .Add<IPavixProxyService>(service));
    return service;
  }

  template <class TToken>
  struct Outcomes {
    std::vector<std::shared_ptr<const TToken>> tokens;
    int errors = 0;
    IPavixProxyService::OnToken<TToken> OnSuccess() {
      return [this](std::shared_ptr<const TToken> token) { tokens.push_back(std::move(token)); };
    }
    IPavixProxyService::OnError OnError() {
      return [this] { ++errors; };
    }
    std::size_t Count() const { return tokens.size() + static_cast<std::size_t>(errors); }
  };
  template <class TToken>
  void Await(const Outcomes<TToken>& outcomes, std::size_t count) {
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return outcomes.Count() >= count; }));
    Host().RunFrames(3);
    EXPECT_EQ(outcomes.Count(), count);
  }
  std::vector<stavo::testing::ReceivedRequest> RequestsTo(const std::string& path) {
    std::vector<stavo::testing::ReceivedRequest> found;
    for (const auto& request : server.Requests()) {
      if (request.target == path) found.push_back(request);
    }
    return found;
  }

  stavo::testing::LocalHttpServer server;
  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<Core::Crypto::TokenRecordProtection> protection =
      std::make_shared<Core::Crypto::TokenRecordProtection>(stavo::Application::persistentDataPath());
};

TEST_F(PavixProxyServiceTest, FirstRunFetchesBothTokensStoresThemProtectedAndARestartReadsTheStore) {
  server.Answer("/get-auth-token", HttpAnswer{200, {}, R"({"status":"ok","authToken":"t1"})", {}});
  server.Answer("/get-integration-auth-token", HttpAnswer{200, {}, R"({"integrationAuthToken":"JWT.q1"})", {}});
  auto service = Start();
  Outcomes<QJwtToken> outcomes;
  service->GetQJwtToken(outcomes.OnSuccess(), outcomes.OnError());
  Await(outcomes, 1);
  ASSERT_EQ(outcomes.tokens.size(), 1U);
  EXPECT_EQ(outcomes.tokens[0]->TokenString, "q1");
  EXPECT_EQ(outcomes.tokens[0]->GetAuthorizationHeaderValue(), "JWT.q1");

  const auto auth = RequestsTo("/get-auth-token");
  ASSERT_EQ(auth.size(), 1U);
  const auto authBody = nlohmann::json::parse(auth[0].body);
  EXPECT_EQ(authBody["target"], nlohmann::json({"generic"}));
  EXPECT_EQ(authBody["userId"], "u1");
  EXPECT_EQ(authBody["appId"], "plovix");
  EXPECT_EQ(authBody["sdkVersion"], "1.6.0");
  EXPECT_EQ(auth[0].Header("Authorization"), nullptr);
  const auto integration = RequestsTo("/get-integration-auth-token");
  ASSERT_EQ(integration.size(), 1U);
  ASSERT_NE(integration[0].Header("Authorization"), nullptr);
  EXPECT_EQ(*integration[0].Header("Authorization"), "Bearer t1");
  EXPECT_EQ(nlohmann::json::parse(integration[0].body)["payload"],
            nlohmann::json({{"appId", "qapp"}, {"networkId", "50"}}));

  for (const char* key : {"TJWT_TOKEN_KEY_generic", "QJWT_TOKEN_KEY_generic"}) {
    const auto stored = persistence->GetString(key, std::nullopt);
    ASSERT_TRUE(stored) << key;
    // The cipher text is hex and Base64, which a short token may turn up in by chance: the plain
    // record would show the token quoted.
    EXPECT_EQ(stored->find("\"t1\""), std::string::npos);
    EXPECT_EQ(stored->find("tokenString"), std::string::npos);
  }

  service->GetQJwtToken(outcomes.OnSuccess(), outcomes.OnError());
  ASSERT_EQ(outcomes.tokens.size(), 2U);
  auto restarted = Start();
  restarted->GetQJwtToken(outcomes.OnSuccess(), outcomes.OnError());
  ASSERT_EQ(outcomes.tokens.size(), 3U);
  EXPECT_EQ(outcomes.tokens[2]->TokenString, "q1");
  EXPECT_EQ(server.Requests().size(), 2U);
}

// The app may be killed at any moment after the back-end refused the QJWT, without the quit that
// flushes the store.
TEST_F(PavixProxyServiceTest, ADiscardedQJwtStaysDiscardedAcrossAKillAndTheNextStartFetchesANewOne) {
  server.Answer("/get-auth-token", HttpAnswer{200, {}, R"({"status":"ok","authToken":"t1"})", {}});
  const auto issued = std::make_shared<std::atomic<int>>(0);
  server.Respond("/get-integration-auth-token", [issued](const stavo::testing::ReceivedRequest&) {
    return HttpAnswer{200, {}, R"({"integrationAuthToken":"q)" + std::to_string(++*issued) + "\"}", {}};
  });
  auto service = Start();
  Outcomes<QJwtToken> outcomes;
  service->GetQJwtToken(outcomes.OnSuccess(), outcomes.OnError());
  Await(outcomes, 1);
  service->DiscardQJwtToken();

  const std::string onDisk = Persistence::Testing::PreferencesOnDisk(folder_.Path());
  EXPECT_EQ(onDisk.find("QJWT_TOKEN_KEY_generic"), std::string::npos);
  EXPECT_NE(onDisk.find("TJWT_TOKEN_KEY_generic"), std::string::npos) << "the maker's JWT stays";
  StartHost(Config());
  persistence = Persistence::Testing::NewPreferencesPersistence();
  auto restarted = Start();
  restarted->GetQJwtToken(outcomes.OnSuccess(), outcomes.OnError());
  Await(outcomes, 2);
  ASSERT_EQ(outcomes.tokens.size(), 2U);
  EXPECT_EQ(outcomes.tokens[1]->TokenString, "q2");
  EXPECT_EQ(RequestsTo("/get-auth-token").size(), 1U);
}

TEST_F(PavixProxyServiceTest, CallersOfOneFrameShareOneFetchAndItsFailure) {
  server.Answer("/get-auth-token", HttpAnswer{500, {}, "", {}});
  auto service = Start();
  Outcomes<TJwtToken> outcomes;
  for (int i = 0; i < 3; ++i) service->GetTJwtToken(outcomes.OnSuccess(), outcomes.OnError());
  Await(outcomes, 3);
  EXPECT_EQ(outcomes.errors, 3);
  EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(PavixProxyServiceTest, UnusableAnswersFailTheFetch) {
  struct Case {
    const char* path;
    const char* body;
  };
  for (const Case c : {Case{"/get-auth-token", R"({"status":"ok","authToken":""})"},
                       Case{"/get-integration-auth-token", R"({"integrationAuthToken":""})"},
                       Case{"/get-integration-auth-token", R"({"other":"x"})"},
                       Case{"/get-integration-auth-token", "not json"}}) {
    server.Answer("/get-auth-token", HttpAnswer{200, {}, R"({"authToken":"t1"})", {}});
    server.Answer(c.path, HttpAnswer{200, {}, c.body, {}});
    auto service = Start();
    Outcomes<QJwtToken> outcomes;
    service->GetQJwtTokenAsync().ContinueWith([&](const sys::Task<std::shared_ptr<const QJwtToken>>& task) {
      task.Result() ? outcomes.tokens.push_back(task.Result()) : void(++outcomes.errors);
    });
    Await(outcomes, 1);
    EXPECT_EQ(outcomes.errors, 1) << c.body;
  }
}

TEST_F(PavixProxyServiceTest, StoredTokenInItsLastFiveMinutesIsFetchedAgain) {
  const TJwtToken old("old", Core::Time::TDateTime::UtcNow().Subtract(sys::TimeSpan::FromSeconds(86101)));
  persistence->SetString("TJWT_TOKEN_KEY_generic", protection->Protect(old.ToJson().value()), true);
  server.Answer("/get-auth-token", HttpAnswer{200, {}, R"({"authToken":"new"})", {}});
  auto service = Start();
  Outcomes<TJwtToken> outcomes;
  service->GetTJwtToken(outcomes.OnSuccess(), outcomes.OnError());
  Await(outcomes, 1);
  ASSERT_EQ(outcomes.tokens.size(), 1U);
  EXPECT_EQ(outcomes.tokens[0]->TokenString, "new");
}

TEST_F(PavixProxyServiceTest, UnreadableStoredRecordIsFetchedAgain) {
  persistence->SetString("TJWT_TOKEN_KEY_generic", "plain text", true);
  server.Answer("/get-auth-token", HttpAnswer{200, {}, R"({"authToken":"new"})", {}});
  auto service = Start();
  Outcomes<TJwtToken> outcomes;
  service->GetTJwtToken(outcomes.OnSuccess(), outcomes.OnError());
  Await(outcomes, 1);
  EXPECT_EQ(outcomes.tokens.size(), 1U);
}

TEST_F(PavixProxyServiceTest, ScreeningWithoutATokenSendsNoScreeningRequest) {
  server.Answer("/get-auth-token", HttpAnswer{403, {}, "", {}});
  auto service = Start();
  int errors = 0;
  service->PostIAPScreen("qid", nullptr, [&] { ++errors; }, false);
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return errors > 0; }));
  Host().RunFrames(3);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(RequestsTo("/iap/screen").empty());
}

TEST_F(PavixProxyServiceTest, ScreeningPostsTheQidWithTheMakersToken) {
  server.Answer("/get-auth-token", HttpAnswer{200, {}, R"({"authToken":"t1"})", {}});
  server.Answer("/iap/screen",
                HttpAnswer{200, {}, R"({"status":"ok","screenResult":"pass","blockedFeatures":["a"]})", {}});
  auto service = Start();
  std::shared_ptr<TPostIAPScreenResponse> answer;
  service->PostIAPScreen("qid-7", [&](std::shared_ptr<TPostIAPScreenResponse> r) { answer = std::move(r); }, nullptr,
                         false);
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return answer != nullptr; }));
  EXPECT_EQ(answer->ScreenResult, "pass");
  const auto screen = RequestsTo("/iap/screen");
  ASSERT_EQ(screen.size(), 1U);
  EXPECT_EQ(*screen[0].Header("Authorization"), "Bearer t1");
  EXPECT_EQ(nlohmann::json::parse(screen[0].body)["payload"],
            nlohmann::json({{"appId", "qapp"}, {"networkId", "50"}, {"qid", "qid-7"}}));
}

TEST_F(PavixProxyServiceTest, EmptyAppIdStopsTheStart) {
  Core::Context::GetInstance().PutData("ctx/pavix", "QalviAppId", sys::Object(std::string(" ")), true);
  Start();
  EXPECT_FALSE(ServiceLocator::Instance().IsServiceStarted(&typeid(IPavixProxyService)));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::PavixProxy
