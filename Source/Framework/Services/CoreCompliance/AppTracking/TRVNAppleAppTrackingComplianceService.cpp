/*
 * Runs the tracking controller through the service life cycle and answers for it when the service
 * is disabled or unsupported. Awake must come before Start, because Start uses the controller that
 * Awake creates. Readiness arrives later, through the callback given to Init.
 */
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNAppleAppTrackingComplianceService.h"

#include "Base/Exception.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/AppTrackingTransparencyConsts.h"

namespace TovelGames::Framework::Services::CoreCompliance {

TRVNAppleAppTrackingComplianceService::TRVNAppleAppTrackingComplianceService(bool enabled,
                                                                             AppTrackingScriptFactory scriptFactory)
    : scriptFactory_(std::move(scriptFactory)),
      name_(ComplianceServiceNames::AppleAppTrackingTransparency),
      enabled_(enabled) {}

void TRVNAppleAppTrackingComplianceService::Awake() {
  attController_ = std::make_unique<AppTrackingTransparencyController>(scriptFactory_);
}

void TRVNAppleAppTrackingComplianceService::Start() {
  attController_->Init([this] {
    // Set before the event is raised, so listeners already see the service as initialised.
    isInitialized_ = true;
    onInitialized_.Raise();
  });
}

void TRVNAppleAppTrackingComplianceService::Destroy() {
  // Destroy may come without Awake or a second time; then there is no controller to tear down.
  if (attController_ != nullptr) attController_->Destroy();
  attController_.reset();
}

// Does not look at enabled_, so it throws even on a disabled service until Awake has run and the
// script has started.
bool TRVNAppleAppTrackingComplianceService::IsSupported() const {
  if (attController_ == nullptr) throw sys::InvalidOperationException("The app-tracking service has not been awoken.");
  return attController_->IsSupported();
}

AppTrackingAuthorizationStatus TRVNAppleAppTrackingComplianceService::TrackingAuthorizationStatus() const {
  // A disabled service returns NotDetermined without touching the controller, so this works even
  // before Awake.
  return IsActive() ? attController_->TrackingAuthorizationStatus() : AppTrackingAuthorizationStatus::NotDetermined;
}

void TRVNAppleAppTrackingComplianceService::RequestTrackingAuthorization(TrackingAuthorizationCallback responseCallback) {
  if (IsActive()) {
    attController_->RequestTrackingAuthorization(std::move(responseCallback));
  } else if (responseCallback) {
    responseCallback(AppTrackingAuthorizationStatus::NotDetermined);
  }
}

void TRVNAppleAppTrackingComplianceService::OpenTrackingPreferences() {
  if (IsActive()) attController_->OpenTrackingPreferences();
}

}  // namespace TovelGames::Framework::Services::CoreCompliance
