#pragma once
// Core compliance as the app sees it: readiness of the tier-1 compliance services, the personal-data
// access service and the tracking-consent questions. Tracking operations are valid once
// OnServiceInitialized has been raised.

#include <memory>

#include "Base/Event.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/TRVNAppleTrackingOnboarding.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/ITRVNPersonalDataAccessService.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class ITRVNCoreComplianceServiceAppleAppTracking {
 public:
  using ViewController = std::shared_ptr<ITRVNAppleTrackingOnboardingViewController>;

  virtual ~ITRVNCoreComplianceServiceAppleAppTracking() = default;
  virtual bool IsAppleAppTrackingSupportedOnCurrentDevice() const = 0;
  virtual void ShowAppleAppTrackingTransparencyPopup(ViewController trackingOnboardingViewController) = 0;
  // sys::ArgumentNullException for a null view controller, when tracking is supported.
  virtual void RequestUserConsentForAppleAppTrackingTransparency(ViewController trackingOnboardingViewController) = 0;
  virtual void OpenAppleAppTrackingTransparencyPreferencesInSettings() = 0;
  virtual bool IsAppleAppTrackingTransparencyConsentAuthorized() const = 0;
  virtual bool IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const = 0;
  virtual AppTrackingAuthorizationStatus AppleAppTrackingTransparencyUserConsentStatus() const = 0;
};

class ITRVNCoreComplianceServiceGDPR {
 public:
  virtual ~ITRVNCoreComplianceServiceGDPR() = default;
};

class ITRVNCoreComplianceServiceCCPA {
 public:
  virtual ~ITRVNCoreComplianceServiceCCPA() = default;
};

class ITRVNCoreComplianceService : public virtual Core::IService,
                                   public ITRVNCoreComplianceServiceAppleAppTracking,
                                   public ITRVNCoreComplianceServiceGDPR,
                                   public ITRVNCoreComplianceServiceCCPA {
 public:
  using ConsentChangedEvent = sys::Event<const ITRVNCoreComplianceService*, AppTrackingAuthorizationStatus>;

  // Raised once, when both sub-services are ready.
  virtual sys::Event<>& OnServiceInitialized() = 0;
  virtual ConsentChangedEvent& OnAppleAppTrackingTransparencyConsentChanged() = 0;
  // Null before Start.
  virtual std::shared_ptr<ITRVNPersonalDataAccessService> PersonalDataAccessService() const = 0;
  // Start-up has run to its end; not readiness.
  virtual bool Initialized() const = 0;
  virtual bool IsAnalyticsMMPSDKLoadAuthorized() const = 0;
  virtual bool IsIDFAAccessAuthorized() const = 0;
  // As read at start.
  virtual bool IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore() const = 0;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
