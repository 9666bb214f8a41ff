#pragma once
// The UK age gate: where the regime applies (the experiment configuration says so), the player picks
// an age band before playing; a band under the hard age gate blocks the app until the player picks
// another, which is offered only a day after the choice. The band and its time are stored and
// reported ("/age-gate-data"); the adapter resolves once the gate is passed and the terms of service
// have resolved. Main thread. Build it with std::make_shared: late answers find it through a weak
// handle.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Source/Framework/Services/Compliance/Adapters/IUKAADCAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/InteractiveComplianceAdapterAbstract.h"
#include "Source/Framework/Services/Compliance/Adapters/ReportInFlight.h"

namespace TovelGames::Framework::Services::Persistence {
class IPersistencyService;
}

namespace TovelGames::Framework::Services::Compliance {
class AgeSelectionDialogResult;
class HardAgeGateDialogResult;
struct DialogLinkInfo;
}

namespace TovelGames::Framework::Services::Compliance::Adapter {
class IPrivacySettingsAdapter;
class ITOSAdapter;
class IULMAdapter;
}

namespace TovelGames::Framework::Services::Compliance::Adapter::UKAADC {

class UKAADCAdapter final : public InteractiveComplianceAdapterAbstract,
                            public virtual IUKAADCAdapter,
                            public std::enable_shared_from_this<UKAADCAdapter> {
 public:
  UKAADCAdapter() = default;
  ~UKAADCAdapter() override;

  bool IsApplicableFastCheck() const override { return _isApplicable; }
  bool WasApplicable() const override;
  void CheckIfApplicable(std::function<void(bool applies)> onComplete, std::function<void()> onFailed) override;
  void SyncIfNecessary(Completion onComplete) override;

  void ResolveInternalDependencies(const GetComplianceAdapterDelegate& getAdapterDelegate) override;
  void Initialize(Completion onComplete) override;
  bool ShouldSynchronize() override;
  // Always completes with true: a failed age report does not stop the adapters after this one.
  void Synchronize(Completion onComplete) override;
  bool ShouldInteractOnBoot() override;
  void EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) override;

  static bool IsAgeOptionSubjectToHardAgeGate(std::string_view ageOption);
  static bool IsCountryCodeSubjectToAgeGate(std::string_view countryCode);
  static std::int64_t GetCooldownExpirationTime(std::int64_t timestamp);

 private:
  Persistence::IPersistencyService& Persistency() const;
  std::optional<std::string> StoredAge() const;
  void EnqueueAgeSelectionDialog(IDialogManager& dialogManager, bool priorityQueue, Action onDismiss);
  void EnqueueHardAgeGateDialog(IDialogManager& dialogManager, bool priorityQueue, Action onDismiss);
  void OnAgeSelectionResult(const AgeSelectionDialogResult& result, const Action& onDismiss);
  void OnHardAgeGateResult(const HardAgeGateDialogResult& result, const Action& onDismiss);
  void OnDeleteAccountRequested(const DialogLinkInfo& info);
  void InvokeAgeGateVerified();
  void UnsubscribeDeleteAccount();
  void TrackAgeGate(std::string_view screen, std::string_view type, const std::optional<std::string>& ageInput) const;
  void SendAgeReport(const std::string& age, Completion onComplete);

  bool _isApplicable = false;
  bool _ageGateVerifiedCompleted = false;
  std::shared_ptr<ReportInFlight> _ageGateCompletionSource;
  std::shared_ptr<ITOSAdapter> _tosAdapter;
  std::shared_ptr<IULMAdapter> _ulmAdapter;
  // The privacy settings adapter holds this one in turn.
  std::weak_ptr<IPrivacySettingsAdapter> _privacySettingsAdapter;
  // Owned by the orchestrator, which drops it when every adapter has resolved.
  std::weak_ptr<IDialogManager> _dialogManager;
  std::optional<sys::SubscriptionId> _deleteAccountSubscription;
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter::UKAADC
