/*
 * Runs the real QdkService, with the real proxy, API and id services beside it, against a local
 * HTTP server that plays the back-ends. A log-in asks "/get-auth-token" for the maker's JWT and
 * "/get-integration-auth-token" for the QJWT, then opens a session at "/external/session". Tests
 * script those answers, call Load, step the host until a task or a state is reached, and count the
 * requests to tell shared or cached work from repeated work. ServiceLocator and Context are
 * global, so the fixture resets them around every test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Core/Lifecycle/IApplicationLifecycleConsumer.h"
#include "Sdk/Services/Common/Client/ServiceClientBase.h"
#include "Sdk/Services/Common/tests/TestJwt.h"
#include "Sdk/Services/Ulm/IULMService.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Common/Pavix/TPavixCommonConsts.h"
#include "Source/Framework/Services/Common/Testing/BackEndTestContext.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/QId/QidService.h"
#include "Source/Framework/Services/QdkImpl/QdkController.h"
#include "Source/Framework/Services/QdkImpl/QdkService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::QdkImpl {
namespace {

using Core::ServiceBatch;
using Core::ServiceLocator;
using Qalvi::Qdk::Services::Common::ServiceClientBase;
using stavo::testing::HttpAnswer;

// The parent company's JWT as the token proxy hands it over, valid for the test's whole run.
const std::string kQJwt = Qalvi::Qdk::Services::Common::testing::JwtExpiringAt(4'000'000'000);

class QdkServiceTest : public stavo::testing::EngineTest {
 protected:
  // The engine comes up first, then the locator is emptied so that no service of an earlier test
  // is found. The answers set here let a log-in succeed; a test that needs a failure replaces one
  // of them for its path.
  void SetUp() override {
    EngineTest::SetUp();
    ServiceLocator::Instance().Destroy();
    Common::Testing::PutBackEndTestContext(server.Url(""));
    auto& context = Core::Context::GetInstance();
    // The two URLs get different path prefixes, so the recorded targets show which of them a
    // request went through.
    context.PutData("ctx/pavix", "QdkServiceUrl", sys::Object(server.Url("/gateway/")));
    context.PutData("ctx/pavix", "QdkExternalServiceUrl", sys::Object(server.Url("/external/")));
    server.Answer("/get-auth-token", HttpAnswer{200, {}, R"({"authToken":"t1"})", {}});
    // The raw literal stops just after the value's opening quote and "\"}" closes value and
    // object, which gives {"integrationAuthToken":"<jwt>"}.
    server.Answer("/get-integration-auth-token",
                  HttpAnswer{200, {}, R"({"integrationAuthToken":")" + kQJwt + "\"}", {}});
    server.Answer("/external/session", HttpAnswer{200, {}, R"({"playerId":123456})", {}});
  }
  // Takes things down in reverse order: the services go while the context and the engine still
  // exist.
  void TearDown() override {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  // Hands one QdkService to the locator and returns the same object, so tests can call it
  // directly. Loading also starts it: the SDK is there on return, without a frame having run.
  std::shared_ptr<QdkService> Load() {
    auto service = std::make_shared<QdkService>();
    ServiceLocator::Instance().LoadServices(
        ServiceBatch()
            .Add<Persistence::IPersistencyService>(Persistence::Testing::NewPreferencesPersistence())
            .Add<User::IUserService>(std::make_shared<User::Testing::FixedUserService>())
            .Add<QApi::IQApiService>(std::make_shared<QApi::QApiService>(Core::Network::Testing::NewRestAdapter()))
            .Add<QId::IQidService>(std::make_shared<QId::QidService>())
            .Add<PavixProxy::IPavixProxyService>(std::make_shared<PavixProxy::PavixProxyService>(
                std::make_shared<Core::Crypto::TokenRecordProtection>(stavo::Application::persistentDataPath()), nullptr,
                Core::Network::Testing::NewRestAdapter()))
            .Add<IQdkService>(service));
    return service;
  }

  // Frames have to run for a log-in to make progress, so the host is stepped rather than the task
  // waited on. EXPECT is used because gtest's ASSERT macros cannot stand in a function that
  // returns a value.
  bool Finish(const sys::Task<bool>& task) {
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
    return task.Result();
  }

  // Counts exact matches of the whole target over the test's life so far, so a count after a
  // second log-in includes the first one's requests.
  std::size_t RequestsTo(const std::string& path) const {
    std::size_t count = 0;
    for (const auto& request : server.Requests()) count += request.target == path ? 1 : 0;
    return count;
  }

  // gtest builds a new fixture for each test, so every test starts with an empty request list.
  stavo::testing::LocalHttpServer server;
};

TEST_F(QdkServiceTest, StartBuildsTheSdkWithoutLoggingIn) {
  const auto service = Load();
  ASSERT_NE(service->Qdk(), nullptr);
  EXPECT_NE(service->Qdk()->Get<Qalvi::Qdk::Services::ULM::ULMServiceBase>(), nullptr);
  EXPECT_FALSE(service->IsLoggedIn());
  EXPECT_TRUE(stavo::Engine::Current().Find("_QdkController"));
  // The extra frames give a log-in that was merely put off the chance to show up as a request.
  Host().RunFrames(3);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(QdkServiceTest, ConcurrentLogInsShareOneJwtFetchAndOneSession) {
  const auto service = Load();
  // Both calls are made before any frame runs, so the second one meets a log-in still under way
  // and has to join it.
  const auto first = service->Login();
  const auto second = service->Login();
  EXPECT_TRUE(Finish(first));
  EXPECT_TRUE(Finish(second));
  EXPECT_TRUE(service->IsLoggedIn());
  EXPECT_EQ(RequestsTo("/get-integration-auth-token"), 1U);
  EXPECT_EQ(RequestsTo("/external/session"), 1U);
  const auto session = service->Qdk()->Get<ServiceClientBase>()->Session();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->Qid().Value(), 123456);

  // Once logged in, the task must be complete on return, with no stepping; the frames after it
  // would reveal a session request sent late.
  const auto again = service->Login();
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_TRUE(again.Result());
  Host().RunFrames(3);
  EXPECT_EQ(RequestsTo("/external/session"), 1U);
}

TEST_F(QdkServiceTest, LogInWithoutAJwtFailsAndTheNextOneStartsAfresh) {
  // With no maker's JWT the chain breaks at its first link, so the session endpoint must not be
  // reached.
  server.Answer("/get-auth-token", HttpAnswer{500, {}, "", {}});
  const auto service = Load();
  EXPECT_FALSE(Finish(service->Login()));
  EXPECT_FALSE(service->IsLoggedIn());
  EXPECT_EQ(RequestsTo("/external/session"), 0U);

  // Only the answer changes, not the service: success now shows that the failed attempt was not
  // kept and handed out again.
  server.Answer("/get-auth-token", HttpAnswer{200, {}, R"({"authToken":"t1"})", {}});
  EXPECT_TRUE(Finish(service->Login()));
  EXPECT_TRUE(service->IsLoggedIn());
}

// A refusal by the back-end ends the log-in task with false; callers get a result to test, not an
// exception.
TEST_F(QdkServiceTest, RefusedSessionFailsTheLogIn) {
  server.Answer("/external/session", HttpAnswer{401, {{"Error-Message", "nope"}}, "", {}});
  const auto service = Load();
  EXPECT_FALSE(Finish(service->Login()));
  EXPECT_FALSE(service->IsLoggedIn());
}

TEST_F(QdkServiceTest, ReportedExpiryLogsOutAtOnceAndLogsInAgainByItself) {
  const auto service = Load();
  ASSERT_TRUE(Finish(service->Login()));
  // This status together with this category header is what the SDK takes as an expired session;
  // the answer is set after the log-in, which must succeed first.
  server.Answer("/gateway/optimize/v3/assignments", HttpAnswer{403, {{"ERROR-CATEGORY", "PBR.AUTH.EXPIRED"}}, "", {}});

  const auto assignments = service->Qdk()->Get<Qalvi::Qdk::Services::ULM::ULMServiceBase>()->Assignments(
      std::vector<std::string>{"exp"}, std::nullopt, std::nullopt, std::nullopt);
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return assignments.IsCompleted(); }));
  // Checked before any further frame runs, so the log-out must have happened by the time the
  // caller sees its request finished.
  EXPECT_FALSE(service->IsLoggedIn());
  // Nothing here calls Login again; the service has to do it on its own. The two sessions counted
  // below are the first log-in and this one.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return service->IsLoggedIn(); }));
  EXPECT_EQ(RequestsTo("/external/session"), 2U);
}

// The back-end that ended the session refuses the JWT it was opened with from then on.
TEST_F(QdkServiceTest, AfterAnExpiryTheNewLogInUsesANewJwtFromTheProxy) {
  // One second later than kQJwt's expiry, just enough to make it a different token.
  const std::string renewed = Qalvi::Qdk::Services::Common::testing::JwtExpiringAt(4'000'000'001);
  // The handlers stay in the server after the test body has returned, so they share ownership of
  // the counter and the flag instead of referring to locals. Both are atomic so that a handler may
  // run on another thread than the test.
  const auto issued = std::make_shared<std::atomic<int>>(0);
  server.Respond("/get-integration-auth-token", [issued, renewed](const stavo::testing::ReceivedRequest&) {
    // The counter is read before it is raised: request one sees 0 and gets kQJwt, later ones get
    // the renewed token.
    const std::string& jwt = (*issued)++ == 0 ? kQJwt : renewed;
    return HttpAnswer{200, {}, R"({"integrationAuthToken":")" + jwt + "\"}", {}};
  });
  // Stays false through the first log-in, which must be able to open its session with kQJwt.
  const auto refusesFirst = std::make_shared<std::atomic<bool>>(false);
  server.Respond("/external/session", [refusesFirst](const stavo::testing::ReceivedRequest& request) {
    const std::string* jwt = request.Header("Authorization");
    if (*refusesFirst && jwt && *jwt == kQJwt) return HttpAnswer{401, {{"Error-Message", "expired"}}, "", {}};
    return HttpAnswer{200, {}, R"({"playerId":123456})", {}};
  });
  const auto service = Load();
  ASSERT_TRUE(Finish(service->Login()));

  *refusesFirst = true;
  server.Answer("/gateway/optimize/v3/assignments", HttpAnswer{403, {{"ERROR-CATEGORY", "PBR.AUTH.EXPIRED"}}, "", {}});
  const auto assignments = service->Qdk()->Get<Qalvi::Qdk::Services::ULM::ULMServiceBase>()->Assignments(
      std::vector<std::string>{"exp"}, std::nullopt, std::nullopt, std::nullopt);
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return assignments.IsCompleted(); }));
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return service->IsLoggedIn(); }));

  EXPECT_EQ(RequestsTo("/get-integration-auth-token"), 2U);
  EXPECT_EQ(RequestsTo("/get-auth-token"), 1U) << "the maker's JWT is still good";
  // A try with the old JWT would have been refused and counted as a third request, so two means it
  // was not offered again.
  EXPECT_EQ(RequestsTo("/external/session"), 2U);
  EXPECT_EQ(service->Qdk()->Get<ServiceClientBase>()->Session()->Token(), renewed);
}

TEST_F(QdkServiceTest, AnExpiredCachedQJwtLogsOutAndTheNextLogInFetchesAFreshOne) {
  // Sets the host's clock to a known start, so that the cached QJWT ages only as the test moves
  // time on.
  Host().SetWallClock(sys::DateTime::UtcNow());
  const auto service = Load();
  ASSERT_TRUE(Finish(service->Login()));

  // For a lifetime of N seconds the checks fall at N - 60 and N + 1, either side of the limit. The
  // token's own expiry lies far beyond both, so it is the cache's lifetime that is tested.
  Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(Common::TPavixCommonConsts::QApi::JwtTokenExpireInSeconds - 60));
  EXPECT_TRUE(service->IsLoggedIn());
  Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(61));
  EXPECT_FALSE(service->IsLoggedIn()) << "the session stays, but its QJWT has expired";

  EXPECT_TRUE(Finish(service->Login()));
  EXPECT_TRUE(service->IsLoggedIn());
  EXPECT_EQ(RequestsTo("/get-integration-auth-token"), 2U);
  EXPECT_EQ(RequestsTo("/external/session"), 2U);
}

TEST_F(QdkServiceTest, ControllerForwardsFocusPauseAndQuitToTheLifecycle) {
  const auto service = Load();
  std::vector<std::string> seen;
  const auto consumer = service->Qdk()->Get<Qalvi::Core::Util::IApplicationLifecycleConsumer>();
  consumer->AddPaused([&](bool paused) { seen.push_back(paused ? "paused" : "resumed"); });
  consumer->AddStopped([&] { seen.push_back("stopped"); });

  // Losing focus is expected to arrive as paused and regaining it as resumed. Each event gets a
  // frame of its own, so that it is delivered before the next is injected.
  Host().InjectFocus(false);
  Host().RunFrames(1);
  Host().InjectFocus(true);
  Host().RunFrames(1);
  ASSERT_EQ(seen, (std::vector<std::string>{"paused", "resumed"}));
  Host().InjectQuit();
  Host().RunFrames(1);
  // The size check guards the index below; it is a minimum because only the first event after the
  // quit matters here.
  ASSERT_GE(seen.size(), 3U);
  EXPECT_EQ(seen[2], "stopped");
}

TEST_F(QdkServiceTest, SecondStartLeavesTheFirstControllerInCharge) {
  const auto first = Load();
  auto second = std::make_shared<QdkService>();
  // Started by hand, outside the locator. The second service builds an SDK of its own but must not
  // add another controller, or focus and quit events would have two forwarders.
  second->Start();
  EXPECT_NE(second->Qdk(), nullptr);
  EXPECT_EQ(stavo::Engine::Current().FindObjectsOfType<QdkController>().size(), 1U);
}

TEST_F(QdkServiceTest, MissingAppIdStopsTheStartBeforeTheBuild) {
  // Removes the settings SetUp has just put in, which leaves no app id to find. TearDown destroys
  // the context once more, so Destroy has to bear being called twice.
  Core::Context::Destroy();
  auto service = std::make_shared<QdkService>();
  try {
    service->Start();
    FAIL() << "the start step went on";
  } catch (const Core::TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400002);
  }
  // The exception must leave the service as it was before Start: no SDK and not logged in.
  EXPECT_EQ(service->Qdk(), nullptr);
  EXPECT_FALSE(service->IsLoggedIn());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QdkImpl
