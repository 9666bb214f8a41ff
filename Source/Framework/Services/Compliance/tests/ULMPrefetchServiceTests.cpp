/*
 * Drives the ULM prefetch through a real service start, with a scripted Qdk service,
 * preference-backed persistence and a simulated host. Load registers the services, which starts
 * the first fetch. A test then answers the recorded request, fails it or cuts the network, and
 * looks at the assignments, the stored offline copy, the OnFetched count and the log. The service
 * locator and the context are process-wide, so the fixture clears them before and after each test.
 * Settings and any offline copy have to be in place before Load, because the start reads them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/ULM/ULMAssignments.h"
#include "Source/Framework/Services/Compliance/ULM/ULMInfraConfig.h"
#include "Source/Framework/Services/Compliance/ULM/ULMPrefetchService.h"
#include "Source/Framework/Services/Compliance/ULM/ULMPrefetchServiceInternal.h"
#include "Source/Framework/Services/Compliance/tests/ULMTestSupport.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Core::ServiceBatch;
using Core::ServiceLocator;
using Settings = ComplianceServiceConsts::Context;
using ::testing::ElementsAre;

constexpr std::string_view CacheKey = ComplianceServiceConsts::PersistencyAssignmentsCache;

// Holds the doubles and the prefetch service as members, so persisted data and recorded requests
// can still be inspected after a fetch ends. Tests that need their own subscription build a
// service themselves instead of calling Load.
class ULMPrefetchServiceTest : public stavo::testing::EngineTest {
 protected:
  ULMPrefetchServiceTest() {
    // Drops whatever an earlier test left in the singletons; the settings context is created
    // afterwards because Clean destroys the whole Context.
    Clean();
    Core::Context::GetInstance().CreateContext(Settings::Name);
  }
  ~ULMPrefetchServiceTest() override { Clean(); }

  static void Clean() {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
  }
  static void PutSetting(std::string_view key, sys::Object value) {
    Core::Context::GetInstance().PutData(Settings::Name, key, std::move(value), true);
  }

  // Loads the prefetch in tier 1, with the persistence and Qdk services; counts its OnFetched.
  std::shared_ptr<ULMPrefetchService> Load() {
    service_ = std::make_shared<ULMPrefetchService>();
    // Subscribed before LoadServices, since an offline start raises OnFetched while the services
    // are still loading.
    service_->OnFetched().Subscribe([this] { ++fetched_; });
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<Persistence::IPersistencyService>(persistence_)
                                                .Add<QdkImpl::IQdkService>(qdk_)
                                                .Add<IULMPrefetchService>(service_));
    return service_;
  }

  // Settling the request is not enough: the host has to run one frame before the service has
  // processed the answer.
  void Answer(ULM::AssignmentsResult result) {
    qdk_->ulm->Answer(std::move(result));
    Host().Step();
  }
  void GoOffline() { Host().SetInternetReachability(stavo::NetworkReachability::NotReachable); }
  // Stores the copy in the form the service itself writes, ULMAssignments as JSON, so it can stand
  // for one left by an earlier run. The flag inside it tells whether an offline copy is allowed.
  void PutCache(bool keepOfflineCopy, const std::string& uaVariant) {
    const auto result = ComplianceAssignments(keepOfflineCopy, uaVariant);
    persistence_->SetString(CacheKey, ULMAssignments::FromQdkULMAssignments(&result)->ToJson(), false);
  }
  // Requires a result that contains the UA entry: a null Assignments() would be dereferenced and a
  // missing entry makes at() throw.
  std::string UAVariant() const {
    return service_->Assignments()->Assignments->at("all_games_ua_compliance")->Variant.value_or("");
  }

  std::shared_ptr<Persistence::PersistencyService> persistence_ = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<ScriptedQdkService> qdk_ = std::make_shared<ScriptedQdkService>();
  std::shared_ptr<ULMPrefetchService> service_;
  int fetched_ = 0;
  Core::Testing::LogCapture logs_{&Core::Logging::Logger::Factory::Create<ULMPrefetchServiceInternal>()};
};

TEST_F(ULMPrefetchServiceTest, AnOnlineStartAsksForTheThreeConfigurationsAndKeepsTheAnswer) {
  const auto service = Load();
  // The request is already there when Load returns, with no frame stepped. The check is fatal
  // because requests[0] is read below.
  ASSERT_EQ(qdk_->ulm->requests.size(), 1u);
  EXPECT_THAT(qdk_->ulm->requests[0].experiments,
              ElementsAre("all_tovel_infra_clientops", "all_games_ua_compliance", "ccpa_all_games"));
  EXPECT_EQ(qdk_->ulm->requests[0].environment, ULM::ULMEnvironment::Production);
  EXPECT_TRUE(service->DidQueriedOnce());
  EXPECT_TRUE(service->InProgress());
  EXPECT_EQ(qdk_->logins, 0) << "already logged in";

  Answer(ComplianceAssignments(true));
  EXPECT_FALSE(service->InProgress());
  EXPECT_EQ(fetched_, 1);
  ASSERT_TRUE(service->Assignments());
  EXPECT_TRUE(service->Assignments()->IsSuccessful);
  ASSERT_TRUE(service->InfraConfig());
  EXPECT_TRUE(service->InfraConfig()->UseLocalULMCacheWhenOffline());
  // The stored text must equal the JSON of the result handed out, so a later offline start can
  // rebuild the same assignments.
  EXPECT_EQ(persistence_->GetString(CacheKey, std::nullopt), service->Assignments()->ToJson());
}

TEST_F(ULMPrefetchServiceTest, AnAnswerForbiddingTheOfflineCopyClearsTheOlderOne) {
  PutCache(true, "CMP_UK");
  const auto service = Load();
  Answer(ComplianceAssignments(false));
  // A removed key and an empty string both pass here; what matters is that the older CMP_UK copy
  // is gone.
  EXPECT_EQ(persistence_->GetString(CacheKey, std::nullopt).value_or(""), "");

  GoOffline();
  service->Fetch();
  // One OnFetched came from the online answer and one from this offline fetch, which ends without
  // a frame step.
  EXPECT_EQ(fetched_, 2);
  // The earlier online result is not kept in memory as a substitute: a fetch that finds neither
  // network nor copy leaves both getters null.
  EXPECT_EQ(service->Assignments(), nullptr) << "no offline copy to fall back to";
  EXPECT_EQ(service->InfraConfig(), nullptr);
  EXPECT_TRUE(
      Core::Testing::AnyLineContains(logs_.All(), "No cached assignments has been found. Cannot reach to ULM server."));
}

// Records the service's state inside the OnFetched callback, which a plain counter could not show.
// InProgress is still true at that moment and turns false only afterwards, and DidQueriedOnce is
// true although no request went out.
TEST_F(ULMPrefetchServiceTest, AFirstStartOfflineAnswersWithNothingWhileStillInProgress) {
  GoOffline();
  auto service = std::make_shared<ULMPrefetchService>();
  std::vector<std::string> seen;
  service->OnFetched().Subscribe([&] {
    seen.push_back(std::string(service->InProgress() ? "in progress" : "idle") +
                   (service->DidQueriedOnce() ? ", queried" : "") + (service->Assignments() ? ", result" : ""));
  });
  ServiceLocator::Instance().LoadServices(ServiceBatch()
                                              .Add<Persistence::IPersistencyService>(persistence_)
                                              .Add<QdkImpl::IQdkService>(qdk_)
                                              .Add<IULMPrefetchService>(service));
  EXPECT_THAT(seen, ElementsAre("in progress, queried"));
  EXPECT_FALSE(service->InProgress());
  EXPECT_TRUE(qdk_->ulm->requests.empty());
}

// Three ways to miss a fresh answer are tried in turn: no network, an answer that reports an
// error, and a request that ends in an exception.
TEST_F(ULMPrefetchServiceTest, UnreachableOrFailingServiceFallsBackToTheOfflineCopy) {
  PutCache(true, "CMP_SWITZERLAND");
  GoOffline();
  const auto service = Load();
  EXPECT_EQ(UAVariant(), "CMP_SWITZERLAND");
  EXPECT_TRUE(service->InfraConfig()) << "the infrastructure configuration comes from the copy too";

  Host().SetInternetReachability(stavo::NetworkReachability::ReachableViaLocalAreaNetwork);
  service->Fetch();
  Answer(FailedAssignments(ULM::ULMServiceError::QidNotFound, "no qid"));
  EXPECT_EQ(UAVariant(), "CMP_SWITZERLAND");
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "Assignments fetching has failed: QidNotFound"));

  service->Fetch();
  // Takes the newest request, the one made by the Fetch just above; the earlier one has already
  // been answered with QidNotFound.
  qdk_->ulm->requests.back().answer.SetException(std::make_exception_ptr(sys::TimeoutException("slow")));
  Host().Step();
  // The three are the offline start, the QidNotFound answer and the timeout.
  EXPECT_EQ(fetched_, 3) << "every fetch ends with one OnFetched";
  EXPECT_FALSE(service->InProgress());
  EXPECT_TRUE(Core::Testing::AnyLineContains(
      logs_.All(), "Assignments fetching has failed due to internal error. Please check the logs."));
}

TEST_F(ULMPrefetchServiceTest, TheSdkIsLoggedInFirstWhenNeeded) {
  qdk_->loggedIn = false;
  // With no scripted result the log-in stays open until pendingLogin is settled, which shows that
  // the assignments request waits for it.
  qdk_->loginResult.reset();
  const auto service = Load();
  EXPECT_EQ(qdk_->logins, 1);
  EXPECT_TRUE(qdk_->ulm->requests.empty());
  qdk_->pendingLogin.SetResult(true);
  Host().Step();
  EXPECT_EQ(qdk_->ulm->requests.size(), 1u);

  Answer(ComplianceAssignments(true));
  qdk_->loggedIn = false;
  // From here a log-in finishes at once with a refusal, so the count of requests must stay at the
  // one made earlier.
  qdk_->loginResult = false;
  service->Fetch();
  Host().Step();
  EXPECT_EQ(qdk_->ulm->requests.size(), 1u) << "a failed log-in asks nothing";
  // The first answer allowed the offline copy and was stored, so the refused log-in falls back to
  // it and finds CMP_EEA.
  EXPECT_EQ(UAVariant(), "CMP_EEA") << "the copy just written serves";
  EXPECT_FALSE(service->InProgress());
}

TEST_F(ULMPrefetchServiceTest, TheSettingsAddNamesChooseTheEnvironmentOrSwitchThePrefetchOff) {
  // Of the four extra names only "game_extra" is added, once: "ccpa_all_games" is already among
  // the three built-in ones, the empty name is skipped and the repeat is dropped. The built-in
  // names keep their place at the front.
  PutSetting(Settings::KeyPrefetchAdditionalULMConfigNames,
             sys::Object(std::vector<std::string>{"ccpa_all_games", "", "game_extra", "game_extra"}));
  PutSetting(Settings::KeyULMEnvironment, sys::Object(ULM::ULMEnvironment::Staging));
  Load();
  ASSERT_EQ(qdk_->ulm->requests.size(), 1u);
  EXPECT_THAT(qdk_->ulm->requests[0].experiments,
              ElementsAre("all_tovel_infra_clientops", "all_games_ua_compliance", "ccpa_all_games", "game_extra"));
  EXPECT_EQ(qdk_->ulm->requests[0].environment, ULM::ULMEnvironment::Staging);

  // Starts over within the same test. The context must be created again before a setting can be
  // put, and a fresh Qdk double brings the request count back to zero.
  Clean();
  Core::Context::GetInstance().CreateContext(Settings::Name);
  PutSetting(Settings::KeyPrefetchULMConfig, sys::Object(false));
  qdk_ = std::make_shared<ScriptedQdkService>();
  const auto service = Load();
  EXPECT_FALSE(service->PrefetchEnabled());
  EXPECT_FALSE(service->DidQueriedOnce());
  EXPECT_TRUE(qdk_->ulm->requests.empty());
}

// WhenFetched returns true when the callback has run or a running fetch will serve it, and false
// when it has to wait for a fetch nobody has started yet. The second argument asks it to ignore a
// result already at hand.
TEST_F(ULMPrefetchServiceTest, WaitersAreServedByTheRunningOrTheNextFetch) {
  const auto service = Load();
  int early = 0;
  EXPECT_TRUE(service->WhenFetched([&] { ++early; }, false)) << "a fetch is running";
  EXPECT_EQ(early, 0);
  Answer(ComplianceAssignments(true));
  EXPECT_EQ(early, 1);

  int now = 0;
  EXPECT_TRUE(service->WhenFetched([&] { ++now; }, false));
  EXPECT_EQ(now, 1) << "a result is at hand";

  int next = 0;
  EXPECT_FALSE(service->WhenFetched([&] { ++next; }, true)) << "ignoring the result, with nothing running";
  service->Fetch();
  service->Fetch();
  // One request comes from Load and one from the first of the two Fetch calls; the second call
  // only logs that a fetch is running.
  EXPECT_EQ(qdk_->ulm->requests.size(), 2u) << "one fetch at a time";
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "Fetching is in already progress."));
  Answer(ComplianceAssignments(true, "CMP_UK"));
  EXPECT_EQ(next, 1);
  // Both earlier callbacks stay at 1 through the second answer, so a served waiter is not kept for
  // later fetches.
  EXPECT_EQ(early + now, 2) << "each waiter runs once";
  EXPECT_EQ(UAVariant(), "CMP_UK");
}

TEST_F(ULMPrefetchServiceTest, AnUnreadableOfflineCopyCountsAsNone) {
  // JSON cut off in the middle of an array. The fetch must still finish with its OnFetched and log
  // the problem as an error, not throw out of the start.
  persistence_->SetString(CacheKey, std::string("{\"Assignments\":[1,2"), false);
  GoOffline();
  const auto service = Load();
  EXPECT_EQ(service->Assignments(), nullptr);
  EXPECT_EQ(fetched_, 1);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.Errors(), "Could not deserialize the cached assignments."));
}

// Walks through the checks of IsAssignmentValid, from the whole answer down to the single entry,
// with one case failing at each stage and a last one passing them all.
TEST_F(ULMPrefetchServiceTest, AnAssignmentIsValidOnlyWhenTheAnswerAndItsEntrySucceeded) {
  const auto service = Load();
  ULM::ULMAssignments table;
  table.emplace("good", Assigned("good", "control"));
  table.emplace("bad", FailedAssignment(ULM::AssignmentError::ExperimentDoesNotExist, "unknown"));
  // The temporary result lives until the end of this statement, long enough for the conversion to
  // read it through the raw pointer.
  const auto answer = ULMAssignments::FromQdkULMAssignments(std::make_unique<ULM::AssignmentsResult>(table).get());
  const auto failedAnswer = FailedAssignments(ULM::ULMServiceError::BadGateway, "down");
  const auto failed = ULMAssignments::FromQdkULMAssignments(&failedAnswer);

  struct Case {
    std::shared_ptr<ULMAssignments> result;
    std::string name;
    bool valid;
    // Separate from valid because an entry that exists but failed is still handed out, as "bad"
    // shows, so the caller can look at its error.
    bool entryHandedOut;
    std::string error;
  };
  for (const auto& c : std::vector<Case>{
           {nullptr, "good", false, false, "AssignmentResult cannot be null."},
           {failed, "good", false, false, "AssignmentResult should have been successful: -114 - down"},
           {answer, "missing", false, false, "AssignmentResult does not have a config name as: 'missing'."},
           {answer, "bad", false, true, "AssignmentResult is not successful for name as: 'bad': -6 - unknown"},
           {answer, "good", true, true, ""},
       }) {
    // Without this, an error from the previous case could satisfy the check for this one.
    logs_.Clear();
    // Starts as a non-null pointer, so a rejected case passes only if the call really resets it.
    auto entry = std::make_shared<ULMAssignment>();
    EXPECT_EQ(service->IsAssignmentValid(c.result, c.name, entry), c.valid) << c.error;
    EXPECT_EQ(entry != nullptr, c.entryHandedOut) << c.error;
    if (!c.error.empty()) {
      EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.Errors(), c.error)) << c.error;
    }
  }
}

// Each Initialize call lacks exactly one thing. First the Qdk service is set on the object but not
// registered with the locator, which is enough to fail; then it is registered and the context is
// taken away. The distinct error codes tell the two apart.
TEST_F(ULMPrefetchServiceTest, TheStartNeedsItsServicesAndTheSettings) {
  ServiceLocator::Instance().LoadServices(ServiceBatch().Add<Persistence::IPersistencyService>(persistence_));
  const auto internal = std::make_shared<ULMPrefetchServiceInternal>();
  internal->SetPersistencyService(persistence_);
  internal->SetContext(&Core::Context::GetInstance());
  internal->SetQdkService(qdk_);
  try {
    internal->Initialize();
    FAIL() << "the Qdk service is not registered";
  } catch (const Core::TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400004);
  }

  ServiceLocator::Instance().LoadServices(ServiceBatch().Add<QdkImpl::IQdkService>(qdk_));
  internal->SetContext(nullptr);
  try {
    internal->Initialize();
    FAIL() << "no settings";
  } catch (const Core::TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400005);
  }
  // Neither failed start may count as a query.
  EXPECT_FALSE(internal->DidQueriedOnce());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
