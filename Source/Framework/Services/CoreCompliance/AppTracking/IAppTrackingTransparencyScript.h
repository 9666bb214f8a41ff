/*
 * Lets the controller work with whichever script the factory supplies, without knowing its type.
 */
#pragma once
// The platform's tracking-authorisation API as a scene component.

#include "Base/Event.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TrackingAuthorizationCallback.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class IAppTrackingTransparencyScript {
 public:
  virtual ~IAppTrackingTransparencyScript() = default;
  // Raised when the script becomes ready. IsInitialized must already be true by then, because
  // listeners may query at once and the controller throws otherwise.
  virtual sys::Event<>& OnInitialized() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void RequestTrackingAuthorization(TrackingAuthorizationCallback responseCallback) = 0;
  virtual AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const = 0;
  virtual void OpenTrackingPreferences() = 0;
  virtual bool IsSupported() const = 0;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
