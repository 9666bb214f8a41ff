/*
 * Answers the code under test from state that the test sets through public fields or through
 * Resolve, Change and Fetched. The directory finds adapters in one map keyed by interface type, so
 * a test registers an adapter under the type its code will ask for. The adapters complete their
 * initialisation within the call, and requests for dialogs are dropped without running their
 * callbacks. Change and Fetched store the new state before they raise their event, so a handler
 * that reads the adapter back sees the new values.
 */
#pragma once
// The compliance integrations' surroundings in tests: a compliance service that hands out the adapters
// a test registers, consent adapters whose answers the test sets, and a ULM adapter whose
// configurations the test fetches.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/Adapters/ICCPAAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IGDPRAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/InteractiveComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/Compliance/ULM/ULMUAConfig.h"

namespace TovelGames::Framework::Services::Compliance::Testing {

using Adapter::ConsentChangedEventArgs;
using Adapter::ConsentDetail;
using Adapter::ConsentStatus;

// A compliance service that only hands out the adapters a test registers.
class AdapterDirectory final : public Core::AbstractService, public IComplianceService {
 public:
  // Both events are the same object, so raising one reaches the subscribers of the other as well;
  // the directory itself does not raise it.
  ComplianceEvent& OnAllResolved() override { return event_; }
  ComplianceEvent& OnAgeGateVerified() override { return event_; }
  bool IsAllResolved() const override { return true; }
  bool IsAgeGateVerified() const override { return true; }
  void ShowPrivacySettingsDialog(Action) override {}
  bool CanShowNoticePopup(const ViewController&) override { return false; }
  void ShowPolicyChangeNoticePopup(ViewController) override {}
  void ShowSunsetPhase1NoticePopup(ViewController) override {}
  void ShowSunsetPhase2NoticePopup(ViewController) override {}
  bool WhenAllResolved(Action) override { return true; }
  bool WhenAgeGateVerified(Action) override { return true; }
  using IComplianceBase::GetAdapter;
  using IComplianceBase::HasAdapter;
  using IComplianceBase::TryGetAdapter;
  // The output is overwritten in either case: when nothing is found it becomes null, and an
  // earlier value in it is lost.
  bool TryGetAdapter(const std::type_info& adapterType, std::shared_ptr<IComplianceAdapter>& adapter) const override {
    adapter = GetAdapter(adapterType);
    return adapter != nullptr;
  }
  std::shared_ptr<IComplianceAdapter> GetAdapter(const std::type_info& adapterType) const override {
    // The match is on the exact type, with no regard to inheritance: an adapter stored under
    // typeid(FakeGDPRAdapter) is not found by a request for IGDPRAdapter.
    const auto found = adapters.find(std::type_index(adapterType));
    return found == adapters.end() ? nullptr : found->second;
  }
  // An entry that holds a null pointer counts as not registered.
  bool HasAdapter(const std::type_info& adapterType) const override { return GetAdapter(adapterType) != nullptr; }

  // The object must implement the interface it is stored under. If it does not, the typed
  // GetAdapter gives null and the typed TryGetAdapter throws.
  std::map<std::type_index, std::shared_ptr<IComplianceAdapter>> adapters;

 private:
  ComplianceEvent event_;
};

// A consent regime that resolves when the test says, with the consent and applicability it sets.
template <class TInterface>
class FakeConsentAdapter : public Adapter::InteractiveComplianceAdapterAbstract, public TInterface {
 public:
  // Reports success before it returns; resolving is a separate step that the test takes with
  // Resolve.
  void Initialize(Completion onComplete) override { this->DoCompleteInitialization(true, onComplete); }
  bool ShouldInteractOnBoot() override { return false; }
  void EnqueueDialog(std::shared_ptr<IDialogManager>, Action) override {}
  typename TInterface::ConsentChangedEvent& OnConsentChanged() override { return consentChanged_; }
  ConsentStatus Consent() const override { return consent; }
  bool IsApplicableFastCheck() const override { return applicable; }
  bool WasApplicable() const override { return wasApplicable; }
  // Runs neither callback, so a test sets applicability through the fields behind
  // IsApplicableFastCheck and WasApplicable.
  void CheckIfApplicable(std::function<void(bool)>, std::function<void()>) override {}

  void Resolve() { this->DoResolve(); }
  // The field is set first, so a handler that calls Consent gets the same status as the event
  // carries. The event is raised even when the value stays the same.
  void Change(ConsentStatus value) {
    consent = value;
    consentChanged_.Raise(this, ConsentChangedEventArgs(value, ConsentDetail::None));
  }
  using ComplianceAdapterAbstract::SetDisabled;

  // Writing the field directly changes the answer silently; Change also tells the subscribers.
  ConsentStatus consent = ConsentStatus::NoResponse;
  bool applicable = true;
  bool wasApplicable = false;

 private:
  typename TInterface::ConsentChangedEvent consentChanged_;
};

using FakeCCPAAdapter = FakeConsentAdapter<Adapter::ICCPAAdapter>;

class FakeGDPRAdapter final : public FakeConsentAdapter<Adapter::IGDPRAdapter> {
 public:
  bool CanShowDialog() const override { return false; }
  bool UseLegacyConsent() const override { return legacy; }
  void EnqueueSettingsDialog(std::shared_ptr<IDialogManager>, Action, Action) override {}
  void SetUseLegacyConsent(bool value) override { legacy = value; }

  // Shared by test and code: the test can preset it, or read back what SetUseLegacyConsent stored.
  bool legacy = false;
};

// Configurations come only from Fetched: ForceFetchConfigs does nothing here, and the CCPA
// configuration is null throughout.
class FakeULMAdapter final : public Adapter::ComplianceAdapterAbstract, public Adapter::IULMAdapter {
 public:
  void Initialize(Completion onComplete) override { DoCompleteInitialization(true, onComplete); }
  sys::Event<>& OnConfigsFetched() override { return fetched_; }
  std::shared_ptr<ULMUAConfig> UAConfig() const override { return uaConfig; }
  std::shared_ptr<ULMCCPAConfig> CCPAConfig() const override { return nullptr; }
  bool DidQueriedOnce() const override { return fetchedOnce; }
  // After a fetch the callback runs before the return; before one it waits for the next raise and
  // then runs once. The answer is true both times, so it does not tell whether the callback has
  // run. The second argument is ignored.
  bool WhenConfigsFetched(std::function<void()> onFetched, bool) override {
    if (fetchedOnce) {
      onFetched();
      return true;
    }
    fetched_.SubscribeOnce(std::move(onFetched));
    return true;
  }
  void SetForceInvokeWhenCallsAfterQueryMade(bool) override {}
  void ForceFetchConfigs() override {}

  // The user-acquisition configuration with these variables; none for no configuration.
  void Fetched(std::optional<std::map<std::string, std::string>> variables) {
    // Cleared first, so a fetch with no variables drops the configuration of an earlier fetch. An
    // empty map differs from none: it still gives a configuration, built on a successful
    // assignment without variables.
    uaConfig = nullptr;
    if (variables) {
      auto assignment = std::make_shared<ULMAssignment>();
      assignment->IsSuccessful = true;
      assignment->Variables = std::move(*variables);
      uaConfig = std::make_shared<ULMUAConfig>(assignment);
    }
    // Set before the raise, so a handler that calls WhenConfigsFetched has its callback run at
    // once instead of waiting for another fetch.
    fetchedOnce = true;
    fetched_.Raise();
  }

  std::shared_ptr<ULMUAConfig> uaConfig;
  bool fetchedOnce = false;

 private:
  sys::Event<> fetched_;
};

}  // namespace TovelGames::Framework::Services::Compliance::Testing
