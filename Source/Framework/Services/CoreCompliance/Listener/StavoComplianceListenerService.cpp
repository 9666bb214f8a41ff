/*
 * Holds back the engine's analytics at load and later sets it by the player's tracking status. The
 * load hook turns off automatic initialization; Awake subscribes to consent changes, and Start
 * applies the status already known. Both routes end in SetComplianceStatus, which reads the
 * current status from the core service and either resumes analytics, with or without limited
 * tracking, or switches it off.
 */
#include "Source/Framework/Services/CoreCompliance/Listener/StavoComplianceListenerService.h"

#include "Engine/Analytics/EngineAnalytics.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/LoadHooks.h"

namespace TovelGames::Framework::Core::App::Services::Compliance {

namespace {

// The engine's analytics waits for the player's tracking choice, which SetComplianceStatus applies.
void DisableAutoInitialization() {
  stavo::Console::Log("Disabling Stavo Analytics before Scene load.");
  stavo::EngineAnalytics::SetInitializeOnStartup(false);
}

}  // namespace

// Registered for the time before a scene loads, since turning off startup initialization has an
// effect only if it comes before that initialization.
STAVO_LOAD_HOOK(stavo::LoadHookKind::BeforeSceneLoad, "StavoComplianceListenerService.DisableAutoInitialization",
                &DisableAutoInitialization);

using Framework::Services::CoreCompliance::AppTrackingAuthorizationStatus;
using Framework::Services::CoreCompliance::ITRVNCoreComplianceService;

StavoComplianceListenerService::StavoComplianceListenerService(std::shared_ptr<IEngineAnalyticsSwitches> engineAnalytics)
    : engineAnalytics_(std::move(engineAnalytics)) {}

// The core service may outlive this one.
StavoComplianceListenerService::~StavoComplianceListenerService() { Unsubscribe(); }

// Uses the core service without a check, so its dependency slot must be filled before this runs.
void StavoComplianceListenerService::Awake() {
  // The event's status is not used: the status is asked again.
  consentChanged_ = coreComplianceService_->OnAppleAppTrackingTransparencyConsentChanged().Subscribe(
      [this](const ITRVNCoreComplianceService*, AppTrackingAuthorizationStatus) { SetComplianceStatus(); });
}

// The subscription reports only changes, so a status settled earlier has to be applied here.
void StavoComplianceListenerService::Start() { SetComplianceStatus(); }

void StavoComplianceListenerService::Destroy() { Unsubscribe(); }

void StavoComplianceListenerService::Unsubscribe() {
  // Makes a second call harmless: after Destroy has cleared the id, the destructor finds nothing
  // left to do.
  if (!consentChanged_ || !coreComplianceService_) return;
  coreComplianceService_->OnAppleAppTrackingTransparencyConsentChanged().Unsubscribe(*consentChanged_);
  consentChanged_.reset();
}

void StavoComplianceListenerService::SetComplianceStatus() {
  switch (coreComplianceService_->AppleAppTrackingTransparencyUserConsentStatus()) {
    case AppTrackingAuthorizationStatus::Restricted:
      logger().Debug("Apple Tracking is restricted. Enabling Limited Data mode Analytics status of Stavo");
      EnableAnalytics(true);
      break;
    case AppTrackingAuthorizationStatus::Denied:
      logger().Debug("Apple Tracking is denied. Disabling Analytics status of Stavo");
      if (engineAnalytics_) {
        engineAnalytics_->SetAnalyticsEnabled(false);
        engineAnalytics_->SetDeviceStatsEnabled(false);
        engineAnalytics_->SetPerformanceReportingEnabled(false);
      }
      break;
    // Covers every other status, including a player who has not been asked yet, and resumes
    // without the limit.
    default:
      logger().Debug("Apple Tracking is neither denied nor restricted. Enabling Analytics status of Stavo");
      EnableAnalytics(false);
      break;
  }
}

void StavoComplianceListenerService::EnableAnalytics(bool limited) {
  if (!engineAnalytics_) return;
  // The limit is set before resuming, so that analytics does not start up unlimited.
  if (limited) engineAnalytics_->SetLimitUserTracking(true);
  engineAnalytics_->ResumeInitialization();
}

}  // namespace TovelGames::Framework::Core::App::Services::Compliance
