#pragma once
// The production vendor adapter over the consent-management SDK, which it carries on the persistent
// engine object "Usercentrics". Consents reach the service through OnUpdateFeaturesAvailability (at
// initialisation when none is to be collected, and after each dismissal of the platform's screens) and
// through TryGetConsent. Main thread only; the SDK calls back on the main thread. Made with
// std::make_shared: answers of the SDK that arrive after the adapter is gone are dropped.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Consent/Usercentrics.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/ConsentManagement/Adapters/ICMPAdapter.h"
#include "Source/Framework/Services/ConsentManagement/CMPServiceConsts.h"

namespace TovelGames::Framework::Services::ConsentManagement {

class UsercentricsAdapter final : public ICMPAdapter, public std::enable_shared_from_this<UsercentricsAdapter> {
 public:
  static constexpr std::string_view SdkObjectName = "Usercentrics";

  UsercentricsAdapter();

  bool Supports() const override { return true; }
  // The last ready status's flag; false before any.
  bool ShouldCollectConsent() const override { return readyStatus_ && readyStatus_->shouldCollectConsent; }
  bool IsInitialized() const override { return initialized_; }
  // The stored answer to the platform's consent screen.
  bool IsConsentCollected() const;
  UpdateFeaturesEvent& OnUpdateFeaturesAvailability() override { return onUpdateFeaturesAvailability_; }
  TCStringEvent& OnTCString() override { return onTCString_; }
  CMPInitializedEvent& OnInitialized() override { return onInitialized_; }
  void SetPersistencyService(std::shared_ptr<Persistence::IPersistencyService> persistencyService) override;
  bool TrySetOptions(const Core::Context& context, std::string& errorMessage) override;
  bool TryGetConsent(FeatureAvailabilityData& data) override;
  void Initialize(Completion onComplete) override;
  void ShowConsentDialog(Action onDismiss, Action onFailToShow) override;
  void ShowSettingsDialog(Action onDismiss, Action onFailToShow) override;
  void GetTCFString(TCFStringReceived onReceived) override;
  void DeleteAll() override;

 private:
  using ServiceConsents = std::vector<stavo::UsercentricsServiceConsent>;
  enum class Layer { First, Second };

  stavo::Ref<stavo::Usercentrics> FindOrCreateSdk() const;
  void ConfigureSdk(stavo::Usercentrics& sdk) const;
  void OnInitializeSucceeded(const stavo::UsercentricsReadyStatus& status, const Completion& onComplete);
  void OnInitializeFailed(const Completion& onComplete);
  bool IsReady() const;
  void ShowLayer(Layer layer, Action onDismiss, Action onFailToShow);
  FeatureAvailabilityData Map(const ServiceConsents& consents) const;
  void PublishConsents(const ServiceConsents& consents);
  // The settings of the context "CMPService"; false with the reason at the first unusable one.
  bool TryReadContext(const Core::Context& context, std::string& errorMessage);
  void UseBuiltInSettings();

  stavo::Ref<stavo::Usercentrics> sdk_;
  std::optional<stavo::UsercentricsReadyStatus> readyStatus_;
  std::string settingsId_;
  std::optional<std::string> rulesetId_;
  FeatureTemplateIdMap featureTemplateIdMap_;
  std::optional<std::string> androidStatusBarColor_;
  bool initialized_ = false;
  std::shared_ptr<Persistence::IPersistencyService> persistencyService_;
  UpdateFeaturesEvent onUpdateFeaturesAvailability_;
  TCStringEvent onTCString_;
  CMPInitializedEvent onInitialized_;
  Core::Logging::Logger& logger_;
};

}  // namespace TovelGames::Framework::Services::ConsentManagement
