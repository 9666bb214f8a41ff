/*
 * Exercises the ULM adapter on top of the real prefetch service, with a scripted QDK whose
 * requests a test answers by hand. LoadPrefetch loads the services and normally sends the first
 * query, NewAdapter and Initialize attach the adapter, and Answer delivers a result. The order of
 * these calls makes the case: an answer before Initialize is taken over, a later one is awaited.
 * Callbacks write to one shared journal, so the tests can check the order of events as well as
 * their number. The last test runs the adapter inside the whole compliance service.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Adapters/ULMAdapter.h"
#include "Source/Framework/Services/Compliance/ComplianceService.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternal.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/ULM/ULMCCPAConfig.h"
#include "Source/Framework/Services/Compliance/ULM/ULMPrefetchService.h"
#include "Source/Framework/Services/Compliance/ULM/ULMUAConfig.h"
#include "Source/Framework/Services/Compliance/tests/ComplianceServiceTestSupport.h"
#include "Source/Framework/Services/Compliance/tests/ULMTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Adapter::IULMAdapter;
using Adapter::ULMAdapter;
using Core::ServiceBatch;
using Core::ServiceLocator;
using Settings = ComplianceServiceConsts::Context;
using ::testing::ElementsAre;

// The service locator, the context and the Usercentrics platform are shared by the whole process,
// so each test has to start from and leave behind an empty state.
class ULMAdapterTest : public stavo::testing::EngineTest {
 protected:
  // Cleaning comes first, since an earlier test may have left services or a context behind; the
  // compliance context is then created anew for the settings.
  ULMAdapterTest() {
    Clean();
    Core::Context::GetInstance().CreateContext(Settings::Name);
  }
  ~ULMAdapterTest() override { Clean(); }

  static void Clean() {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    stavo::UsercentricsPlatform::Shared().Reset();
  }

  // The prefetch starts in tier 1, as the app starts it.
  void LoadPrefetch() {
    // Loading is what starts the prefetch, so settings that steer it, such as reachability or the
    // switch-off flag, must be in place before this call.
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<Persistence::IPersistencyService>(persistence_)
                                                .Add<QdkImpl::IQdkService>(qdk_)
                                                .Add<IULMPrefetchService>(prefetch_));
  }
  // The adapter as the orchestrator wires it.
  std::shared_ptr<ULMAdapter> NewAdapter() {
    auto adapter = std::make_shared<ULMAdapter>();
    // The provider holds the same persistence, QDK and prefetch objects that the locator got, so
    // the adapter sees the very query that LoadPrefetch started.
    adapter->SetServiceProvider(std::make_shared<const ComplianceServiceInternalProvider>(
        nullptr, &Core::Context::GetInstance(), persistence_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        qdk_, prefetch_));
    adapter->SetForceInvokeWhenCallsAfterQueryMade(true);
    // Subscribed before Initialize, because a finished prefetch raises the event inside that call
    // and a later subscriber would miss it.
    adapter->OnConfigsFetched().Subscribe([this] { journal_.push_back("configs fetched"); });
    return adapter;
  }
  void Initialize(ULMAdapter& adapter) {
    adapter.Initialize([this](bool success) { journal_.push_back(success ? "initialized" : "failed"); });
  }
  // Gives the result to the scripted QDK and then advances the host by one step, so the checks
  // that follow see its effect.
  void Answer(ULM::AssignmentsResult result) {
    qdk_->ulm->Answer(std::move(result));
    Host().Step();
  }

  std::shared_ptr<Persistence::PersistencyService> persistence_ = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<ScriptedQdkService> qdk_ = std::make_shared<ScriptedQdkService>();
  std::shared_ptr<ULMPrefetchService> prefetch_ = std::make_shared<ULMPrefetchService>();
  std::vector<std::string> journal_;
  // Listens to the logger of the adapter's own type, so lines from other loggers don't reach the
  // search.
  Core::Testing::LogCapture logs_{&Core::Logging::Logger::Factory::Create<ULMAdapter>()};
};

TEST_F(ULMAdapterTest, AFinishedPrefetchIsTakenOverWithinTheInitialization) {
  LoadPrefetch();
  Answer(ComplianceAssignments(true));
  const auto adapter = NewAdapter();
  Initialize(*adapter);
  // Both entries are there without a further step, and the configurations are announced before the
  // completion, so a completion handler can already read them.
  EXPECT_THAT(journal_, ElementsAre("configs fetched", "initialized"));
  ASSERT_TRUE(adapter->UAConfig());
  EXPECT_EQ(adapter->UAConfig()->Variant(), "CMP_EEA");
  EXPECT_TRUE(adapter->UAConfig()->IsEEA());
  EXPECT_TRUE(adapter->UAConfig()->IsGDPRUser());
  ASSERT_TRUE(adapter->CCPAConfig());
  EXPECT_TRUE(adapter->CCPAConfig()->IsSubjectToCCPA());
  EXPECT_TRUE(adapter->DidQueriedOnce());
}

TEST_F(ULMAdapterTest, ARunningPrefetchIsAwaited) {
  LoadPrefetch();
  const auto adapter = NewAdapter();
  Initialize(*adapter);
  // Neither success nor failure may be reported while the query is open; the answer then brings
  // both entries at once.
  EXPECT_TRUE(journal_.empty());
  EXPECT_FALSE(adapter->IsInitialized());
  Answer(ComplianceAssignments(true, "CMP_UK"));
  EXPECT_THAT(journal_, ElementsAre("configs fetched", "initialized"));
  EXPECT_EQ(adapter->UAConfig()->Variant(), "CMP_UK");
}

TEST_F(ULMAdapterTest, APrefetchThatFoundNothingCompletesWithoutConfigurations) {
  // Set before the services load, so the prefetch already fails when the adapter takes it over.
  Host().SetInternetReachability(stavo::NetworkReachability::NotReachable);
  LoadPrefetch();
  const auto adapter = NewAdapter();
  Initialize(*adapter);
  // Initialization still succeeds, but no "configs fetched" comes first, because there is nothing
  // to announce.
  EXPECT_THAT(journal_, ElementsAre("initialized"));
  EXPECT_EQ(adapter->UAConfig(), nullptr);
  EXPECT_EQ(adapter->CCPAConfig(), nullptr);
  int served = 0;
  // With false as second argument a finished query is enough, even a failed one: the callback runs
  // at once and the result is true.
  EXPECT_TRUE(adapter->WhenConfigsFetched([&] { ++served; }, false)) << "a failed query does not keep callers waiting";
  EXPECT_EQ(served, 1);
  EXPECT_NE(logs_.All().end(), std::find_if(logs_.All().begin(), logs_.All().end(), [](const std::string& line) {
              return line.find("ULM prefetch failed. Completing the initialization...") != std::string::npos;
            }));
}

TEST_F(ULMAdapterTest, WithThePrefetchSwitchedOffTheAdapterStartsTheFirstFetch) {
  // Has to be stored before LoadPrefetch, which would otherwise send the query while loading.
  Core::Context::GetInstance().PutData(Settings::Name, Settings::KeyPrefetchULMConfig, sys::Object(false));
  LoadPrefetch();
  EXPECT_TRUE(qdk_->ulm->requests.empty());
  const auto adapter = NewAdapter();
  Initialize(*adapter);
  // The single request comes from Initialize, and the adapter stays uninitialized until it is
  // answered.
  ASSERT_EQ(qdk_->ulm->requests.size(), 1u);
  EXPECT_FALSE(adapter->IsInitialized());
  Answer(ComplianceAssignments(true));
  EXPECT_THAT(journal_, ElementsAre("configs fetched", "initialized"));
  EXPECT_TRUE(adapter->UAConfig());
}

TEST_F(ULMAdapterTest, AForcedFetchReplacesTheConfigurationsAndReleasesTheWaiters) {
  LoadPrefetch();
  Answer(ComplianceAssignments(true));
  const auto adapter = NewAdapter();
  Initialize(*adapter);

  int waiters = 0;
  // Passing true asks for the next fetch, although configurations are already there. The callback
  // is kept, and false tells the caller that no fetch is running that would serve it.
  EXPECT_FALSE(adapter->WhenConfigsFetched([&] { ++waiters; }, true)) << "waits, and no fetch runs yet";
  adapter->ForceFetchConfigs();
  // One request from the prefetch and one from the forced fetch.
  EXPECT_EQ(qdk_->ulm->requests.size(), 2u);
  EXPECT_TRUE(adapter->WhenConfigsFetched([&] { ++waiters; }, true)) << "waits for the running fetch";
  ULM::ULMAssignments withoutUA;
  // Leaves out the user-acquisition assignment and puts the CCPA one into "holdout", so both
  // configurations must change.
  withoutUA.emplace("all_tovel_infra_clientops", Assigned("all_tovel_infra_clientops", "control"));
  withoutUA.emplace("ccpa_all_games", Assigned("ccpa_all_games", "holdout"));
  Answer(ULM::AssignmentsResult(withoutUA));

  // Both waiters run on the same answer, including the one registered before the fetch began.
  EXPECT_EQ(waiters, 2);
  // A new answer replaces the old set and is not merged into it: what is missing becomes null.
  EXPECT_EQ(adapter->UAConfig(), nullptr) << "its assignment is missing from the new answer";
  ASSERT_TRUE(adapter->CCPAConfig());
  EXPECT_FALSE(adapter->CCPAConfig()->IsSubjectToCCPA());
  // The forced fetch announces its configurations again but does not complete the initialization a
  // second time.
  EXPECT_THAT(journal_, ElementsAre("configs fetched", "initialized", "configs fetched"));
}

TEST_F(ULMAdapterTest, TheComplianceServiceStartsWithTheULMConfigurations) {
  SunsetActivationTesting sunset(SunsetState::None);
  auto& context = Core::Context::GetInstance();
  context.CreateContext(CoreCompliance::TRVNCoreComplianceServiceConts::Context::Name);
  context.PutData(Settings::Name, Settings::KeyTApiAppSecret, sys::Object(std::string("0123456789abcdefABCDEF0123456789")));
  // Loaded ahead of the other services, so the query is already open when the compliance service
  // starts.
  LoadPrefetch();
  ServiceLocator::Instance().LoadServices(
      ServiceBatch()
          .Add<User::IUserService>(std::make_shared<StubUserService>())
          .Add<Analytics::IAnalyticsService>(std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>())
          .Add<CoreCompliance::ITRVNCoreComplianceService>(std::make_shared<CoreCompliance::TRVNCoreComplianceService>())
          .Add<QId::IQidService>(std::make_shared<StubQidService>())
          .Add<QApi::IQApiService>(std::make_shared<StubQApiService>()));
  RecordingFactoryProvider factory;
  // The ULM adapter is the only registered regime, so IsAllResolved at the end depends on no other
  // adapter.
  const std::vector<ComplianceAdapterRegistration> regimes{
      {&typeid(IULMAdapter), [] { return std::make_shared<ULMAdapter>(); }, std::nullopt}};
  ServiceLocator::Instance().LoadServices(ServiceBatch().Add<IComplianceService>(std::make_shared<ComplianceService>(
      std::make_shared<ComplianceServiceInternal>(nullptr, [regimes](const auto&, const auto&) { return regimes; },
                                                  factory))));
  const auto service = ServiceLocator::Instance().GetService<IComplianceService>();
  const auto ulm = service->GetAdapter<IULMAdapter>();
  ASSERT_TRUE(ulm);
  // The test never calls Initialize itself; the service does so while loading, and the adapter
  // then waits for the prefetch.
  EXPECT_FALSE(ulm->IsInitialized()) << "the prefetch is still running";

  Answer(ComplianceAssignments(true));
  EXPECT_TRUE(ulm->IsInitialized());
  ASSERT_TRUE(ulm->UAConfig());
  EXPECT_TRUE(ulm->UAConfig()->IsEEA());
  EXPECT_TRUE(service->IsAllResolved()) << "the ULM adapter never holds the interactive run";
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
