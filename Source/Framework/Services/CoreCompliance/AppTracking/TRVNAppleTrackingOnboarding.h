#pragma once
// The pre-prompt ("onboarding") the game may show before the system's tracking request.

#include <cstdint>
#include <string>

#include "Base/Event.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/AppTrackingAuthorizationStatus.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class ITRVNCoreComplianceService;

enum class TRVNAppleTrackingOnboardingStatus : std::int32_t { Ok = 0, Cancel = 1 };

struct TRVNAppleTrackingOnboardingCompleteEventArgs {
  explicit TRVNAppleTrackingOnboardingCompleteEventArgs(TRVNAppleTrackingOnboardingStatus status) : Status(status) {}
  TRVNAppleTrackingOnboardingStatus Status;
};

class ITRVNAppleTrackingOnboardingViewController {
 public:
  using CompleteEvent = sys::Event<const TRVNAppleTrackingOnboardingCompleteEventArgs&>;

  virtual ~ITRVNAppleTrackingOnboardingViewController() = default;
  virtual CompleteEvent& OnComplete() = 0;
  virtual void Show(ITRVNCoreComplianceService& service) = 0;
  // Whether the system request was made, and the final status.
  virtual void Dispose(bool popupRequested, AppTrackingAuthorizationStatus status) = 0;
};

class ITRVNAppleTrackingOnboardingLaunchReason {
 public:
  virtual ~ITRVNAppleTrackingOnboardingLaunchReason() = default;
  // The "type" of the pre-prompt events.
  virtual std::string ToAnalyticsEventType() const = 0;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
