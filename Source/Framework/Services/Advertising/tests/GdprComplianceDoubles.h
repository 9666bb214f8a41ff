/*
 * Pairs a gMock GDPR adapter with a directory of adapters keyed by type. A test creates the mock,
 * scripts the answers it needs and passes it to ComplianceWithGdpr, whose result then stands in as
 * the compliance service. The directory shares ownership of the mock, so a test that keeps its own
 * pointer can go on scripting it afterwards.
 */
#pragma once
// A compliance service that holds only a scriptable GDPR adapter, for the ad engine adapter's consent step.

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <typeinfo>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Compliance/Adapters/IGDPRAdapter.h"
#include "Source/Framework/Services/Compliance/Doubles/ComplianceAdapterDoubles.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"

namespace TovelGames::Framework::Services::Advertising::Testing {

namespace Adapter = Compliance::Adapter;

// Nothing is scripted here, so gMock's defaults apply: a bool question answers false, and a method
// that takes a completion or action returns without running it. Code that waits for such a
// callback waits until the test adds an action that calls it.
class MockGDPRAdapter : public Adapter::IGDPRAdapter {
 public:
  // It returns a reference, for which gMock has no built-in default, so a test must script it with
  // ReturnRef before the code under test calls it. The same holds for OnResolved and
  // OnConsentChanged.
  MOCK_METHOD(AdapterEvent&, OnInitialized, (), (override));
  MOCK_METHOD(bool, IsDisabled, (), (const, override));
  MOCK_METHOD(bool, IsInitialized, (), (const, override));
  MOCK_METHOD(void, ResolveInternalDependencies, (const Compliance::GetComplianceAdapterDelegate&), (override));
  MOCK_METHOD(void, Initialize, (Completion), (override));
  MOCK_METHOD(bool, ShouldSynchronize, (), (override));
  MOCK_METHOD(void, Synchronize, (Completion), (override));
  MOCK_METHOD(void, MarkAsResynchronize, (), (override));
  MOCK_METHOD(void, Resynchronize, (), (override));
  MOCK_METHOD(void, SetRestInternal, (std::shared_ptr<Compliance::IComplianceRestInternal>), (override));
  MOCK_METHOD(void, SetServiceProvider, (std::shared_ptr<const Compliance::ComplianceServiceInternalProvider>),
              (override));
  MOCK_METHOD(void, SetPlatformLayer, (std::shared_ptr<Compliance::IPlatformLayer>), (override));
  MOCK_METHOD(void, SetAnalyticsBinding, (std::shared_ptr<Compliance::IAnalyticsBinding>), (override));
  MOCK_METHOD(bool, WhenInitialized, (Action), (override));
  MOCK_METHOD(AdapterEvent&, OnResolved, (), (override));
  MOCK_METHOD(bool, IsResolved, (), (const, override));
  MOCK_METHOD(bool, ShouldInteractOnBoot, (), (override));
  MOCK_METHOD(void, EnqueueDialog, (std::shared_ptr<Compliance::IDialogManager>, Action), (override));
  MOCK_METHOD(bool, WhenResolved, (Action), (override));
  MOCK_METHOD(ConsentChangedEvent&, OnConsentChanged, (), (override));
  MOCK_METHOD(Adapter::ConsentStatus, Consent, (), (const, override));
  MOCK_METHOD(bool, IsApplicableFastCheck, (), (const, override));
  MOCK_METHOD(bool, WasApplicable, (), (const, override));
  MOCK_METHOD(void, CheckIfApplicable, (std::function<void(bool)>, std::function<void()>), (override));
  MOCK_METHOD(bool, CanShowDialog, (), (const, override));
  MOCK_METHOD(bool, UseLegacyConsent, (), (const, override));
  MOCK_METHOD(void, EnqueueSettingsDialog, (std::shared_ptr<Compliance::IDialogManager>, Action, Action), (override));
  MOCK_METHOD(void, SetUseLegacyConsent, (bool), (override));
};

// A compliance service that hands out only the GDPR adapter.
inline std::shared_ptr<Compliance::Testing::AdapterDirectory> ComplianceWithGdpr(std::shared_ptr<Adapter::IGDPRAdapter> gdpr) {
  auto compliance = std::make_shared<Compliance::Testing::AdapterDirectory>();
  // The key is the interface's type, not the mock's: an entry under typeid(MockGDPRAdapter) would
  // not be found by a lookup for IGDPRAdapter.
  compliance->adapters[typeid(Adapter::IGDPRAdapter)] = std::move(gdpr);
  return compliance;
}

}  // namespace TovelGames::Framework::Services::Advertising::Testing
