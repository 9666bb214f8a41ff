#pragma once
// The Californian privacy regime. Whether the player is subject to it comes from the experiment
// configuration; the player's choice about sharing data with advertising partners is kept as a consent
// (Accept, the default: limited sharing on; Deny: opted out). It never asks at boot: the privacy
// settings open its dialog, which flips the choice. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Adapters/ConsentStore.h"
#include "Source/Framework/Services/Compliance/Adapters/ConsentSynchronizer.h"
#include "Source/Framework/Services/Compliance/Adapters/ICCPAAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/InteractiveComplianceAdapterAbstract.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

class IULMAdapter;

class CCPAAdapter final : public InteractiveComplianceAdapterAbstract, public virtual ICCPAAdapter {
 public:
  CCPAAdapter();

  void ResolveInternalDependencies(const GetComplianceAdapterDelegate& getAdapterDelegate) override;
  void SetServiceProvider(std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider) override;
  // May run again (the privacy settings re-check once configurations arrive): the applicability is
  // stored anew, while the initialisation completes and resolves only the first time.
  void Initialize(Completion onComplete) override;
  bool ShouldSynchronize() override;
  void Synchronize(Completion onComplete) override;
  bool ShouldInteractOnBoot() override { return false; }
  // Opens the consent dialog with the stored choice; its main button flips the choice.
  void EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) override;

  ConsentChangedEvent& OnConsentChanged() override { return onConsentChanged_; }
  ConsentStatus Consent() const override;
  bool IsApplicableFastCheck() const override { return applicable_; }
  bool WasApplicable() const override;
  void CheckIfApplicable(std::function<void(bool applies)> onComplete, std::function<void()> onFailed) override;

  // The country "US" and the state "CA", in any letter case.
  static bool IsApplicable(const std::string& countryCode, const std::string& stateCode);

 private:
  void CompleteInitialization(bool applies, const Completion& onComplete);
  void ApplyConsentChange(ConsentStatus newConsent);
  ConsentStore& Store() const;

  bool applicable_ = false;
  std::shared_ptr<IULMAdapter> ulmAdapter_;
  std::unique_ptr<ConsentStore> store_;
  ConsentSynchronizer synchronizer_;
  ConsentChangedEvent onConsentChanged_;
  // Expires with the adapter, so late answers of the queue or the configurations find it gone.
  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
