/*
 * Brings up the app-tracking and personal-data sub-services, announces readiness once both have
 * reported, and runs the flow that asks the player for tracking consent. Start reads the flags,
 * subscribes to both sub-services and only then loads them. A consent request goes through an
 * optional onboarding screen to the system prompt or the settings page, and the resulting status
 * is raised to listeners. The first completed flow also sets up a pause listener, which compares
 * the status before and after a stay in the background. The view controller field doubles as the
 * mark that an onboarding is in progress, so there is at most one.
 */
#include "Source/Framework/Services/CoreCompliance/TRVNCoreComplianceService.h"

#include <exception>

#include "Base/Exception.h"
#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleManager.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNAppleAppTrackingComplianceService.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNCoreComplianceAnalyticsHelper.h"
#include "Source/Framework/Services/CoreCompliance/CoreComplianceContext.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/PersonalDataKeys.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/TRVNPersonalDataAccessService.h"

namespace TovelGames::Framework::Services::CoreCompliance {

using Consts = TRVNCoreComplianceServiceConts;
using Settings = TRVNCoreComplianceServiceConts::Context;
using AttStatus = AppTrackingAuthorizationStatus;
using Analytics = TRVNCoreComplianceAnalyticsHelper;

TRVNCoreComplianceService::TRVNCoreComplianceService(AppTrackingScriptFactory trackingScript)
    : trackingScript_(std::move(trackingScript)) {}

// The sub-services and the life-cycle manager may outlive this service.
TRVNCoreComplianceService::~TRVNCoreComplianceService() {
  // Each handler captures this, so one left subscribed would call into a destroyed object.
  if (appleAppTrackingServiceInstance_) appleAppTrackingServiceInstance_->OnInitialized().Unsubscribe(trackingInitializedSubscription_);
  if (personalDataAccessServiceInstance_) {
    personalDataAccessServiceInstance_->OnServiceInitialized().Unsubscribe(dataAccessInitializedSubscription_);
  }
  if (inProgressAppleTrackingOnboardingViewController_) {
    inProgressAppleTrackingOnboardingViewController_->OnComplete().Unsubscribe(onboardingCompletion_);
  }
  StopListeningToPause();
}

// An absent key reads as false, which leaves that compliance enabled. A key that is present but
// does not read as a bool throws, and Start then ends before any sub-service is created.
bool TRVNCoreComplianceService::ReadFlag(std::string_view key) const {
  const auto& context = Core::Context::GetInstance();
  if (!context.ContainsData(Settings::Name, key)) return false;
  bool value = false;
  std::optional<std::string> error;
  if (!context.TryGet(Settings::Name, key, value, error)) throw sys::InvalidCastException(error.value_or(""));
  return value;
}

void TRVNCoreComplianceService::Start() {
  if (!Core::Context::GetInstance().HasContext(Settings::Name)) {
    logger().Fatal(Consts::MissingContextMessage);
    // With no sub-services created, the support test below answers false, and the consent requests
    // return without doing anything.
    return;
  }
  flagDisableComplianceGDPR_ = ReadFlag(Settings::KeyDisableComplianceGDPR);
  flagDisableComplianceCCPA_ = ReadFlag(Settings::KeyDisableComplianceCCPA);
  flagDisableComplianceAppleATT_ = ReadFlag(Settings::KeyDisableComplianceAppleATT);
  appleATTOnBoardingDisplayedOnAppStartBefore_ =
      persistencyService_ && persistencyService_->GetBool(Consts::PersistencyAppleATTOnBoardingDisplayedOnAppStartBeforeFlag, false);

  logger().Info("Loading core-compliance core services...");
  auto tracking = std::make_shared<TRVNAppleAppTrackingComplianceService>(!flagDisableComplianceAppleATT_, trackingScript_);
  appleAppTrackingServiceInstance_ = tracking;
  // Both subscriptions come before LoadServices, because a sub-service may report ready while it
  // starts. The personal-data service does so when no provider needs initialising, and a report
  // raised before the subscription would go unheard.
  trackingInitializedSubscription_ = tracking->OnInitialized().Subscribe([this] { OnAppleTrackingServiceInitialized(); });
  auto personalData = std::make_shared<TRVNPersonalDataAccessService>();
  personalDataAccessServiceInstance_ = personalData;
  dataAccessInitializedSubscription_ =
      personalData->OnServiceInitialized().Subscribe([this] { OnPersonalDataAccessServiceInitialized(); });
  Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch()
                                                    .Add<ITRVNAppleAppTrackingComplianceService>(tracking)
                                                    .Add<ITRVNPersonalDataAccessService>(personalData));
  logger().Info("Completed loading core-compliance core services..");
  initialized_ = true;
}

void TRVNCoreComplianceService::OnAppleTrackingServiceInitialized() {
  // Kept as the status at app start, so that OnAuthorization can send it to analytics next to the
  // player's answer.
  appStartAppleAppTrackingConsentStatus_ = appleAppTrackingServiceInstance_->TrackingAuthorizationStatus();
  isAppleTrackingServiceInitialized_ = true;
  CheckReadiness();
}

void TRVNCoreComplianceService::OnPersonalDataAccessServiceInitialized() {
  isPersonalDataAccessServiceInitialized_ = true;
  CheckReadiness();
}

void TRVNCoreComplianceService::CheckReadiness() {
  // The two reports may come in either order: the first one only logs which service is still
  // awaited, and the second one passes this test.
  if (isAppleTrackingServiceInitialized_ && isPersonalDataAccessServiceInitialized_) {
    // Readiness is announced once, also should a sub-service report twice.
    if (serviceInitializedRaised_) return;
    serviceInitializedRaised_ = true;
    logger().Debug("Core Compliance Service is now ready.");
    onServiceInitialized_.Raise();
  } else if (!isAppleTrackingServiceInitialized_) {
    logger().Debug("Apple Tracking Service is not initialized yet. Core Compliance Service is not ready.");
  } else {
    logger().Debug("Personal Data Access Service is not initialized yet. Core Compliance Service is not ready.");
  }
}

bool TRVNCoreComplianceService::IsIDFAAccessAuthorized() const {
  if (!personalDataAccessServiceInstance_) return false;
  auto provider = personalDataAccessServiceInstance_->GetDataAccessProvider(PersonalDataKeys::PlatformAdvertisingIdKey);
  // A provider removed from the service counts as no access.
  return provider != nullptr && provider->IsAccessAuthorized().Authorized;
}

AttStatus TRVNCoreComplianceService::CurrentStatus() const {
  return appleAppTrackingServiceInstance_ ? appleAppTrackingServiceInstance_->TrackingAuthorizationStatus()
                                          : AttStatus::NotDetermined;
}

bool TRVNCoreComplianceService::IsAppleAppTrackingSupportedOnCurrentDevice() const {
  return appleAppTrackingServiceInstance_ && appleAppTrackingServiceInstance_->IsEnabled() &&
         appleAppTrackingServiceInstance_->IsSupported();
}

bool TRVNCoreComplianceService::IsAppleAppTrackingTransparencyConsentAuthorized() const {
  // Where tracking consent does not apply, there is nothing to wait for, so this answers true. The
  // status getter below gives NotDetermined in the same case, so the two must not be derived from
  // each other.
  if (!IsAppleAppTrackingSupportedOnCurrentDevice()) return true;
  return CurrentStatus() == AttStatus::Authorized;
}

bool TRVNCoreComplianceService::IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const {
  const AttStatus status = CurrentStatus();
  return status == AttStatus::Restricted || status == AttStatus::Denied;
}

AttStatus TRVNCoreComplianceService::AppleAppTrackingTransparencyUserConsentStatus() const {
  return IsAppleAppTrackingSupportedOnCurrentDevice() ? CurrentStatus() : AttStatus::NotDetermined;
}

void TRVNCoreComplianceService::ShowAppleAppTrackingTransparencyPopup(ViewController trackingOnboardingViewController) {
  if (!IsAppleAppTrackingSupportedOnCurrentDevice()) return;
  const AttStatus status = CurrentStatus();
  if (status != AttStatus::NotDetermined) {
    // The question has been answered before, so neither screen nor prompt appears; listeners still
    // receive the status, and the pause listener is set up if this is the first flow. A controller
    // passed in is not used on this path.
    CompleteAuthorizationFlow(status);
    return;
  }
  if (trackingOnboardingViewController) {
    // Without redirect: this path is entered only while the status is NotDetermined, when the
    // system prompt can still be shown.
    StartOnboarding(std::move(trackingOnboardingViewController), false);
  } else {
    RequestSystemAuthorization();
  }
}

void TRVNCoreComplianceService::RequestUserConsentForAppleAppTrackingTransparency(
    ViewController trackingOnboardingViewController) {
  if (!IsAppleAppTrackingSupportedOnCurrentDevice()) return;
  // Tested after the support check, so a null controller throws only where tracking is supported
  // and enabled.
  if (!trackingOnboardingViewController) throw sys::ArgumentNullException("trackingOnboardingViewController");
  const AttStatus status = CurrentStatus();
  if (status == AttStatus::Authorized) {
    logger().Debug("ATT already requested and allowed.");
    // The screen is not shown, but its controller still gets its Dispose call; false tells it that
    // no prompt was requested.
    trackingOnboardingViewController->Dispose(false, AttStatus::Authorized);
    return;
  }
  // With Denied or Restricted the answer is already given, so the player may be sent to the
  // settings page instead. With NotDetermined the redirect stays off and the prompt is used.
  StartOnboarding(std::move(trackingOnboardingViewController), status != AttStatus::NotDetermined);
}

void TRVNCoreComplianceService::OpenAppleAppTrackingTransparencyPreferencesInSettings() {
  if (!IsAppleAppTrackingSupportedOnCurrentDevice()) return;
  appleAppTrackingServiceInstance_->OpenTrackingPreferences();
  Analytics::TrackATTFunnelOpenSettingStepEvent();
}

void TRVNCoreComplianceService::StartOnboarding(ViewController viewController, bool allowRedirect) {
  // Tested before any field changes, so the running onboarding keeps its own flags and
  // subscription.
  if (inProgressAppleTrackingOnboardingViewController_) {
    throw Core::TVException(0, "There is already Apple Tracking Onboarding in progress. Wait for it to finish.");
  }
  allowiOSOpenPrivacySettings_ = allowRedirect;
  redirectedToPrivacySettings_ = false;
  inProgressAppleTrackingOnboardingViewController_ = viewController;
  try {
    // Subscribed before Show, since the screen may complete while it is being shown.
    // FinalizeOnboarding then empties the field, and the local pointer is what remains for the
    // rest of this method.
    onboardingCompletion_ = viewController->OnComplete().Subscribe(
        [this](const TRVNAppleTrackingOnboardingCompleteEventArgs& args) { OnOnboardingComplete(args); });
    viewController->Show(*this);
    // Written only after Show has returned, so a screen that threw is not recorded as displayed.
    // Onboardings that allow the redirect are not recorded at all.
    if (!allowRedirect && persistencyService_) {
      persistencyService_->SetBool(Consts::PersistencyAppleATTOnBoardingDisplayedOnAppStartBeforeFlag, true, true);
    }
  } catch (...) {
    // The exception is logged and goes no further. Emptying the field matters, as the test at the
    // top would otherwise refuse later onboardings.
    viewController->OnComplete().Unsubscribe(onboardingCompletion_);
    inProgressAppleTrackingOnboardingViewController_.reset();
    logger().Error("Cannot show Apple Tracking Onboarding UI due to unexpected exception.", std::current_exception());
  }
}

// Cancel ends the flow with the present status. After any other answer the status decides:
// NotDetermined leads to the system prompt, Denied with the redirect allowed leads to the settings
// page, and Denied without it ends the flow.
void TRVNCoreComplianceService::OnOnboardingComplete(const TRVNAppleTrackingOnboardingCompleteEventArgs& args) {
  const AttStatus status = CurrentStatus();
  if (args.Status == TRVNAppleTrackingOnboardingStatus::Cancel) {
    logger().Debug("Onboarding UI returned Cancel for requesting Tracking Authorization. Canceled.");
    // Closed before the event is raised, so that a listener which starts another onboarding finds
    // the field free. OnAuthorization keeps the same order.
    FinalizeOnboarding(false, status);
    CompleteAuthorizationFlow(status);
    return;
  }
  logger().Debug("Onboarding UI returned Ok for requesting Tracking Authorization. Requesting authorization...");
  if (status == AttStatus::NotDetermined) {
    RequestSystemAuthorization();
  } else if (allowiOSOpenPrivacySettings_) {
    // The onboarding stays in progress during the visit to the settings. This mark lets
    // OnPauseStateChanged finalize it on resume rather than leave it alone as a screen still in
    // use.
    redirectedToPrivacySettings_ = true;
    appleAppTrackingServiceInstance_->OpenTrackingPreferences();
  } else {
    logger().Debug("Not allowed to show iOS Tracking Preferences and ATT already answered. Cannot continue.");
    FinalizeOnboarding(false, status);
    CompleteAuthorizationFlow(status);
  }
}

// Serves flows with and without an onboarding screen; in the latter case FinalizeOnboarding finds
// no controller and returns at once.
void TRVNCoreComplianceService::RequestSystemAuthorization() {
  appleAppTrackingServiceInstance_->RequestTrackingAuthorization([this](AttStatus status) { OnAuthorization(status); });
  Analytics::TrackATTFunnelPopupShowStepShownEvent(AppleAppTrackingTransparencyUserConsentStatus(),
                                                   Analytics::ATTFunnelStepPopupShowSourceAppStart);
}

void TRVNCoreComplianceService::OnAuthorization(AttStatus status) {
  FinalizeOnboarding(true, status);
  CompleteAuthorizationFlow(status);
  Analytics::TrackATTFunnelStepPopupShowResultEvent(status, appStartAppleAppTrackingConsentStatus_);
}

void TRVNCoreComplianceService::CompleteAuthorizationFlow(AttStatus status) {
  // Raised for each completed flow, also when the status is the same as before, so listeners must
  // accept repeats.
  onConsentChanged_.Raise(this, status);
  // Later flows skip this and go on using the subscription made by the first one.
  if (!setupBackgroundListener_) {
    SetupBackgroundListener();
    setupBackgroundListener_ = true;
  }
}

void TRVNCoreComplianceService::FinalizeOnboarding(bool popupRequested, AttStatus status) {
  if (!inProgressAppleTrackingOnboardingViewController_) return;
  logger().Debug("Finalizing Apple Tracking Onboarding...");
  // Cleared first: the view controller may start the next onboarding from Dispose.
  auto viewController = std::move(inProgressAppleTrackingOnboardingViewController_);
  inProgressAppleTrackingOnboardingViewController_.reset();
  viewController->OnComplete().Unsubscribe(onboardingCompletion_);
  // An exception from the controller must not escape, as callers still have to raise the consent
  // event after this.
  try {
    viewController->Dispose(popupRequested, status);
  } catch (...) {
    logger().Error("Apple Tracking Onboarding View Controller cannot be disposed and throwed an exception.",
                   std::current_exception());
  }
}

void TRVNCoreComplianceService::SetupBackgroundListener() {
  if (!IsAppleAppTrackingSupportedOnCurrentDevice()) {
    logger().Debug("Cannot setup Background Listener for ATT Status changes due to Platform is not supported or enabled.");
    return;
  }
  logger().Debug("Setting up Background Listener for ATT Status changes.");
  // Drops an earlier subscription first, so that one pause is not handled twice.
  StopListeningToPause();
  pauseSubscription_ = Core::AppLifeCycleManager::Instance().OnPauseStateChanged().Subscribe(
      [this](Core::LifeCycleEventSender, const Core::PauseStateChangeEventArgs& args) { OnPauseStateChanged(args.IsPaused); });
}

void TRVNCoreComplianceService::StopListeningToPause() {
  // Having no subscription is a normal case: the destructor calls this whether or not a flow was
  // ever completed.
  if (!pauseSubscription_) return;
  Core::AppLifeCycleManager::Instance().OnPauseStateChanged().Unsubscribe(*pauseSubscription_);
  pauseSubscription_.reset();
}

void TRVNCoreComplianceService::OnPauseStateChanged(bool paused) {
  const AttStatus status = CurrentStatus();
  if (paused) {
    // Kept for comparison on resume: Denied here and Authorized on return raises the event once,
    // while Denied both times only logs.
    cachedValue_ = status;
    return;
  }
  // While the onboarding is open and the player was not sent to the settings, the result comes
  // through the onboarding or the prompt. Raising here as well could announce one answer twice, so
  // the cached status is dropped.
  if (inProgressAppleTrackingOnboardingViewController_ && !redirectedToPrivacySettings_) {
    logger().Debug("Onboarding UI is active. We don't do anything...");
    cachedValue_.reset();
    return;
  }
  if (inProgressAppleTrackingOnboardingViewController_) {
    redirectedToPrivacySettings_ = false;
    // The player is back from the settings, so the screen is closed with whatever status was
    // chosen there; no prompt was involved, hence false.
    FinalizeOnboarding(false, status);
  }
  // A resume without a cached status raises nothing, as there is no earlier value to compare with.
  if (cachedValue_ && *cachedValue_ != status) {
    onConsentChanged_.Raise(this, status);
  } else {
    logger().Debug("Cached and current Apple Tracking status are the same.");
  }
  // Cleared so that each resume is compared with its own pause and not with an older one.
  cachedValue_.reset();
}

}  // namespace TovelGames::Framework::Services::CoreCompliance
