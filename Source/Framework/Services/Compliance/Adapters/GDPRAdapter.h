#pragma once
// The GDPR regime. Whether the player is subject to it comes from the experiment configuration, or from
// what earlier runs stored. Consent is collected by the consent-management platform, or, in legacy mode
// (the configuration's "enableCMPConsent" off), by the built-in consent dialog with one accept/decline
// answer; the answer is stored, reported and sent to the compliance back-end. Main thread only.

#include <memory>
#include <optional>

#include "Source/Framework/Services/Compliance/Adapters/ConsentStore.h"
#include "Source/Framework/Services/Compliance/Adapters/ConsentSynchronizer.h"
#include "Source/Framework/Services/Compliance/Adapters/IGDPRAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/InteractiveComplianceAdapterAbstract.h"
#include "Source/Framework/Services/ConsentManagement/FeatureData.h"

namespace TovelGames::Framework::Services::ConsentManagement {
class ICMPService;
}

namespace TovelGames::Framework::Services::Compliance {
}

namespace TovelGames::Framework::Services::Compliance::Adapter {

class IULMAdapter;

class GDPRAdapter final : public InteractiveComplianceAdapterAbstract, public virtual IGDPRAdapter {
 public:
  GDPRAdapter();
  ~GDPRAdapter() override;

  void ResolveInternalDependencies(const GetComplianceAdapterDelegate& getAdapterDelegate) override;
  void Initialize(Completion onComplete) override;
  bool ShouldSynchronize() override;
  void Synchronize(Completion onComplete) override;
  // sys::ArgumentException naming "CMPService" for a bag without the consent-management service.
  void SetServiceProvider(std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider) override;
  bool ShouldInteractOnBoot() override;
  void EnqueueDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss) override;

  bool CanShowDialog() const override;
  bool UseLegacyConsent() const override { return useLegacyConsent_; }
  void EnqueueSettingsDialog(std::shared_ptr<IDialogManager> dialogManager, Action onDismiss,
                             Action onFailedToShow) override;
  void SetUseLegacyConsent(bool value) override;

  ConsentChangedEvent& OnConsentChanged() override { return onConsentChanged_; }
  ConsentStatus Consent() const override;
  bool IsApplicableFastCheck() const override { return applicable_; }
  bool WasApplicable() const override;
  void CheckIfApplicable(std::function<void(bool applies)> onComplete, std::function<void()> onFailed) override;

  Adapter::ConsentDetail ConsentDetail() const;

 private:
  void CompleteInitialization(bool applies, const Completion& onComplete);
  void DetachFromPlatform();
  void MigrateFrom4x();
  void HandleOnUpdateFeaturesAvailability(const ConsentManagement::UpdateFeaturesEventArgs& args);
  void ApplyConsentChange(ConsentStatus consent, Adapter::ConsentDetail detail);
  // The legacy dialog's answer, when it is one and differs from the stored one.
  void ApplyDialogAnswer(ConsentStatus answer);
  void TrackConsentAnalytics(Adapter::ConsentDetail previousDetail, std::optional<ConsentStatus> reportedStatus);
  void TrackFunnel(std::string_view step);
  // The queue's own operations; none, with an error log, for another queue.
  IDialogManager* ConsentDialogs(const std::shared_ptr<IDialogManager>& dialogManager);
  ConsentStore& Store() const;

  bool useLegacyConsent_ = false;
  bool applicable_ = false;
  bool isLoadingScreen_ = false;
  std::shared_ptr<ConsentManagement::ICMPService> cmpService_;
  std::optional<sys::SubscriptionId> featuresSubscription_;
  std::shared_ptr<IULMAdapter> ulmAdapter_;
  std::unique_ptr<ConsentStore> store_;
  ConsentSynchronizer synchronizer_;
  ConsentChangedEvent onConsentChanged_;
  // Expires with the adapter, so late answers of the platform, the queue or the configurations find it gone.
  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
