#pragma once
// The app's single entry to the consent-management platform. The compliance service loads it while it
// starts; the GDPR regime initialises it and shows its screens, SDK wrappers apply its consents.
// Main thread only.

#include <memory>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/ConsentManagement/CMPServiceInternal.h"
#include "Source/Framework/Services/ConsentManagement/ICMPService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::ConsentManagement {

class CMPService final : public Core::AbstractService, public ICMPService {
 public:
  // Chooses the vendor adapter for this run's sunset phase.
  CMPService();

  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&persistencyService_}; }
  // Hands over the settings and the persistence service; TVException 60400007 when they do not validate.
  void Start() override;

  bool Supports() const override { return internal_->Supports(); }
  bool ShouldCollectConsent() const override { return internal_->ShouldCollectConsent(); }
  bool IsConsentCollected() const override { return internal_->IsConsentCollected(); }
  bool IsInitialized() const override { return internal_->IsInitialized(); }
  UpdateFeaturesEvent& OnUpdateFeaturesAvailability() override { return internal_->OnUpdateFeaturesAvailability(); }
  TCStringEvent& OnTCString() override { return internal_->OnTCString(); }
  CMPInitializedEvent& OnInitialized() override { return internal_->OnInitialized(); }
  void Initialize(Completion onComplete) override { internal_->Initialize(std::move(onComplete)); }
  void ShowConsentDialog(Action onDismiss, Action onFailToShow) override {
    internal_->ShowConsentDialog(std::move(onDismiss), std::move(onFailToShow));
  }
  void ShowSettingsDialog(Action onDismiss, Action onFailedToShow) override {
    internal_->ShowSettingsDialog(std::move(onDismiss), std::move(onFailedToShow));
  }
  void GetTCFString(TCFStringReceived onReceived) override { internal_->GetTCFString(std::move(onReceived)); }
  std::optional<std::string> GetTCFStringCache() override { return internal_->GetTCFStringCache(); }
  void CheckTCFStringExists(Completion onComplete, bool allowRetryOnce) override {
    internal_->CheckTCFStringExists(std::move(onComplete), allowRetryOnce);
  }
  void DeleteAll() override { internal_->DeleteAll(); }
  std::optional<FeatureAvailabilityData> GetFeatureAvailabilityData() override {
    return internal_->GetFeatureAvailabilityData();
  }
  bool WhenInitialized(Completion callback) override { return internal_->WhenInitialized(std::move(callback)); }

 private:
  std::shared_ptr<CMPServiceInternal> internal_;
  Core::ServiceDependency<Persistence::IPersistencyService> persistencyService_;
};

}  // namespace TovelGames::Framework::Services::ConsentManagement
