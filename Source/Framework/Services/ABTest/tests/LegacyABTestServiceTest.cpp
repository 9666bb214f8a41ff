/*
 * Takes the legacy AB-test service through complete starts against a local HTTP server and
 * compares several traces of the same run: the events in the journal, the requests sent, the JSON
 * kept in the preferences and the keys added to analytics. A test first sets its settings and the
 * server's answers, then calls Start and, where an answer is awaited, AwaitBootFlow. A second
 * Start plays a restart of the game, with new service objects over the same preferences, context
 * and server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/ABTest/Api/TovelABTestApiAdapter.h"
#include "Source/Framework/Services/ABTest/Legacy/ABTestServiceContextDef.h"
#include "Source/Framework/Services/ABTest/Legacy/LegacyABTestService.h"
#include "Source/Framework/Services/Analytics/IAnalyticsContextConfig.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/User/UserService.h"

namespace TovelGames::Framework::Services::ABTest {
namespace {

using ::testing::ElementsAre;
using stavo::testing::HttpAnswer;
using stavo::testing::LocalHttpServer;
using Keys = ABTestServiceSettingsKeys;

// The analytics double with the payload additions every later event would carry.
class PayloadAnalytics : public Analytics::Testing::MockAnalyticsService, public Analytics::IAnalyticsContextConfig {
 public:
  // Keeps the function and not its result. Adding a key again replaces the earlier function.
  void AddConfigFromContext(std::string_view key, ValueFunction valueFunction) override {
    payload[std::string(key)] = std::move(valueFunction);
  }
  void RemoveConfigFromContext(std::string_view key) override { payload.erase(std::string(key)); }
  // Calls the stored functions each time, so the values are those of the moment of asking, as they
  // would be for a later event.
  std::map<std::string, std::optional<std::string>> Payload() const {
    std::map<std::string, std::optional<std::string>> values;
    for (const auto& [key, function] : payload) values[key] = function();
    return values;
  }
  std::map<std::string, ValueFunction> payload;
};

// The legacy service over the real user-id service, the engine's preferences and the AB-test
// back-end's adapter talking to a local server. A restart keeps the preferences.
class LegacyABTestServiceTest : public stavo::testing::EngineTest {
 protected:
  LegacyABTestServiceTest() {
    Core::Caching::Cache::SetCacheDirectoryPath((folder_.Path() / "cache").string());
    // Made here so that a test can call Setting before its first Start.
    Core::Context::GetInstance().CreateContext(Keys::Context);
  }
  ~LegacyABTestServiceTest() override {
    // The services are taken down while the context still exists.
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
  }

  void Setting(const char* key, sys::Object value) {
    Core::Context::GetInstance().PutData(Keys::Context, key, std::move(value), true);
  }

  // Serves as first start and as restart: the former services are destroyed, the journal is
  // emptied and new objects are loaded. Settings, server answers and the request log stay, so
  // request counts run on from one start to the next.
  void Start(bool attachHandlers = true) {
    Core::ServiceLocator::Instance().Destroy();
    journal.clear();
    persistence = Persistence::Testing::NewPreferencesPersistence();
    analytics = std::make_shared<::testing::NiceMock<PayloadAnalytics>>();
    userService = std::make_shared<User::UserService>();
    service = std::make_shared<LegacyABTestService>(std::make_shared<TovelABTestApiAdapter>(
        Core::Network::RestAdapterData("AB-API", "4.4.0", "", {{Core::Infra::Environment::Production,
                                                                 server.Url("/v2")}})));
    // Handlers must be attached before LoadServices, which starts the service: a start that needs
    // no server answer raises its boot event inside that call.
    if (attachHandlers) {
      service->OnRegisterTestSuccess().Subscribe([this](IABTestService&, const ABTestEventArgs& e) {
        journal.push_back("success:" + e.InstanceData.testKey.value_or(""));
      });
      service->OnRegisterTestFail().Subscribe([this](IABTestService&, const ABTestErrorArgs& e) {
        // A server error 77 with the message "down" becomes "fail:77:down".
        journal.push_back("fail:" + std::to_string(e.ErrorCode) + ":" + e.ErrorMessage);
      });
      service->OnExitTest().Subscribe([this](IABTestService&, const ABTestEventArgs& e) {
        journal.push_back("exit:" + e.InstanceData.testKey.value_or(""));
      });
      service->OnBootFlowCompleted().Subscribe([this](IABTestService&) { journal.push_back("boot"); });
    }
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch()
                                                      .Add<Persistence::IPersistencyService>(persistence)
                                                      .Add<User::IUserService>(userService)
                                                      .Add<Analytics::IAnalyticsService>(analytics)
                                                      .Add<IABTestService>(service));
  }

  // On a timeout the assertion leaves only this helper and the calling test goes on. The extra
  // frames give late events and requests time to show up before the test looks at them.
  void AwaitBootFlow() {
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return service->IsABTestLoaded(); }));
    Host().RunFrames(5);
  }

  std::optional<std::string> Stored(const char* key) { return persistence->GetString(key, std::nullopt); }
  // Gives no value both when nothing was ever stored and when the stored text is "null", which is
  // what leaving a test writes.
  std::optional<std::string> StoredInstanceStatus() {
    const auto text = Stored("sttg/abservice/abconfig");
    if (!text) return std::nullopt;
    const auto json = nlohmann::json::parse(*text);
    return json.is_null() ? std::nullopt : std::optional<std::string>(json["testInstanceStatus"]);
  }
  // One entry per request in the order of the server's log, such as "POST /v2/register", so a test
  // can check sequence and count together.
  std::vector<std::string> Targets() const {
    std::vector<std::string> targets;
    for (const auto& request : server.Requests()) targets.push_back(request.method + " " + request.target);
    return targets;
  }
  // Counts from the server's first request, across restarts; an index beyond the log throws.
  nlohmann::json Body(std::size_t index) const { return nlohmann::json::parse(server.Requests().at(index).body); }

  // The extra text is put inside the object right after the status, so it must be empty or begin
  // with a comma.
  static std::string RegisterAnswer(const std::string& extra) {
    return R"({"status":"ok","testKey":"k1","variantKey":"v1","testStatus":"PUBLISHED")" + extra + "}";
  }

  LocalHttpServer server;
  std::shared_ptr<Persistence::PersistencyService> persistence;
  std::shared_ptr<::testing::NiceMock<PayloadAnalytics>> analytics;
  std::shared_ptr<User::UserService> userService;
  std::shared_ptr<LegacyABTestService> service;
  std::vector<std::string> journal;
};

TEST_F(LegacyABTestServiceTest, AnAssignedTestIsAcceptedNotifiedAndAddedToEveryEvent) {
  Setting(Keys::TestImplementationPolicy, sys::Object(TestImplPolicy::Weak));
  // The instance is only ASSIGNED here. The client has to accept it and tell the back-end, which
  // is the second request checked below.
  server.Answer("/v2/register",
                HttpAnswer{200, {}, RegisterAnswer(R"(,"variantData":{"a":1},"testInstanceStatus":"ASSIGNED")"), {}});
  server.Answer("/v2/test/k1/notify-status",
                HttpAnswer{200, {}, R"({"status":"ok","testKey":"k1","testInstanceStatus":"ACCEPTED"})", {}});
  Start();
  // No frame has run since Start, so the register call is still open.
  EXPECT_TRUE(service->IsABTestLoading());
  AwaitBootFlow();

  // The result is reported before the boot flow ends, so a boot handler can already rely on it.
  EXPECT_THAT(journal, ElementsAre("success:k1", "boot"));
  EXPECT_THAT(Targets(), ElementsAre("POST /v2/register", "POST /v2/test/k1/notify-status"));
  EXPECT_EQ(Body(0)["type"], "NEW_USER");
  EXPECT_EQ(Body(1)["testInstanceStatus"], "ACCEPTED");
  // A reason goes with a rejection; for an acceptance the member is sent as null.
  EXPECT_TRUE(Body(1)["reason"].is_null());
  // What is kept is the state after the acceptance, not the ASSIGNED of the register answer.
  EXPECT_EQ(StoredInstanceStatus(), "ACCEPTED");
  EXPECT_EQ(analytics->Payload(), (std::map<std::string, std::optional<std::string>>{{"test_key", "k1"},
                                                                                      {"variant_key", "v1"}}));
  EXPECT_TRUE(service->IsInABTest());
  EXPECT_FALSE(service->IsABTestLoading());
  const auto registered = service->GetRegisteredTest();
  ASSERT_TRUE(registered.has_value());
  // The register answer holds neither a time nor an app version, so the client has added both
  // itself.
  EXPECT_TRUE(registered->registerTimestamp.has_value());
  EXPECT_EQ(registered->registerAppVersion, Core::Infra::ApplicationInfo::Version());
}

TEST_F(LegacyABTestServiceTest, UnacceptableAssignmentsAreRejectedWithTheirReason) {
  struct Case {
    const char* name;
    std::optional<TestImplPolicy> policy;
    std::string answer;
    const char* reason;  // none: nothing is notified
    const char* outcome;
  };
  // With no policy set, a test without a client implementation is refused with 906. Weak lifts
  // that demand, so the next case fails on its missing variantData with 905, and the last on its
  // missing test key with 904. The notify address contains the test key, so that last case has
  // nothing to notify.
  for (const Case& c : {Case{"strict without implementation", std::nullopt,
                             RegisterAnswer(R"(,"variantData":{},"testSlug":"unknown")"),
                             "NO_CLIENT_TEST_INSTANCE_IMPL", "fail:906:NO_CLIENT_TEST_INSTANCE_IMPL"},
                        Case{"no variant", TestImplPolicy::Weak, RegisterAnswer(""), "INVALID_VARIANT",
                             "fail:905:INVALID_VARIANT"},
                        Case{"no test key", TestImplPolicy::Weak, R"({"status":"ok"})", nullptr,
                             "fail:904:INVALID_JSON"}}) {
    SCOPED_TRACE(c.name);
    persistence = Persistence::Testing::NewPreferencesPersistence();
    // Settings outlive a restart, so the policy of the previous case would otherwise carry over
    // into one that needs none.
    Core::Context::GetInstance().RemoveData(Keys::Context, Keys::TestImplementationPolicy);
    Core::Context::GetInstance().RemoveData(Keys::Context, Keys::RegisterTestCallTimeLimit);
    if (c.policy) Setting(Keys::TestImplementationPolicy, sys::Object(*c.policy));
    // The preferences remember the last register call. Under the default limit the second and
    // third case would be throttled and send nothing; zero lets each of them register.
    Setting(Keys::RegisterTestCallTimeLimit, sys::Object(std::int64_t{0}));
    server.Answer("/v2/register", HttpAnswer{200, {}, c.answer, {}});
    server.Answer("/v2/test/k1/notify-status", HttpAnswer{200, {}, R"({"status":"ok"})", {}});
    // The log still holds the requests of the earlier cases. The first case goes from 0 to 2, the
    // second from 2 to 4, and the last, with no notification, from 4 to 5.
    const std::size_t before = server.Requests().size();
    Start();
    AwaitBootFlow();
    EXPECT_THAT(journal, ElementsAre(c.outcome, "boot"));
    const std::size_t expected = before + (c.reason ? 2 : 1);
    // The boot flow doesn't wait for the rejection to be delivered, so its request has to be
    // awaited separately.
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return server.Requests().size() >= expected; }));
    // Gives an unwanted further request the chance to arrive, since the wait above already ends at
    // the expected count.
    Host().RunFrames(3);
    const auto requests = server.Requests();
    if (c.reason) {
      ASSERT_EQ(requests.size(), before + 2);
      EXPECT_EQ(requests.back().target, "/v2/test/k1/notify-status");
      const auto body = nlohmann::json::parse(requests.back().body);
      EXPECT_EQ(body["testInstanceStatus"], "REJECTED");
      EXPECT_EQ(body["reason"], c.reason);
    } else {
      EXPECT_EQ(requests.size(), before + 1);
    }
    EXPECT_FALSE(service->IsInABTest());
  }
}

TEST_F(LegacyABTestServiceTest, AFailedRegisterIsThrottledOnTheNextStart) {
  server.Answer("/v2/register", HttpAnswer{500, {}, R"({"status":"error","errorCode":77,"errorMessage":"down"})", {}});
  Start();
  AwaitBootFlow();
  // The code and message are those of the server's error body, not the HTTP status 500.
  EXPECT_THAT(journal, ElementsAre("fail:77:down", "boot"));

  // No limit is set, so the default one applies and this start falls within it. The flow then ends
  // inside Start, with no request and no second failure event.
  Start();
  EXPECT_THAT(journal, ElementsAre("boot"));
  EXPECT_TRUE(service->IsABTestLoaded());
  Host().RunFrames(5);
  // The single request is the one from the first start.
  EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(LegacyABTestServiceTest, AnAbortedTestReleasesThePlayerIntoTheHistory) {
  Setting(Keys::TestImplementationPolicy, sys::Object(TestImplPolicy::Weak));
  server.Answer("/v2/register",
                HttpAnswer{200, {}, RegisterAnswer(R"(,"variantData":{},"testInstanceStatus":"ACCEPTED")"), {}});
  Start();
  AwaitBootFlow();
  EXPECT_THAT(journal, ElementsAre("success:k1", "boot"));

  // The stored test makes the next start ask for its status instead of registering again. The
  // request also carries an appVersion query, as the last check shows, yet this path without a
  // query answers it.
  server.Answer("/v2/test/k1", HttpAnswer{200, {}, R"({"status":"ok","testStatus":"ABORTED"})", {}});
  Start();
  // The keys come from the stored instance, so events sent early in a session already carry them.
  EXPECT_EQ(analytics->Payload().at("test_key"), "k1");  // before the status answer
  AwaitBootFlow();
  EXPECT_THAT(journal, ElementsAre("exit:k1", "boot"));
  EXPECT_TRUE(analytics->Payload().empty());
  // Leaving overwrites the instance with the text "null" and keeps the preference key.
  EXPECT_EQ(Stored("sttg/abservice/abconfig"), "null");
  const auto history = nlohmann::json::parse(*Stored("sttg/abservice/abtest_history"));
  ASSERT_EQ(history.size(), 1U);
  EXPECT_EQ(history[0]["testKey"], "k1");
  EXPECT_FALSE(history[0]["leaveTimestamp"].is_null());
  EXPECT_FALSE(service->GetRegisteredTest().has_value());
  EXPECT_EQ(server.Requests().back().target, "/v2/test/k1?appVersion=" + Core::Infra::ApplicationInfo::Version());
}

TEST_F(LegacyABTestServiceTest, AForcedExitNotifiesOnceAndLeavesTheTest) {
  Setting(Keys::TestImplementationPolicy, sys::Object(TestImplPolicy::Weak));
  server.Answer("/v2/register",
                HttpAnswer{200, {}, RegisterAnswer(R"(,"variantData":{},"testInstanceStatus":"ACCEPTED")"), {}});
  server.Answer("/v2/test/k1/notify-status",
                HttpAnswer{200, {}, R"({"status":"ok","testKey":"k1","testInstanceStatus":"REJECTED"})", {}});
  Start();
  AwaitBootFlow();
  // Set only now because Start creates a new analytics double, and before the exit because the
  // call is made during it.
  EXPECT_CALL(*analytics, TrackEvent(std::string_view("abtest_forced_exit"), ::testing::_)).Times(1);
  EXPECT_TRUE(service->ForceToExitCurrentTest());
  // Leaving again still reports success, but must cause neither a second event nor a second
  // notification.
  EXPECT_TRUE(service->ForceToExitCurrentTest());
  EXPECT_FALSE(service->IsInABTest());
  // The register call is the first request and the rejection the second.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return server.Requests().size() == 2; }));
  Host().RunFrames(5);
  EXPECT_EQ(nlohmann::json::parse(server.Requests()[1].body)["reason"], "CLIENT_FORCED_TO_REJECT");
  // The confirmed rejection leaves the pending list.
  EXPECT_EQ(nlohmann::json::parse(*Stored("sttg/abservice/config"))["forcedExitButNotNotifiedTestKeyList"],
            nlohmann::json::array());
  // A forced exit raises no exit event, unlike an exit caused by an aborted test.
  EXPECT_THAT(journal, ElementsAre("success:k1", "boot"));
}

TEST_F(LegacyABTestServiceTest, AnAnswerAfterTheServiceWasDestroyedIsDropped) {
  server.Answer("/v2/register", HttpAnswer{200, {}, RegisterAnswer(R"(,"variantData":{})"), {}});
  Start();
  // The fixture's pointer keeps the service object alive, so it is its destroyed state that must
  // stop the answer. If the answer were handled, the default policy would reject the test, giving
  // a failure event and a second request.
  Core::ServiceLocator::Instance().Destroy();
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return server.Requests().size() == 1; }));
  Host().RunFrames(10);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(LegacyABTestServiceTest, ForceDisableOnlyEndsTheFlowAndMissingHandlersStopTheStart) {
  // A disabled service ends the boot flow within Start and sends nothing.
  Setting(Keys::ForceDisable, sys::Object(true));
  Start();
  EXPECT_THAT(journal, ElementsAre("boot"));
  EXPECT_TRUE(service->IsABTestLoaded());
  Host().RunFrames(3);
  EXPECT_TRUE(server.Requests().empty());

  // ForceDisable is still set, so the demand for handlers holds for a disabled service too.
  Start(false);  // the container logs the refusal
  EXPECT_FALSE(service->IsABTestLoading());
  EXPECT_NE(service->Status(), Core::ServiceStatus::Started);
  try {
    // Called directly, without the container in between, the refusal reaches the test as an
    // exception whose code can be checked.
    service->Start();
    FAIL() << "no exception";
  } catch (const Core::TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400013);
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::ABTest
