/*
 * Turns a tracking status into the text that analytics events carry.
 */
#include "Source/Framework/Services/CoreCompliance/AppTracking/AppTrackingAuthorizationStatus.h"

#include "Base/Invariant.h"

namespace TovelGames::Framework::Services::CoreCompliance {

std::string ToAnalyticsText(AppTrackingAuthorizationStatus status) {
  switch (status) {
    case AppTrackingAuthorizationStatus::NotDetermined: return "notdetermined";
    case AppTrackingAuthorizationStatus::Restricted: return "restricted";
    case AppTrackingAuthorizationStatus::Denied: return "denied";
    case AppTrackingAuthorizationStatus::Authorized: return "authorized";
  }
  // Reached only by a number outside the enum, such as one cast from a platform value: 7 becomes
  // "7", so the event still shows what was received.
  return sys::ToInvariantString(static_cast<std::int64_t>(status));
}

}  // namespace TovelGames::Framework::Services::CoreCompliance
