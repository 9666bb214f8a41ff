/*
 * Gives consent tests one connected world in which the test decides when anything outside answers.
 * The fixture builds the template and shares the same platform, funnel and services between the
 * dialog queue and, through Wire(), the adapter under test. The fakes expose plain fields that a
 * test sets before the call that reads them, and logs that it reads afterwards. Open screens and
 * configuration requests wait until Answer() or Fetch() releases them, so no timing is involved.
 */
#pragma once
// What the GDPR and CCPA tests share: an experiment-configuration adapter serving configurations the
// test writes, a consent-management service whose platform answers as scripted, and a fixture with a
// real dialog queue over the compliance UI template, real texts and a fresh preferences store.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/EventSystem.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"
#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogBase.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ComplianceTemplate.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/LegalTexts/Localization.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/Compliance/ULM/ULMAssignment.h"
#include "Source/Framework/Services/Compliance/ULM/ULMCCPAConfig.h"
#include "Source/Framework/Services/Compliance/ULM/ULMUAConfig.h"
#include "Source/Framework/Services/Compliance/tests/LegalTextsTestSupport.h"
#include "Source/Framework/Services/Compliance/tests/MockComplianceRest.h"
#include "Source/Framework/Services/ConsentManagement/ICMPService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::Compliance::ConsentTesting {

// The experiment name is fixed, so assignments differ only in variant and variables. With no
// variables given the table is empty.
inline std::shared_ptr<const ULMAssignment> Assignment(std::string variant,
                                                       ULMAssignment::VariableTable variables = {}) {
  auto assignment = std::make_shared<ULMAssignment>();
  assignment->Experiment = "experiment";
  assignment->Variant = std::move(variant);
  assignment->Variables = std::move(variables);
  return assignment;
}

// Configurations are at hand once `fetched` is set (at once by default).
class FakeULMAdapter final : public Adapter::ComplianceAdapterAbstract, public virtual Adapter::IULMAdapter {
 public:
  // Reports success at once; the arrival of configurations is a separate matter, governed by
  // `fetched`.
  void Initialize(Completion onComplete) override { DoCompleteInitialization(true, onComplete); }
  sys::Event<>& OnConfigsFetched() override { return fetchedEvent_; }
  std::shared_ptr<ULMUAConfig> UAConfig() const override { return uaConfig; }
  std::shared_ptr<ULMCCPAConfig> CCPAConfig() const override { return ccpaConfig; }
  bool DidQueriedOnce() const override { return true; }
  // When configurations are at hand the callback runs before this returns, otherwise it is stored
  // for one later call. The result is true on both paths, so it does not tell them apart.
  bool WhenConfigsFetched(std::function<void()> onFetched, bool) override {
    if (fetched) {
      onFetched();
      return true;
    }
    fetchedEvent_.SubscribeOnce(std::move(onFetched));
    return true;
  }
  void SetForceInvokeWhenCallsAfterQueryMade(bool) override {}
  void ForceFetchConfigs() override {}

  void Fetch() {
    // Set before the event is raised, so a callback that asks again during the raise is served at
    // once instead of being stored.
    fetched = true;
    fetchedEvent_.Raise();
  }
  // Unnamed variables are off.
  void SetUA(ULMAssignment::VariableTable variables) {
    for (const char* name : {"enableCMPConsent", "isEEA", "isUK", "isSwitzerland", "isGdprUser", "isCcpaUser"}) {
      // try_emplace keeps what the caller wrote: with isGdprUser passed as "true", that entry
      // stays and the other five become "false".
      variables.try_emplace(name, "false");
    }
    uaConfig = std::make_shared<ULMUAConfig>(Assignment("CMP_EEA", std::move(variables)));
  }

  bool fetched = true;
  // Both configurations are null until a test sets them.
  std::shared_ptr<ULMUAConfig> uaConfig;
  std::shared_ptr<ULMCCPAConfig> ccpaConfig;

 private:
  sys::Event<> fetchedEvent_;
};

// The platform's screens stay open until the test answers them.
class ScriptedCMPService final : public Core::AbstractService, public ConsentManagement::ICMPService {
 public:
  bool Supports() const override { return supports; }
  bool ShouldCollectConsent() const override { return shouldCollectConsent; }
  bool IsConsentCollected() const override { return false; }
  bool IsInitialized() const override { return initialized; }
  ConsentManagement::UpdateFeaturesEvent& OnUpdateFeaturesAvailability() override { return features; }
  ConsentManagement::TCStringEvent& OnTCString() override { return tcString_; }
  ConsentManagement::CMPInitializedEvent& OnInitialized() override { return initializedEvent_; }
  void Initialize(Completion onComplete) override {
    // The outcome comes from `initializes`, and the state is updated before the callback so that
    // the callback already sees it.
    initialized = initializes;
    if (onComplete) onComplete(initializes);
  }
  void ShowConsentDialog(Action onDismiss, Action onFailToShow) override {
    // Logged before Keep() checks the state, so a screen that fails to show is still listed as
    // asked for.
    shown.push_back("consent");
    Keep(std::move(onDismiss), std::move(onFailToShow));
  }
  void ShowSettingsDialog(Action onDismiss, Action onFailedToShow) override {
    shown.push_back("settings");
    Keep(std::move(onDismiss), std::move(onFailedToShow));
  }
  void GetTCFString(TCFStringReceived) override {}
  std::optional<std::string> GetTCFStringCache() override { return std::nullopt; }
  void CheckTCFStringExists(Completion, bool) override {}
  void DeleteAll() override {}
  std::optional<ConsentManagement::FeatureAvailabilityData> GetFeatureAvailabilityData() override {
    return std::nullopt;
  }
  // Answers straight away with the current state, even when that is false; the callback is not
  // kept for a later initialisation.
  bool WhenInitialized(Completion callback) override {
    if (callback) callback(initialized);
    return initialized;
  }

  // The player leaves the platform's screen (true) or it cannot be shown (false).
  void Answer(bool dismissed) {
    // The pair is taken out before either action runs. The action may then open another screen
    // without having its callbacks wiped, and a second Answer() finds empty actions and does
    // nothing.
    auto callbacks = std::exchange(pending_, {});
    const Action& action = dismissed ? callbacks.first : callbacks.second;
    if (action) action();
  }
  void Report(std::vector<ConsentManagement::FeatureData> list) {
    features.Raise(nullptr, ConsentManagement::UpdateFeaturesEventArgs{
                                ConsentManagement::FeatureAvailabilityData(std::move(list))});
  }

  bool supports = true;
  bool shouldCollectConsent = true;
  // `initializes` is what Initialize() will report, `initialized` is the state now. A test can set
  // the latter directly and skip initialisation.
  bool initializes = true;
  bool initialized = false;
  std::vector<std::string> shown;
  ConsentManagement::UpdateFeaturesEvent features;

 private:
  // On failure onFail runs inside the Show call, before the caller gets control back. Otherwise
  // the new pair replaces the pending one, so one screen can be open at a time.
  void Keep(Action onDismiss, Action onFail) {
    // A platform that is not initialised fails to show.
    if (!initialized) {
      if (onFail) onFail();
      return;
    }
    pending_ = {std::move(onDismiss), std::move(onFail)};
  }

  std::pair<Action, Action> pending_;
  ConsentManagement::TCStringEvent tcString_;
  ConsentManagement::CMPInitializedEvent initializedEvent_;
};

// Flattens each report into one string, so a test can compare a whole sequence with a single
// vector. Details that are not needed for that, such as the optional last argument of Track, are
// dropped.
class RecordingFunnel final : public IAnalyticsBinding {
 public:
  void Track(std::string_view type, std::string_view step, const std::optional<std::string>&) override {
    tracked.push_back(std::string(type) + "/" + std::string(step));
  }
  void TrackConsent(std::string_view screen, std::string_view step, std::string_view status,
                    std::string_view accessType) override {
    // Screen "a", step "b", status "c" and access type "d" are stored as "a/b/c/d".
    consent.push_back(std::string(screen) + "/" + std::string(step) + "/" + std::string(status) + "/" +
                      std::string(accessType));
  }
  // As the funnel does, only dialogs that ask to be tracked.
  void TrackDialogOpened(const IDialogBase& dialog) override {
    if (dialog.TrackingOptions() != AnalyticsOptions::NoTracking)
      dialogs.push_back("opened " + dialog.TrackEventName());
  }
  void TrackDialogDismissed(const IDialogBase& dialog) override {
    if (dialog.TrackingOptions() != AnalyticsOptions::NoTracking)
      dialogs.push_back("dismissed " + dialog.TrackEventName());
  }
  void TrackAgeGate(std::string_view, std::string_view, const std::optional<std::string>&) override {}

  std::vector<std::string> tracked;
  std::vector<std::string> consent;
  std::vector<std::string> dialogs;
};

class ConsentTest : public stavo::testing::EngineTest {
 protected:
  // The members already exist when this body runs. The root view is put on the platform before
  // localisation and the queue, which share that platform object, are initialised.
  ConsentTest() {
    NewObject("EventSystem").AddComponent<stavo::EventSystem>();
    platform->rootView = ComplianceTemplate::Prefab()
                             .Instantiate(GetEngine().GetWorld(), {}, {})
                             ->GetComponent<DialogRootViewController>();
    localization->Initialize();
    dialogs->Initialize();
  }

  // The adapter wired as the orchestrator wires it, with the configuration adapter as its sister.
  template <class TAdapter>
  void Wire(TAdapter& adapter) {
    adapter.SetPlatformLayer(platform);
    adapter.SetServiceProvider(bag);
    adapter.SetRestInternal(rest);
    adapter.SetAnalyticsBinding(funnel);
    // Comes after the other setters, so the adapter already has its platform, services and funnel.
    // A request for any type other than the configuration adapter gets null.
    adapter.ResolveInternalDependencies([this](const std::type_info& type) -> std::shared_ptr<IComplianceAdapter> {
      return type == typeid(Adapter::IULMAdapter) ? ulm : nullptr;
    });
  }

  template <class TView>
  TView& ViewIn(DialogViewSlot slot) {
    auto view = platform->rootView->ViewObject(slot)->GetComponent<TView>();
    EXPECT_TRUE(view);
    return *view;
  }
  // A button's words are on a child label, so the lookup starts from the button's own object.
  static std::string Caption(const stavo::Ref<stavo::Button>& button) {
    return DialogViewLayout::ChildText(button->GetSceneObject())->text();
  }
  void Step(int frames = 1) { Host().RunFrames(frames); }

  // Declared first, hence built before the other members and destroyed after them: the sunset
  // state holds for their whole life.
  Testing::SunsetActivationTesting sunset{SunsetState::None};
  std::shared_ptr<DialogTesting::ScriptedPlatformLayer> platform =
      std::make_shared<DialogTesting::ScriptedPlatformLayer>();
  // Members are initialised in order of declaration. This needs the platform above it, the queue
  // needs this and the funnel, and the bag at the end needs the preferences store and the
  // platform's consent service.
  std::shared_ptr<Localization> localization = std::make_shared<Localization>(DialogTesting::BagWithUser(), platform);
  std::shared_ptr<RecordingFunnel> funnel = std::make_shared<RecordingFunnel>();
  std::shared_ptr<DialogManager> dialogs = std::make_shared<DialogManager>(localization, platform, funnel);
  std::shared_ptr<Persistence::IPersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<ScriptedCMPService> cmp = std::make_shared<ScriptedCMPService>();
  std::shared_ptr<FakeULMAdapter> ulm = std::make_shared<FakeULMAdapter>();
  // NiceMock accepts calls without expectations quietly, so tests state only the requests they
  // care about.
  std::shared_ptr<::testing::NiceMock<Testing::MockComplianceRest>> rest =
      std::make_shared<::testing::NiceMock<Testing::MockComplianceRest>>();
  // Carries the preferences store and the consent-management service only; the remaining services
  // are null.
  std::shared_ptr<const ComplianceServiceInternalProvider> bag = std::make_shared<ComplianceServiceInternalProvider>(
      nullptr, nullptr, persistence, nullptr, nullptr, nullptr, cmp, nullptr, nullptr, nullptr, nullptr);
};

}  // namespace TovelGames::Framework::Services::Compliance::ConsentTesting
