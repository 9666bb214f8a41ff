/*
 * Joins the general service interface and the compliance state with the tracking-authorisation
 * calls. Callers wait for OnInitialized, then read the status or request it.
 */
#pragma once

#include "Base/Event.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/IComplianceImplementationService.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TrackingAuthorizationCallback.h"

namespace TovelGames::Framework::Services::CoreCompliance {

// The bases are virtual so that an implementation reaching one of them by another virtual path
// still holds a single copy.
class ITRVNAppleAppTrackingComplianceService : public virtual Core::IService,
                                               public virtual IComplianceImplementationService {
 public:
  virtual sys::Event<>& OnInitialized() = 0;
  // NotDetermined unless enabled and supported.
  virtual AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const = 0;
  // Unless enabled and supported, calls back at once with NotDetermined.
  virtual void RequestTrackingAuthorization(TrackingAuthorizationCallback responseCallback) = 0;
  // Returns nothing, so a caller cannot tell whether a settings page was opened.
  virtual void OpenTrackingPreferences() = 0;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
