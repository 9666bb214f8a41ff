/*
 * Runs the screening service with the actual proxy, Qid and persistence services against a local
 * HTTP server, while the user and analytics services are doubles. A test sets the Qid, the kept
 * verdict and the server's answer first, then calls Start and screens; Await steps frames until a
 * callback has run. Verdicts collects both callbacks, so a test can tell success, failure and a
 * double answer apart. Several tests call TearDown and SetUp for each case, which renews the
 * container and context but not the fixture's members.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Application.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Common/Testing/BackEndTestContext.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/TIAP/TIAPService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::TIAP {
namespace {

using Analytics::Testing::EntriesOf;
using Analytics::Testing::MockAnalyticsService;
using Core::Network::Testing::NewRestAdapter;
using Core::ServiceBatch;
using User::Testing::FixedUserService;
using Core::ServiceLocator;
using stavo::testing::HttpAnswer;
using ::testing::_;
using ::testing::NiceMock;

// Outcome of one Screen call.
struct Verdicts {
  std::vector<ScreenData> completed;
  int failed = 0;
  // The returned callback points at this object, so a Verdicts must stay in place until its
  // screening has ended.
  ITIAPService::OnComplete OnComplete() {
    return [this](const ScreenData& data) { completed.push_back(data); };
  }
  ITIAPService::OnFail OnFail() {
    return [this] { ++failed; };
  }
  std::size_t Count() const { return completed.size() + static_cast<std::size_t>(failed); }
};

// Each test its own REST adapter, so that no answer kept in memory outlives the test.
std::shared_ptr<PavixProxy::PavixProxyService> NewProxy(
    const std::filesystem::path& keyFolder = stavo::Application::persistentDataPath()) {
  // The key folder can be set apart from the screening service's own, so that a test can break one
  // key and leave the other working.
  return std::make_shared<PavixProxy::PavixProxyService>(
      std::make_shared<Core::Crypto::TokenRecordProtection>(keyFolder), nullptr, NewRestAdapter());
}

class TIAPServiceTest : public stavo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ServiceLocator::Instance().Destroy();
    Common::Testing::PutBackEndTestContext(server.Url(""));
    // The proxy asks for a token before it screens; t1 is what the Authorization header is later
    // checked for.
    server.Answer("/get-auth-token", HttpAnswer{200, {}, R"({"status":"ok","authToken":"t1"})", {}});
  }
  void TearDown() override {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  // The default argument is evaluated on each call, so a start that names no proxy gets a new one.
  // Persistence and analytics come from the fixture, so what a test stored or expected beforehand
  // is in force.
  std::shared_ptr<TIAPService> Start(std::shared_ptr<PavixProxy::PavixProxyService> proxy = NewProxy()) {
    auto service = std::make_shared<TIAPService>();
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<Persistence::IPersistencyService>(persistence)
                                                .Add<User::IUserService>(std::make_shared<FixedUserService>())
                                                .Add<Analytics::IAnalyticsService>(analytics)
                                                .Add<QApi::IQApiService>(std::make_shared<QApi::QApiService>(NewRestAdapter()))
                                                .Add<PavixProxy::IPavixProxyService>(std::move(proxy))
                                                .Add<ITIAPService>(service));
    return service;
  }
  // With a Qid already stored, the requirement is met without an answer from the Qid route.
  void KnowQid() { persistence->SetString("qalvi_qid", std::string("q-42"), false); }
  // A verdict kept as the service keeps it: the JSON and its tag under this install's key.
  void KeepVerdict(const std::string& json) {
    // A second protection object over the same folder works with the same key, so the service
    // accepts the tag made here.
    Core::Crypto::TokenRecordProtection protection(stavo::Application::persistentDataPath());
    persistence->SetString("IAPServiceScreenData", json, false);
    persistence->SetString("IAPServiceScreenDataTag", protection.Tag(json), false);
  }
  void AnswerScreen(const std::string& body, int status = 200) {
    server.Answer("/iap/screen", HttpAnswer{status, {}, body, {}});
  }
  void Await(const Verdicts& verdicts) {
    // ASSERT leaves only this helper, so the caller runs on after a timeout with the failure
    // recorded.
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return verdicts.Count() >= 1; }));
    // A few more frames give a wrongly repeated callback the chance to show up; without them a
    // count of 1 would prove little.
    Host().RunFrames(3);
    EXPECT_EQ(verdicts.Count(), 1U);
  }
  std::size_t ScreenRequests() {
    std::size_t count = 0;
    for (const auto& request : server.Requests()) count += request.target == "/iap/screen" ? 1 : 0;
    return count;
  }

  stavo::testing::LocalHttpServer server;
  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<NiceMock<MockAnalyticsService>> analytics = std::make_shared<NiceMock<MockAnalyticsService>>();
};

TEST_F(TIAPServiceTest, AnAllowedVerdictIsSentForTheQidStoredReportedAndLaterServedFromMemory) {
  KnowQid();
  AnswerScreen(R"({"status":"ok","screenResult":"allowed","blockedFeatures":["LOOTBOX"]})");
  std::vector<std::string> types;
  // Two events for one request: the answer from memory still passes through OnScreenResponse and
  // is reported again.
  EXPECT_CALL(*analytics, TrackEvent(std::string_view("ofac_iap_status"), _))
      .Times(2)
      .WillRepeatedly([&](std::string_view, const std::optional<Analytics::AnalyticsStringMap>& data) {
        types.push_back(EntriesOf(data).at(0).second.value_or(""));
      });
  auto service = Start();

  Verdicts first;
  service->Screen(first.OnComplete(), first.OnFail());
  Await(first);
  ASSERT_EQ(first.completed.size(), 1U);
  EXPECT_FALSE(first.completed[0].IsIAPBlocked());
  EXPECT_TRUE(first.completed[0].IsLootBoxBlocked());
  // LOOTBOX alone folds to 2, and the kept text is the JSON form of the verdict, with allowed
  // first.
  EXPECT_EQ(persistence->GetString("IAPServiceScreenData", std::nullopt),
            std::optional<std::string>(R"({"allowed":true,"blockingFeatures":2})"));

  for (const auto& request : server.Requests()) {
    if (request.target != "/iap/screen") continue;
    ASSERT_NE(request.Header("Authorization"), nullptr);
    EXPECT_EQ(*request.Header("Authorization"), "Bearer t1");
    const auto body = nlohmann::json::parse(request.body);
    EXPECT_EQ(body["target"], nlohmann::json({"generic"}));
    EXPECT_EQ(body["payload"], nlohmann::json({{"appId", "qapp"}, {"networkId", "50"}, {"qid", "q-42"}}));
    EXPECT_EQ(body["sdkVersion"], "1.6.0");
  }

  Verdicts second;
  service->Screen(second.OnComplete(), second.OnFail());
  Await(second);
  EXPECT_EQ(second.completed.size(), 1U);
  EXPECT_EQ(ScreenRequests(), 1U);
  EXPECT_EQ(types, (std::vector<std::string>{"enabled", "enabled"}));
}

TEST_F(TIAPServiceTest, VerdictsFoldTheBlockedFeaturesAndTheReportFollowsTheVerdictAlone) {
  struct Case {
    const char* body;
    bool allowed;
    bool iapBlocked;
    bool lootBoxBlocked;
    const char* reported;
  };
  // The first case lists no features yet blocks both, as a refused verdict overrides them. The
  // second repeats IAP and adds an unknown name: the flags come to 1, so loot boxes stay open and
  // the report says enabled. The third differs from "allowed" only in its capital letter and is
  // refused.
  const Case cases[] = {
      {R"({"status":"ok","screenResult":"blocked"})", false, true, true, "blocked"},
      {R"({"status":"ok","screenResult":"allowed","blockedFeatures":["IAP","IAP","CHAT"]})", true, true, false, "enabled"},
      {R"({"status":"ok","screenResult":"Allowed","blockedFeatures":[]})", false, true, true, "blocked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    TearDown();
    SetUp();
    KnowQid();
    AnswerScreen(c.body);
    std::string reported;
    // The mock lives through all the cases. gMock tries the newest expectation first, so each
    // case's event lands in its own string and not in one from an earlier round.
    EXPECT_CALL(*analytics, TrackEvent(_, _))
        .WillOnce([&](std::string_view, const std::optional<Analytics::AnalyticsStringMap>& data) {
          reported = EntriesOf(data).at(0).second.value_or("");
        });
    auto service = Start();
    Verdicts verdicts;
    service->Screen(verdicts.OnComplete(), verdicts.OnFail());
    Await(verdicts);
    ASSERT_EQ(verdicts.completed.size(), 1U);
    EXPECT_EQ(verdicts.completed[0].ScreenAllowed, c.allowed);
    EXPECT_EQ(verdicts.completed[0].IsIAPBlocked(), c.iapBlocked);
    EXPECT_EQ(verdicts.completed[0].IsLootBoxBlocked(), c.lootBoxBlocked);
    EXPECT_EQ(reported, c.reported);
  }
}

TEST_F(TIAPServiceTest, AFailedOrRefusedRequestFallsBackToTheKeptVerdictWithoutReporting) {
  for (const bool serverDown : {true, false}) {
    SCOPED_TRACE(serverDown ? "server error" : "status not ok");
    TearDown();
    SetUp();
    KnowQid();
    // Kept as allowed so that it can be told from the refusal in the server's body below.
    KeepVerdict(R"({"allowed":true,"blockingFeatures":0})");
    if (serverDown) {
      AnswerScreen("{}", 500);
    } else {
      // The body's blocked result must be ignored, because a status other than ok sends the
      // response to the fallback before its verdict is read.
      AnswerScreen(R"({"status":"error","screenResult":"blocked"})");
    }
    EXPECT_CALL(*analytics, TrackEvent(_, _)).Times(0);
    auto service = Start();
    Verdicts verdicts;
    service->Screen(verdicts.OnComplete(), verdicts.OnFail());
    Await(verdicts);
    ASSERT_EQ(verdicts.completed.size(), 1U);
    EXPECT_FALSE(verdicts.completed[0].IsIAPBlocked());
    EXPECT_EQ(persistence->GetString("IAPServiceScreenData", std::nullopt),
              std::optional<std::string>(R"({"allowed":true,"blockingFeatures":0})"));
  }
}

TEST_F(TIAPServiceTest, AKeptVerdictWhoseTagDoesNotMatchCountsAsNone) {
  const std::string blocked = R"({"allowed":false,"blockingFeatures":0})";
  // The text that is put in storage. It would allow purchases, so accepting it in a case below
  // would show up as a completion instead of a failure.
  const std::string edited = R"({"allowed":true,"blockingFeatures":0})";
  struct Case {
    const char* name;
    std::function<std::optional<std::string>(Core::Crypto::TokenRecordProtection&)> tag;
  };
  // The first tag is genuine but made over the blocked text, so it cannot match the edited one;
  // the second case supplies no tag.
  const Case cases[] = {
      {"edited by hand after it was kept", [&](auto& protection) { return protection.Tag(blocked); }},
      {"kept before verdicts were tagged", [](auto&) { return std::nullopt; }},
      {"tag made under another key", [](auto&) { return std::string(64, '0'); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    KnowQid();
    AnswerScreen("{}", 500);
    Core::Crypto::TokenRecordProtection protection(stavo::Application::persistentDataPath());
    persistence->SetString("IAPServiceScreenData", edited, false);
    if (const auto tag = c.tag(protection)) persistence->SetString("IAPServiceScreenDataTag", *tag, false);
    auto service = Start();
    Verdicts verdicts;
    service->Screen(verdicts.OnComplete(), verdicts.OnFail());
    Await(verdicts);
    // Await has already held the count to 1, so a single failure also means no completion.
    EXPECT_EQ(verdicts.failed, 1);
  }
}

TEST_F(TIAPServiceTest, AnAcceptedVerdictIsKeptWithATagAndFlushedWithIt) {
  KnowQid();
  AnswerScreen(R"({"status":"ok","screenResult":"allowed"})");
  auto service = Start();
  Verdicts accepted;
  service->Screen(accepted.OnComplete(), accepted.OnFail());
  Await(accepted);
  const std::optional<std::string> json = persistence->GetString("IAPServiceScreenData", std::nullopt);
  const std::optional<std::string> tag = persistence->GetString("IAPServiceScreenDataTag", std::nullopt);
  ASSERT_TRUE(json && tag);
  // A fresh object checks the pair from storage alone, as the service would after a restart.
  EXPECT_TRUE(Core::Crypto::TokenRecordProtection(stavo::Application::persistentDataPath()).Verify(*json, *tag));
  service->FlushPersistentData();
  EXPECT_FALSE(persistence->HasKey("IAPServiceScreenDataTag"));
}

// A folder where the key file belongs: the install's key can be neither read nor saved (root included).
// The proxy keeps its tokens under a key of its own here, so that only the verdict's keeping fails.
TEST_F(TIAPServiceTest, AVerdictThatCannotBeKeptIsStillAnsweredAndAnUncheckableKeptOneCountsAsNone) {
  for (const bool serverAnswers : {true, false}) {
    SCOPED_TRACE(serverAnswers ? "server answers" : "server down");
    TearDown();
    SetUp();
    KnowQid();
    // Must come before the key file is replaced, because making the tag needs a working key.
    KeepVerdict(R"({"allowed":true,"blockingFeatures":0})");
    const std::filesystem::path keyFile =
        std::filesystem::path(stavo::Application::persistentDataPath()) / "pavix_token.key";
    std::filesystem::remove(keyFile);
    std::filesystem::create_directory(keyFile);
    if (serverAnswers) {
      AnswerScreen(R"({"status":"ok","screenResult":"allowed"})");
    } else {
      AnswerScreen("{}", 500);
    }
    auto service = Start(NewProxy(folder_.Path() / "proxy"));
    Verdicts verdicts;
    service->Screen(verdicts.OnComplete(), verdicts.OnFail());
    Await(verdicts);
    // With an answering server the failed save is only logged and the verdict still arrives; with
    // the server down the kept verdict cannot be checked, so the screening fails.
    EXPECT_EQ(verdicts.completed.size(), serverAnswers ? 1U : 0U);
    EXPECT_EQ(verdicts.failed, serverAnswers ? 0 : 1);
    // Clears the path again so that the next round's KeepVerdict can have a key file.
    std::filesystem::remove(keyFile);
  }
}

TEST_F(TIAPServiceTest, WithoutAKeptVerdictOrAQidTheScreeningFails) {
  AnswerScreen("{}", 500);
  // No Qid is stored yet and the mapping route fails, so the requirement cannot be met.
  server.Answer("/qids/map", HttpAnswer{500, {}, "{}", {}});
  // Shows that the failure below is not for lack of a kept verdict, as one with a matching tag is
  // there.
  KeepVerdict(R"({"allowed":true,"blockingFeatures":0})");
  auto service = Start();

  // No Qid: the kept verdict is not consulted.
  Verdicts noQid;
  service->Screen(noQid.OnComplete(), noQid.OnFail());
  Await(noQid);
  EXPECT_EQ(noQid.failed, 1);
  EXPECT_EQ(ScreenRequests(), 0U);

  // Qid known, nothing kept (flushed, then unreadable): onFail.
  KnowQid();
  service->FlushPersistentData();
  EXPECT_FALSE(persistence->HasKey("IAPServiceScreenData"));
  Verdicts flushed;
  service->Screen(flushed.OnComplete(), flushed.OnFail());
  Await(flushed);
  EXPECT_EQ(flushed.failed, 1);

  // The tag matches this text, so verification passes and it is the parse that refuses it.
  KeepVerdict("not json");
  auto task = service->ScreenAsync();
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
  // Having no verdict is an ordinary result for the task: it completes with an empty optional, not
  // with an exception.
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_FALSE(task.Result().has_value());
}

TEST_F(TIAPServiceTest, AMissingPersistenceServiceFailsTheStartAndEveryScreening) {
  auto service = std::make_shared<TIAPService>();
  ServiceLocator::Instance().LoadServices(ServiceBatch()
                                              .Add<User::IUserService>(std::make_shared<FixedUserService>())
                                              .Add<Analytics::IAnalyticsService>(analytics)
                                              .Add<QApi::IQApiService>(std::make_shared<QApi::QApiService>(NewRestAdapter())));
  // Started outside the container so that the failure reaches the test.
  EXPECT_THROW(service->Start(), Core::TVException);
  Verdicts verdicts;
  EXPECT_THROW(service->Screen(verdicts.OnComplete(), verdicts.OnFail()), Core::TVException);
  // The same exception is caught and stored in the task, which is faulted as soon as the call
  // returns; no frames are needed.
  auto task = service->ScreenAsync();
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_EQ(verdicts.Count(), 0U);
}

TEST(ScreenDataTest, TextFormNamesTheFlags) {
  // The features 1 and 2 combine to 3, which has no unnamed bits, so both names appear, joined by
  // a comma.
  EXPECT_EQ(ScreenData(true, BlockingFeatures::IAP | BlockingFeatures::LootBox).ToString(),
            "ScreenData(ScreenAllowed=True, BlockingFeatures=IAP, LootBox)");
  EXPECT_EQ(ScreenData().ToString(), "ScreenData(ScreenAllowed=False, BlockingFeatures=Allowed)");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::TIAP
