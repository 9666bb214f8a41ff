/*
 * Drives the real orchestrator through its start and the time after it, with scripted adapters in
 * place of the regimes. Load wires the orchestrator to the recording factory and puts it in the
 * service locator, which runs the start. Most tests then play the user by calling Resolve on an
 * adapter they kept. The results are read from the adapter journal, the factory's journal, the
 * captured log and the service's events. Whatever the start itself must see, such as switches or
 * stored values, has to be set before Load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleManager.h"
#include "Source/Framework/Services/Compliance/Adapters/IGDPRAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IPrivacySettingsAdapter.h"
#include "Source/Framework/Services/Compliance/ComplianceService.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternal.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogLinkHandler.h"
#include "Source/Framework/Services/Compliance/tests/ComplianceServiceTestSupport.h"
#include "Source/Framework/Services/Compliance/tests/TestComplianceAdapters.h"
#include "Source/Framework/Services/ConsentManagement/ICMPService.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Core::ServiceLocator;
using Settings = ComplianceServiceConsts::Context;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

// Keeps two journals apart: the factory's records dialog managers, while `adapterJournal_` records
// the calls the adapters receive.
class ComplianceServiceStartTest : public ComplianceServiceTest {
 protected:
  // Loads the compliance service with these regimes, as tier 3 does.
  std::shared_ptr<IComplianceService> Load(const std::vector<ComplianceAdapterRegistration>& regimes = {}) {
    // The lambda holds its own copy of the regimes, so it does not depend on the caller's vector,
    // often a temporary. The factory is passed by reference and stays alive through the fixture.
    auto internal = std::make_shared<ComplianceServiceInternal>(
        nullptr, [regimes](const auto&, const auto&) { return regimes; }, *factory_);
    ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch().Add<IComplianceService>(std::make_shared<ComplianceService>(internal)));
    // A service whose start failed is not in the locator. Asking first turns that into a null
    // result, which the test of the missing secret relies on.
    return ServiceLocator::Instance().HasService<IComplianceService>()
               ? ServiceLocator::Instance().GetService<IComplianceService>()
               : nullptr;
  }

  // `Key` is the interface the adapter is registered under, and nothing here ties it to the
  // adapter's real type. The type access test uses this to register an adapter under a foreign
  // key.
  template <class Key>
  static ComplianceAdapterRegistration Registered(std::shared_ptr<IComplianceAdapter> adapter,
                                                  std::optional<std::string_view> disabledBy = std::nullopt) {
    // The creator returns the very adapter the test holds, so resolving it from the test affects
    // the orchestrator. `disabledBy` is only a view, so the setting name must outlive the
    // registration, as the constants do.
    return {&typeid(Key), [adapter] { return adapter; }, disabledBy};
  }

  std::vector<std::string>& Journal() { return factory_->journal; }

  // Attached before the test body runs, so it also catches what the orchestrator logs during Load.
  Core::Testing::LogCapture logs_{&Core::Logging::Logger::Factory::Create<ComplianceServiceInternal>()};
  std::shared_ptr<AdapterJournal> adapterJournal_ = std::make_shared<AdapterJournal>();
};

TEST_F(ComplianceServiceStartTest, WithoutRegimesItResolvesWithinItsStart) {
  const auto service = Load();
  ASSERT_TRUE(service);
  EXPECT_TRUE(service->IsAllResolved());
  EXPECT_FALSE(service->IsAgeGateVerified()) << "no age gate has resolved";
  int late = 0;
  // The event was raised inside Load, so this handler is too late and adds nothing. The wait below
  // runs its callback at once and returns true, giving 0 + 1 = 1; an event that replayed itself
  // would give 2.
  service->OnAllResolved().Subscribe([&](const IComplianceBase*) { ++late; });
  EXPECT_TRUE(service->WhenAllResolved([&] { ++late; }));
  EXPECT_EQ(late, 1) << "a late subscriber is served by the wait only";

  EXPECT_THAT(Journal(), IsEmpty()) << "no adapter showed a dialog, so no dialog root was made";
  EXPECT_TRUE(ServiceLocator::Instance().HasService<ConsentManagement::ICMPService>()) << "loaded on demand";
  EXPECT_EQ(factory_->sharedSecret, kSecret);
  EXPECT_EQ(factory_->platformLayer->initializations, 1);
  EXPECT_TRUE(Core::Testing::AnyLineContains(
      logs_.All(), "All Compliance Adapters are resolved and ready to continue on App execution."));
}

TEST_F(ComplianceServiceStartTest, TheRestClientGetsThePlayerAndTheStoredQid) {
  // Stored before Load, because the REST client receives its defaults during the start. Each
  // expectation below stands for exactly one call, so setting a default twice would also fail.
  persistence_->SetString(ComplianceServiceConsts::PersistencyComplianceQidValue, std::string("qid-stored"), false);
  EXPECT_CALL(*factory_->rest, SetDefaultUserId(Optional(std::string("player-1"))));
  EXPECT_CALL(*factory_->rest, SetDefaultQid(Optional(std::string("qid-stored"))));
  Load();
}

TEST_F(ComplianceServiceStartTest, WithoutTheSigningSecretTheStartFails) {
  RemoveSetting(Settings::KeyTApiAppSecret);
  // A second capture without a named logger, needed because the message about the context
  // parameters is not looked for in the orchestrator's own log.
  Core::Testing::LogCapture containerLogs;
  EXPECT_EQ(Load(), nullptr);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.Errors(),
                                             "Context 'ComplianceService' does NOT have any data 'HashSecretCode'."));
  EXPECT_TRUE(Core::Testing::AnyLineContains(
      containerLogs.Errors(),
      "[60400002] Context parameters are not configured properly for service \"HashSecretCode\"."));
}

TEST_F(ComplianceServiceStartTest, AMissingRegimeSwitchIsAWarningAndLeavesTheRegimeOn) {
  // No regime is registered here, so the warning comes from reading the switch and not from
  // handling an adapter.
  Load();
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(),
                                             "Context 'ComplianceService' does NOT have any data 'GDPRDisabled'."));
}

TEST_F(ComplianceServiceStartTest, ASwitchedOffRegimeStaysReachableAndMarkedDisabled) {
  PutSetting(Settings::KeyGDPRDisabled, true);
  PutSetting(Settings::KeyUKAADCDisabled, true);
  auto ageGate = std::make_shared<FakeAgeGateAdapter>("AgeGate", adapterJournal_);
  auto gdpr = std::make_shared<RegimeAAdapter>("GDPR", adapterJournal_);
  auto other = std::make_shared<RegimeBAdapter>("Other", adapterJournal_);
  std::vector<std::string> order;
  const auto service = Load({Registered<Adapter::UKAADC::IUKAADCAdapter>(ageGate, Settings::KeyUKAADCDisabled),
                             Registered<IRegimeA>(gdpr, Settings::KeyGDPRDisabled), Registered<IRegimeB>(other)});
  ASSERT_TRUE(service);

  EXPECT_TRUE(service->IsAgeGateVerified()) << "a switched-off age gate is verified during the start";
  // All three adapters resolve their dependencies, including the switched-off ones, and this
  // happens before any is initialised. Only "Other" goes on to Initialize and EnqueueDialog, so a
  // disabled regime never shows a dialog.
  EXPECT_THAT(*adapterJournal_, ElementsAre("AgeGate.ResolveInternalDependencies", "GDPR.ResolveInternalDependencies",
                                            "Other.ResolveInternalDependencies", "Other.Initialize",
                                            "Other.EnqueueDialog"));
  EXPECT_TRUE(service->IsAdapterDisabled<IRegimeA>());
  EXPECT_EQ(service->GetAdapter<IRegimeA>(), gdpr);
  EXPECT_FALSE(service->IsAdapterDisabled<IRegimeB>());
  // False covers two cases: registered and switched on, or not registered at all. GetAdapter tells
  // them apart, as it returns null for the latter.
  EXPECT_FALSE(service->IsAdapterDisabled<Adapter::IGDPRAdapter>()) << "not registered";
  EXPECT_EQ(service->GetAdapter<Adapter::IGDPRAdapter>(), nullptr);
  EXPECT_FALSE(service->IsAllResolved());
  EXPECT_EQ(other->enqueuedWith != nullptr, true) << "boot dialogs go to the boot queue";

  // The two disabled regimes already count as resolved, so this single resolution completes the
  // set.
  other->Resolve();
  EXPECT_TRUE(service->IsAllResolved());
}

TEST_F(ComplianceServiceStartTest, TheEventsComeOnceWithTheOrchestratorAsSender) {
  auto terms = std::make_shared<FakeTOSAdapter>("Terms", adapterJournal_);
  auto ageGate = std::make_shared<FakeAgeGateAdapter>("AgeGate", adapterJournal_);
  const auto service = Load({Registered<Adapter::ITOSAdapter>(terms), Registered<Adapter::UKAADC::IUKAADCAdapter>(ageGate)});
  std::vector<std::string> events;
  service->OnAgeGateVerified().Subscribe([&](const IComplianceBase* sender) {
    EXPECT_NE(sender, nullptr);
    events.push_back("age gate");
  });
  service->OnAllResolved().Subscribe([&](const IComplianceBase*) { events.push_back("all"); });
  // False means that the callback was queued, not run. The same call after verification returns
  // true and runs it immediately.
  EXPECT_FALSE(service->WhenAgeGateVerified([&] { events.push_back("age gate wait"); }));

  // Resolving the terms alone raises nothing, as the age gate is still open. The age gate then
  // triggers everything in a fixed order: its event, the queued wait, and last the event for all.
  // The exact list also shows that none of them comes twice.
  terms->Resolve();
  ageGate->Resolve();
  EXPECT_THAT(events, ElementsAre("age gate", "age gate wait", "all"));
  EXPECT_TRUE(service->WhenAgeGateVerified([&] { events.push_back("late wait"); }));
  EXPECT_EQ(events.back(), "late wait");
}

TEST_F(ComplianceServiceStartTest, AllResolvedAgainFindsItDoneAndWarns) {
  // The lambda is called on the spot to build a script that differs from the default in one field.
  // Without a boot interaction the adapter needs no Resolve from the test, and the boot completes
  // within Load.
  auto regime = std::make_shared<RegimeAAdapter>("RegimeA", adapterJournal_, [] {
    AdapterScript script;
    script.shouldInteractOnBoot = false;
    return script;
  }());
  int raised = 0;
  const auto service = Load({Registered<IRegimeA>(regime)});
  // Subscribed after the boot is done, so `raised` stays 0 unless something raises the event
  // again.
  service->OnAllResolved().Subscribe([&](const IComplianceBase*) { ++raised; });
  EXPECT_TRUE(service->IsAllResolved());
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(
      Core::Testing::AnyLineContains(logs_.All(), "All already resolved. Cannot invoke OnAllResolved event twice."));
}

TEST_F(ComplianceServiceStartTest, TheLinksOpenTheirPagesOnlyWhileADialogQueueLives) {
  auto regime = std::make_shared<RegimeAAdapter>("RegimeA", adapterJournal_);
  // The regime is left unresolved on purpose: it keeps the boot dialog queue alive, and with it
  // the link subscription.
  Load({Registered<IRegimeA>(regime)});
  DialogLinkHandler::ProcessLinkId(DialogLinkHandler::TosLinkId, nullptr);
  DialogLinkHandler::ProcessLinkId(DialogLinkHandler::PrivacyPolicyLinkId, nullptr);
  DialogLinkHandler::ProcessLinkId(DialogLinkHandler::LegalAdsLinkId, nullptr);
  DialogLinkHandler::ProcessLinkId(DialogLinkHandler::QalviCustomerSupportLinkId, nullptr);
  EXPECT_THAT(factory_->platformLayer->openedUrls,
              ElementsAre(ComplianceServiceConsts::Urls::TermsOfService, ComplianceServiceConsts::Urls::PrivacyPolicy,
                          ComplianceServiceConsts::Urls::LegalAds, ComplianceServiceConsts::Urls::SupportUrl));
  // Four links open four pages, but only the terms link is tracked.
  EXPECT_THAT(factory_->analyticsBinding->tracked, ElementsAre("tos_notice/terms_of_services"));

  // Ends the boot and its queue. The next link click then finds no subscriber, so the count stays
  // at 4 instead of reaching 5.
  regime->Resolve();
  DialogLinkHandler::ProcessLinkId(DialogLinkHandler::TosLinkId, nullptr);
  EXPECT_EQ(factory_->platformLayer->openedUrls.size(), 4u) << "unsubscribed with the boot queue";
}

TEST_F(ComplianceServiceStartTest, TheTermsResolutionFetchesAndKeepsTheQid) {
  auto terms = std::make_shared<FakeTOSAdapter>("Terms", adapterJournal_);
  Load({Registered<Adapter::ITOSAdapter>(terms)});
  EXPECT_CALL(*factory_->rest, SetDefaultQid(Optional(std::string("qid-7"))));
  // Nothing is stored, so this leads to one request to the qid stub. It answers within the call,
  // so the value has been passed to the REST client and persisted by the time the checks run.
  terms->Resolve();
  EXPECT_EQ(qid_->requests, 1);
  EXPECT_EQ(persistence_->GetString(ComplianceServiceConsts::PersistencyComplianceQidValue, std::nullopt), "qid-7");
}

TEST_F(ComplianceServiceStartTest, AStoredQidSkipsTheQidService) {
  // The same key the fetch writes to. A value found there makes the fetch needless, so the request
  // count stays 0.
  persistence_->SetString(ComplianceServiceConsts::PersistencyComplianceQidValue, std::string("qid-stored"), false);
  auto terms = std::make_shared<FakeTOSAdapter>("Terms", adapterJournal_);
  Load({Registered<Adapter::ITOSAdapter>(terms)});
  terms->Resolve();
  EXPECT_EQ(qid_->requests, 0);
}

TEST_F(ComplianceServiceStartTest, AFailedQidFetchIsAWarning) {
  // The locator holds this same stub, so emptying it here makes the later request take the error
  // callback.
  qid_->qid.reset();
  auto terms = std::make_shared<FakeTOSAdapter>("Terms", adapterJournal_);
  Load({Registered<Adapter::ITOSAdapter>(terms)});
  terms->Resolve();
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.All(), "Qid retrieval failed for the compliance."));
  // The default passed in is empty, so an empty result shows that the failure stored nothing.
  EXPECT_EQ(persistence_->GetString(ComplianceServiceConsts::PersistencyComplianceQidValue, std::nullopt), std::nullopt);
}

TEST_F(ComplianceServiceStartTest, OfflineAtTheEndOfBootAllResolvedStillComesAndTheSyncWaits) {
  AdapterScript synchronizing;
  synchronizing.shouldSynchronize = true;
  auto regime = std::make_shared<RegimeAAdapter>("RegimeA", adapterJournal_, synchronizing);
  const auto service = Load({Registered<IRegimeA>(regime)});
  // Set after Load, so only the end of the boot sees the device offline. Clearing the journal next
  // removes the start's entries from the comparison.
  factory_->platformLayer->online = false;
  adapterJournal_->clear();
  regime->Resolve();
  EXPECT_TRUE(service->IsAllResolved());
  EXPECT_THAT(*adapterJournal_, ElementsAre("RegimeA.Synchronize")) << "only the resolution's own synchronisation";

  // The flag changes before the event is raised, so a handler that asks the platform layer finds
  // it online. This brings the second Synchronize, the one held back at the end of the boot.
  factory_->platformLayer->online = true;
  Core::AppLifeCycleManager::Instance().OnInternetAvailabilityChange().Raise(
      nullptr, Core::InternetAvailabilityChangeEventArgs{true});
  EXPECT_THAT(*adapterJournal_, ElementsAre("RegimeA.Synchronize", "RegimeA.Synchronize"));
}

TEST_F(ComplianceServiceStartTest, ThePrivacySettingsBuildANewDialogQueueOnceAfterTheBoot) {
  // Adds only the method the scripted base leaves open for this interface; the test never needs it
  // to do anything.
  class PrivacySettings final : public ScriptedInteractiveAdapter<Adapter::IPrivacySettingsAdapter> {
   public:
    using ScriptedInteractiveAdapter::ScriptedInteractiveAdapter;
    void EnqueueDeletePersonalDataDialog(std::shared_ptr<IDialogManager>, Action, Action) override {}
  };
  AdapterScript quiet;
  quiet.shouldInteractOnBoot = false;
  auto privacy = std::make_shared<PrivacySettings>("Privacy", adapterJournal_, quiet);
  const auto service = Load({Registered<Adapter::IPrivacySettingsAdapter>(privacy)});
  // Drops what the start recorded, so the lists below hold only what the two calls cause.
  Journal().clear();
  adapterJournal_->clear();

  int dismissed = 0;
  service->ShowPrivacySettingsDialog([&] { ++dismissed; });
  const auto firstQueue = privacy->enqueuedWith;
  service->ShowPrivacySettingsDialog(nullptr);
  // Two calls, one queue: the manager is created and initialised once, while the adapter enqueues
  // twice, both times with the same manager.
  EXPECT_THAT(Journal(), ElementsAre("dialog manager created", "dialog manager initialized"));
  EXPECT_THAT(*adapterJournal_, ElementsAre("Privacy.EnqueueDialog", "Privacy.EnqueueDialog"));
  EXPECT_EQ(privacy->enqueuedWith, firstQueue);
}

TEST_F(ComplianceServiceStartTest, TypedAccessRefusesAnAdapterOfAnotherType) {
  auto regime = std::make_shared<RegimeAAdapter>("RegimeA", adapterJournal_);
  // A RegimeA adapter under the key of IRegimeB. Asking for IRegimeB finds the entry but cannot
  // convert it, so it throws, while IRegimeA has no entry and simply yields false. HasAdapter
  // looks at the key alone and is therefore true.
  const auto service = Load({Registered<IRegimeB>(regime)});
  std::shared_ptr<IRegimeB> asB;
  EXPECT_THROW(service->TryGetAdapter(asB), sys::InvalidCastException);
  std::shared_ptr<IRegimeA> asA;
  EXPECT_FALSE(service->TryGetAdapter(asA));
  EXPECT_TRUE(service->HasAdapter<IRegimeB>());
}

TEST_F(ComplianceServiceStartTest, NoticesWithoutANoticeRegimeAreRefused) {
  const auto service = Load();
  // Both calls need a registered notice adapter and throw when there is none, rather than ignoring
  // the request or answering false.
  EXPECT_THROW(service->ShowPolicyChangeNoticePopup(nullptr), sys::InvalidOperationException);
  EXPECT_THROW(service->CanShowNoticePopup(nullptr), sys::InvalidOperationException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
