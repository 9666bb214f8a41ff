/*
 * Stands in for core compliance in tests of other code, which set the consent answers and expect
 * the calls they need, with no tracking platform or sub-services behind them.
 */
#pragma once
// A GoogleMock double of core compliance, loadable into the service container.

#include <gmock/gmock.h>

#include <memory>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/CoreCompliance/ITRVNCoreComplianceService.h"

namespace TovelGames::Framework::Services::CoreCompliance::Testing {

// Inherits the abstract service as well as the interface so that the container accepts it. The
// service's own hooks are not mocked here and keep their inherited behaviour.
class MockCoreComplianceService : public Core::AbstractService, public ITRVNCoreComplianceService {
 public:
  MOCK_METHOD(bool, IsAppleAppTrackingSupportedOnCurrentDevice, (), (const, override));
  MOCK_METHOD(void, ShowAppleAppTrackingTransparencyPopup, (ViewController), (override));
  MOCK_METHOD(void, RequestUserConsentForAppleAppTrackingTransparency, (ViewController), (override));
  MOCK_METHOD(void, OpenAppleAppTrackingTransparencyPreferencesInSettings, (), (override));
  // Without an action GoogleMock returns false here, so a test that needs consent has to set it.
  MOCK_METHOD(bool, IsAppleAppTrackingTransparencyConsentAuthorized, (), (const, override));
  MOCK_METHOD(bool, IsAppleAppTrackingTransparencyConsentDeniedOrRestricted, (), (const, override));
  MOCK_METHOD(AppTrackingAuthorizationStatus, AppleAppTrackingTransparencyUserConsentStatus, (), (const, override));
  // The two event getters return references, for which GoogleMock has no built-in default. Give
  // them ReturnRef to an event that outlives the mock's use before code subscribes.
  MOCK_METHOD(sys::Event<>&, OnServiceInitialized, (), (override));
  MOCK_METHOD(ConsentChangedEvent&, OnAppleAppTrackingTransparencyConsentChanged, (), (override));
  // Returns a null pointer unless an action is set.
  MOCK_METHOD(std::shared_ptr<ITRVNPersonalDataAccessService>, PersonalDataAccessService, (), (const, override));
  MOCK_METHOD(bool, Initialized, (), (const, override));
  MOCK_METHOD(bool, IsAnalyticsMMPSDKLoadAuthorized, (), (const, override));
  MOCK_METHOD(bool, IsIDFAAccessAuthorized, (), (const, override));
  MOCK_METHOD(bool, IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore, (), (const, override));
};

}  // namespace TovelGames::Framework::Services::CoreCompliance::Testing
