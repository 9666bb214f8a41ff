/*
 * Answers whether the player may be tracked and runs the question that settles it. Two public
 * calls enter the flow: the show call serves a first request and accepts a null view, while the
 * request call asks again and can lead to the system settings after a denial. In both cases the
 * answer comes back through the consent event, with this service as the sender. The event also
 * fires when the status turns out to have changed while the app was paused. Readiness depends on
 * two sub-services, which may report in either order.
 */
#pragma once
// The tier-1 compliance service: loads the app-tracking and personal-data access services, is ready
// once both are, and runs the tracking request flow with its optional pre-prompt. Main thread.

#include <memory>
#include <optional>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/AppTrackingTransparencyController.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/ITRVNAppleAppTrackingComplianceService.h"
#include "Source/Framework/Services/CoreCompliance/ITRVNCoreComplianceService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class TRVNCoreComplianceService final : public Core::AbstractService, public ITRVNCoreComplianceService {
 public:
  // The script factory stands for the platform's tracking API; this platform's is the empty script.
  explicit TRVNCoreComplianceService(
      AppTrackingScriptFactory trackingScript = AppTrackingTransparencyController::PlatformScript());
  ~TRVNCoreComplianceService() override;

  // The slot is the address of a member, so it is valid only as long as this object lives.
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override { return {&persistencyService_}; }
  void Start() override;

  // Raised once, from a later frame than the load. A caller that wants to hear it subscribes
  // before the service is loaded, or at least before the next frame runs.
  sys::Event<>& OnServiceInitialized() override { return onServiceInitialized_; }
  ConsentChangedEvent& OnAppleAppTrackingTransparencyConsentChanged() override { return onConsentChanged_; }
  // Null while the settings context has not been found, because the sub-services are then not
  // created.
  std::shared_ptr<ITRVNPersonalDataAccessService> PersonalDataAccessService() const override {
    return personalDataAccessServiceInstance_;
  }
  // This can be true before the ready event has been raised: straight after a load it already
  // holds, while the event still waits for both sub-services to report.
  bool Initialized() const override { return initialized_; }
  // Follows the consent answer directly: a denied status gives false, and a platform without
  // tracking support gives true.
  bool IsAnalyticsMMPSDKLoadAuthorized() const override { return IsAppleAppTrackingTransparencyConsentAuthorized(); }
  bool IsIDFAAccessAuthorized() const override;
  // A remembered value from the start of this run. Showing the pre-prompt writes the stored flag
  // but leaves this answer unchanged until the next start.
  bool IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore() const override {
    return appleATTOnBoardingDisplayedOnAppStartBefore_;
  }

  bool IsAppleAppTrackingSupportedOnCurrentDevice() const override;
  // Throws a TVException if another view is passed while an onboarding is still open.
  void ShowAppleAppTrackingTransparencyPopup(ViewController trackingOnboardingViewController) override;
  // Throws on a null view where tracking is supported; on an unsupported platform the call does
  // nothing, even with null.
  void RequestUserConsentForAppleAppTrackingTransparency(ViewController trackingOnboardingViewController) override;
  void OpenAppleAppTrackingTransparencyPreferencesInSettings() override;
  bool IsAppleAppTrackingTransparencyConsentAuthorized() const override;
  bool IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const override;
  AppTrackingAuthorizationStatus AppleAppTrackingTransparencyUserConsentStatus() const override;

 private:
  bool ReadFlag(std::string_view key) const;
  AppTrackingAuthorizationStatus CurrentStatus() const;
  void OnAppleTrackingServiceInitialized();
  void OnPersonalDataAccessServiceInitialized();
  void CheckReadiness();
  void StartOnboarding(ViewController viewController, bool allowRedirect);
  void OnOnboardingComplete(const TRVNAppleTrackingOnboardingCompleteEventArgs& args);
  void RequestSystemAuthorization();
  void OnAuthorization(AppTrackingAuthorizationStatus status);
  void CompleteAuthorizationFlow(AppTrackingAuthorizationStatus status);
  void FinalizeOnboarding(bool popupRequested, AppTrackingAuthorizationStatus status);
  void SetupBackgroundListener();
  void OnPauseStateChanged(bool paused);
  void StopListeningToPause();

  Core::ServiceDependency<Persistence::IPersistencyService> persistencyService_;
  AppTrackingScriptFactory trackingScript_;
  bool flagDisableComplianceGDPR_ = false;
  bool flagDisableComplianceCCPA_ = false;
  bool flagDisableComplianceAppleATT_ = false;
  bool initialized_ = false;
  std::shared_ptr<ITRVNAppleAppTrackingComplianceService> appleAppTrackingServiceInstance_;
  std::shared_ptr<ITRVNPersonalDataAccessService> personalDataAccessServiceInstance_;
  ViewController inProgressAppleTrackingOnboardingViewController_;
  sys::SubscriptionId onboardingCompletion_ = 0;
  AppTrackingAuthorizationStatus appStartAppleAppTrackingConsentStatus_ = AppTrackingAuthorizationStatus::NotDetermined;
  bool appleATTOnBoardingDisplayedOnAppStartBefore_ = false;
  bool setupBackgroundListener_ = false;
  bool allowiOSOpenPrivacySettings_ = false;
  bool redirectedToPrivacySettings_ = false;
  // One flag for each sub-service, since neither order of reporting is guaranteed.
  bool isAppleTrackingServiceInitialized_ = false;
  bool isPersonalDataAccessServiceInitialized_ = false;
  bool serviceInitializedRaised_ = false;
  sys::Event<> onServiceInitialized_;
  ConsentChangedEvent onConsentChanged_;
  std::optional<AppTrackingAuthorizationStatus> cachedValue_;
  // Empty means that there is no subscription, so no id value has to stand for that state.
  std::optional<sys::SubscriptionId> pauseSubscription_;
  sys::SubscriptionId trackingInitializedSubscription_ = 0;
  sys::SubscriptionId dataAccessInitializedSubscription_ = 0;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
