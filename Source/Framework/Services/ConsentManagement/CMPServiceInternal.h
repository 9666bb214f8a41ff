#pragma once
// The consent-management service's work: the vendor adapter, the consents cached across runs, the
// consent string and its retry. Main thread only; a caller that waits for a start in flight is
// answered on the main thread's next drain. Made with std::make_shared: the retry task asks it weakly.

#include <memory>
#include <optional>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/ConsentManagement/Adapters/ICMPAdapter.h"
#include "Source/Framework/Services/ConsentManagement/ICMPService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::ConsentManagement {

class CMPServiceInternal final : public ICMPServiceInternal, public std::enable_shared_from_this<CMPServiceInternal> {
 public:
  // The substitute adapter without options in sunset phase 2, else the platform's.
  CMPServiceInternal();
  explicit CMPServiceInternal(std::shared_ptr<ICMPAdapter> adapter);
  ~CMPServiceInternal() override;
  CMPServiceInternal(const CMPServiceInternal&) = delete;
  CMPServiceInternal& operator=(const CMPServiceInternal&) = delete;

  void SetContext(const Core::Context* context) { context_ = context; }
  // Passed on to the adapter.
  void SetPersistencyService(std::shared_ptr<Persistence::IPersistencyService> persistencyService);
  // TVException 60400007 when the adapter refuses the settings or the persistence service is missing.
  void Validate();

  bool Supports() const override { return adapter_->Supports(); }
  bool ShouldCollectConsent() const override { return adapter_->ShouldCollectConsent(); }
  bool IsConsentCollected() const override;
  bool IsInitialized() const override { return adapter_->IsInitialized(); }
  UpdateFeaturesEvent& OnUpdateFeaturesAvailability() override { return adapter_->OnUpdateFeaturesAvailability(); }
  TCStringEvent& OnTCString() override { return adapter_->OnTCString(); }
  CMPInitializedEvent& OnInitialized() override { return adapter_->OnInitialized(); }
  void Initialize(Completion onComplete) override;
  void ShowConsentDialog(Action onDismiss, Action onFailToShow) override;
  void ShowSettingsDialog(Action onDismiss, Action onFailedToShow) override;
  void GetTCFString(TCFStringReceived onReceived) override;
  std::optional<std::string> GetTCFStringCache() override;
  void CheckTCFStringExists(Completion onComplete, bool allowRetryOnce) override;
  void DeleteAll() override { adapter_->DeleteAll(); }
  std::optional<FeatureAvailabilityData> GetFeatureAvailabilityData() override;
  bool WhenInitialized(Completion callback) override;

 private:
  void WriteCache(const FeatureAvailabilityData& data);
  std::optional<FeatureAvailabilityData> ReadCache();
  void RetryLater(Completion onComplete);

  std::shared_ptr<ICMPAdapter> adapter_;
  const Core::Context* context_ = nullptr;
  std::shared_ptr<Persistence::IPersistencyService> persistencyService_;
  // Present only while the adapter initialises.
  std::optional<sys::TaskCompletionSource<bool>> pendingInitialization_;
  std::optional<sys::SubscriptionId> cacheWriter_;
  Core::Logging::Logger& logger_;
};

}  // namespace TovelGames::Framework::Services::ConsentManagement
