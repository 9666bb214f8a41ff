/*
 * Takes the compliance adapter runner through a boot with scripted adapters and checks the order
 * of its work. Start registers and initialises the adapters, and the completion of that step runs
 * them, which queues the dialogs of those that need an answer. The adapters and the runner's
 * callbacks write to one journal, so their order can be compared across both. Resolving an adapter
 * by hand plays the player's answer, while the platform's online flag and a raised availability
 * event play the network. Tests that care about what follows the boot clear the journal first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleManager.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterRunner.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/tests/FakePlatformLayer.h"
#include "Source/Framework/Services/Compliance/tests/MockComplianceRest.h"
#include "Source/Framework/Services/Compliance/tests/TestComplianceAdapters.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Settings = ComplianceServiceConsts::Context;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Files an adapter under the interface Key. The factory returns the captured adapter on each call,
// so the test holds the same object the runner works with and can resolve or rescript it later.
template <class Key>
ComplianceAdapterRegistration Registered(std::shared_ptr<IComplianceAdapter> adapter,
                                         std::optional<std::string_view> disabledBy = std::nullopt) {
  return {&typeid(Key), [adapter] { return adapter; }, disabledBy};
}

class ComplianceAdapterRunnerTest : public ::testing::Test {
 protected:
  ComplianceAdapterRunnerTest() {
    // The callbacks write to the journal the adapters use, which lets a test see whether a notice
    // came before or after an adapter's step.
    runner_ = std::make_shared<ComplianceAdapterRunner>(
        logger_, ComplianceAdapterRunner::Callbacks{
                     .onAgeGateVerified = [this] { journal_->push_back("age gate verified"); },
                     .onTermsResolved = [this] { journal_->push_back("terms resolved"); },
                     .onAllResolved = [this] { journal_->push_back("all resolved"); },
                     .dialogManager = nullptr});
  }

  // An adapter whose disabledBy key is listed in switchedOff is disabled; other adapters run as
  // usual.
  void Start(const std::vector<ComplianceAdapterRegistration>& registrations,
             const std::vector<std::string_view>& switchedOff = {}) {
    runner_->Register(registrations, switchedOff);
    // RunAdapters hangs on the completion of InitializeAdapters. In the boot test below, all
    // Initialize entries therefore stand before the first EnqueueDialog.
    runner_->InitializeAdapters({platformLayer_, serviceProvider_, rest_, nullptr}, [this] { runner_->RunAdapters(); });
  }

  // Initialize is called but does not finish until the test calls CompleteInitialization.
  static AdapterScript Waiting() {
    AdapterScript script;
    script.initializeAtOnce = false;
    return script;
  }
  static AdapterScript NoInteraction() {
    AdapterScript script;
    script.shouldInteractOnBoot = false;
    return script;
  }
  // The runner passes over adapters whose shouldSynchronize is false, so it has to be set for the
  // scripted result to matter at all.
  static AdapterScript Synchronizing(std::optional<bool> result) {
    AdapterScript script;
    script.shouldSynchronize = true;
    script.synchronizeResult = result;
    return script;
  }

  // Raises the event on the one shared life cycle manager. It does not touch
  // platformLayer_->online, so a test has to set that flag first.
  static void ComeOnline() {
    Core::AppLifeCycleManager::Instance().OnInternetAvailabilityChange().Raise(
        nullptr, Core::InternetAvailabilityChangeEventArgs{true});
  }

  Core::Logging::Logger& logger_ = Core::Logging::Logger::Factory::Create("ComplianceAdapterRunnerTest");
  Core::Testing::LogCapture logs_{&logger_};
  std::shared_ptr<AdapterJournal> journal_ = std::make_shared<AdapterJournal>();
  std::shared_ptr<FakePlatformLayer> platformLayer_ = std::make_shared<FakePlatformLayer>();
  // All services in it are null, so an adapter used in these tests must not reach for one.
  std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider_ =
      std::make_shared<ComplianceServiceInternalProvider>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                          nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<IComplianceRestInternal> rest_ = std::make_shared<::testing::NiceMock<MockComplianceRest>>();
  std::shared_ptr<ComplianceAdapterRunner> runner_;
};

// The final callback must come even with nothing to wait for, or a boot without regimes would
// never end.
TEST_F(ComplianceAdapterRunnerTest, WithoutAdaptersEverythingIsResolvedAtOnce) {
  Start({});
  EXPECT_THAT(*journal_, ElementsAre("all resolved"));
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "All Adapters initialized."));
}

TEST_F(ComplianceAdapterRunnerTest, BootDialogsAreQueuedInRegistrationOrderAndTheEndWaitsForEveryAnswer) {
  // Not interactive: it is initialised with the others but queues no dialog, and the end of the
  // boot does not wait for it.
  auto background = std::make_shared<BackgroundAdapter>("Background", journal_);
  auto terms = std::make_shared<FakeTOSAdapter>("Terms", journal_);
  auto ageGate = std::make_shared<FakeAgeGateAdapter>("AgeGate", journal_);
  auto regime = std::make_shared<RegimeAAdapter>("RegimeA", journal_);
  Start({Registered<IBackgroundRegime>(background), Registered<Adapter::ITOSAdapter>(terms),
         Registered<Adapter::UKAADC::IUKAADCAdapter>(ageGate), Registered<IRegimeA>(regime)});

  EXPECT_THAT(*journal_,
              ElementsAre("Background.ResolveInternalDependencies", "Background.Initialize",
                          "Terms.ResolveInternalDependencies", "Terms.Initialize", "AgeGate.ResolveInternalDependencies",
                          "AgeGate.Initialize", "RegimeA.ResolveInternalDependencies", "RegimeA.Initialize",
                          "Terms.EnqueueDialog", "AgeGate.EnqueueDialog", "RegimeA.EnqueueDialog"));
  journal_->clear();
  // Answered out of order on purpose. RegimeA journals nothing, as others are still open; the age
  // gate adds its own notice; the terms come last and bring both their notice and the final one.
  regime->Resolve();
  ageGate->Resolve();
  EXPECT_THAT(*journal_, ElementsAre("age gate verified"));
  terms->Resolve();
  EXPECT_THAT(*journal_, ElementsAre("age gate verified", "terms resolved", "all resolved"));
  // Terms was registered before RegimeA, so the lookup also reaches adapters that come later in
  // the order.
  EXPECT_EQ(terms->lookup(typeid(IRegimeA)), regime) << "sister adapters are found through the runner";
  EXPECT_EQ(background->PlatformLayer(), platformLayer_);
}

TEST_F(ComplianceAdapterRunnerTest, TheRunWaitsForAnAdaptersInitializationBeforeRunningIt) {
  auto first = std::make_shared<RegimeAAdapter>("First", journal_, Waiting());
  auto second = std::make_shared<RegimeBAdapter>("Second", journal_);
  Start({Registered<IRegimeA>(first), Registered<IRegimeB>(second)});
  journal_->clear();
  // The second adapter is initialised and already resolved, but the run is held up at the first
  // one. When its turn comes there is no dialog left to queue.
  second->script.shouldInteractOnBoot = false;  // answered before its turn
  second->Resolve();
  EXPECT_THAT(*journal_, IsEmpty()) << "the second adapter is not run yet";

  // Completing the initialisation resumes the run from where it stopped. The end still waits for
  // the first adapter's answer.
  first->CompleteInitialization();
  EXPECT_THAT(*journal_, ElementsAre("First.EnqueueDialog"));
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "'RegimeAAdapter' is not initialized yet. Waiting for the initialization..."));
  first->Resolve();
  EXPECT_THAT(*journal_, ElementsAre("First.EnqueueDialog", "all resolved"));
}

TEST_F(ComplianceAdapterRunnerTest, ARegimeSwitchedOffIsForcedThroughAndNeverRun) {
  auto ageGate = std::make_shared<FakeAgeGateAdapter>("AgeGate", journal_);
  auto regime = std::make_shared<RegimeAAdapter>("RegimeA", journal_);
  auto other = std::make_shared<RegimeBAdapter>("RegimeB", journal_);
  // Two of the three keys are switched on, so RegimeB runs normally and shows that a key affects
  // its own adapter alone.
  Start({Registered<Adapter::UKAADC::IUKAADCAdapter>(ageGate, Settings::KeyUKAADCDisabled),
         Registered<IRegimeA>(regime, Settings::KeyGDPRDisabled), Registered<IRegimeB>(other, Settings::KeyCCPADisabled)},
        {Settings::KeyUKAADCDisabled, Settings::KeyGDPRDisabled});

  // A disabled adapter still has its dependencies resolved but gets neither Initialize nor
  // EnqueueDialog. The forced age gate still reports itself as verified, and does so before the
  // next adapter is touched, so whoever waits for that notice is not left hanging.
  EXPECT_THAT(*journal_, ElementsAre("AgeGate.ResolveInternalDependencies", "age gate verified",
                                     "RegimeA.ResolveInternalDependencies", "RegimeB.ResolveInternalDependencies",
                                     "RegimeB.Initialize", "RegimeB.EnqueueDialog"));
  EXPECT_TRUE(regime->IsDisabled() && regime->IsInitialized() && regime->IsResolved());
  EXPECT_FALSE(other->IsDisabled());
  EXPECT_EQ(runner_->Find(typeid(IRegimeA)), regime) << "a disabled adapter stays registered";
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "Disabling the 'IRegimeA' the adapter..."));
  // The two forced adapters already count as resolved, so this one answer ends the boot.
  other->Resolve();
  EXPECT_EQ(journal_->back(), "all resolved");
}

TEST_F(ComplianceAdapterRunnerTest, AdaptersThatNeedNoInteractionResolveWithinTheRun) {
  auto terms = std::make_shared<FakeTOSAdapter>("Terms", journal_, NoInteraction());
  auto regime = std::make_shared<RegimeAAdapter>("RegimeA", journal_, NoInteraction());
  Start({Registered<Adapter::ITOSAdapter>(terms), Registered<IRegimeA>(regime)});
  // Once while the last adapter is run, once more when the queue is found empty.
  EXPECT_THAT(*journal_, ElementsAre("Terms.ResolveInternalDependencies", "Terms.Initialize",
                                     "RegimeA.ResolveInternalDependencies", "RegimeA.Initialize", "terms resolved",
                                     "all resolved", "all resolved"));
}

TEST_F(ComplianceAdapterRunnerTest, AFailingAdapterIsLoggedAndTheOthersGoOn) {
  AdapterScript throwing;
  // The exception leaves Initialize and is caught by the runner, which logs it under the
  // registered interface, IBackgroundRegime, and goes on to RegimeA.
  throwing.throwOnInitialize = true;
  auto broken = std::make_shared<BackgroundAdapter>("Broken", journal_, throwing);
  auto regime = std::make_shared<RegimeAAdapter>("RegimeA", journal_);
  Start({Registered<IBackgroundRegime>(broken), Registered<IRegimeA>(regime)});
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.Errors(), "Initialization of Compliance Adapter 'IBackgroundRegime' has thrown an "
                                       "exception: Broken cannot start"));
  EXPECT_EQ(journal_->back(), "RegimeA.EnqueueDialog");
}

TEST_F(ComplianceAdapterRunnerTest, AResolutionSynchronizesThatAdapterAtOnce) {
  auto regime = std::make_shared<RegimeAAdapter>("RegimeA", journal_, Synchronizing(true));
  Start({Registered<IRegimeA>(regime)});
  journal_->clear();
  regime->Resolve();
  // The synchronisation is started before the end is announced, although this was the last open
  // answer.
  EXPECT_THAT(*journal_, ElementsAre("RegimeA.Synchronize", "all resolved"));
}

TEST_F(ComplianceAdapterRunnerTest, TheEndOfBootSynchronizationStopsAtTheFirstFailure) {
  auto skipped = std::make_shared<BackgroundAdapter>("Quiet", journal_);
  auto first = std::make_shared<BackgroundAdapter>("First", journal_, Synchronizing(true));
  auto failing = std::make_shared<RegimeAAdapter>("Failing", journal_, Synchronizing(false));
  auto last = std::make_shared<RegimeBAdapter>("Last", journal_, Synchronizing(true));
  // The key is just the type an adapter is filed under: First is a BackgroundAdapter registered as
  // ITOSAdapter, which keeps it apart from Quiet.
  Start({Registered<IBackgroundRegime>(skipped), Registered<Adapter::ITOSAdapter>(first), Registered<IRegimeA>(failing),
         Registered<IRegimeB>(last)});
  journal_->clear();

  runner_->SynchronizeAdapters();
  // Quiet has nothing to synchronise and is passed over, First succeeds, and Failing answers
  // false, so Last is not reached.
  EXPECT_THAT(*journal_, ElementsAre("First.Synchronize", "Failing.Synchronize"));
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "Synchronization of Compliance Adapter 'IRegimeA' result in failure. Rest of the "
                                    "adapters won't be synchronizing."));

  // An exception stops the pass just as a false answer does, but is logged as an error. The new
  // pass begins at the front again, so First is synchronised a second time.
  failing->script.throwOnSynchronize = true;
  journal_->clear();
  runner_->SynchronizeAdapters();
  EXPECT_THAT(*journal_, ElementsAre("First.Synchronize", "Failing.Synchronize"));
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.Errors(), "Synchronization of Compliance Adapter 'IRegimeA' has thrown an exception: "
                                       "Failing cannot synchronise"));
}

TEST_F(ComplianceAdapterRunnerTest, OfflineTheSynchronizationWaitsForTheInternetAndRefusesASecondRequest) {
  auto first = std::make_shared<RegimeAAdapter>("First", journal_, Synchronizing(true));
  auto second = std::make_shared<RegimeBAdapter>("Second", journal_, Synchronizing(true));
  Start({Registered<IRegimeA>(first), Registered<IRegimeB>(second)});
  journal_->clear();
  platformLayer_->online = false;

  runner_->SynchronizeAdapters();
  // The first request is kept until the device is online; this second one is turned away with a
  // log line, so the two do not add up to two passes.
  runner_->SynchronizeAdapters();
  EXPECT_THAT(*journal_, IsEmpty());
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "Synchronization scheduled to be executed when the device has access to internet. "
                                    "So skipping this action."));

  // The flag goes up before the event, so that the platform already answers online when the
  // waiting request is taken up.
  platformLayer_->online = true;
  ComeOnline();
  EXPECT_THAT(*journal_, ElementsAre("First.Synchronize", "Second.Synchronize"));
  runner_->SynchronizeAdapters();
  // Two entries from the delayed pass and two from this one: once the delayed pass is done, new
  // requests are taken again.
  EXPECT_EQ(journal_->size(), 4u) << "unlocked again";
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
