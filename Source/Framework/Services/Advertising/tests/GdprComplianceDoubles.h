#pragma once
// A compliance service that holds only a scriptable GDPR adapter, for the ad engine adapter's consent step.

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <typeinfo>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Compliance/Adapters/IGDPRAdapter.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"

namespace TovelGames::Framework::Services::Advertising::Testing {

namespace Adapter = Compliance::Adapter;

class MockGDPRAdapter : public Adapter::IGDPRAdapter {
 public:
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

class GdprComplianceService final : public Core::AbstractService, public Compliance::IComplianceService {
 public:
  explicit GdprComplianceService(std::shared_ptr<Adapter::IGDPRAdapter> gdprAdapter)
      : _gdprAdapter(std::move(gdprAdapter)) {}

  ComplianceEvent& OnAllResolved() override { return _event; }
  ComplianceEvent& OnAgeGateVerified() override { return _event; }
  bool IsAllResolved() const override { return true; }
  bool IsAgeGateVerified() const override { return true; }
  void ShowPrivacySettingsDialog(Action) override {}
  bool CanShowNoticePopup(const ViewController&) override { return false; }
  void ShowPolicyChangeNoticePopup(ViewController) override {}
  void ShowSunsetPhase1NoticePopup(ViewController) override {}
  void ShowSunsetPhase2NoticePopup(ViewController) override {}
  bool WhenAllResolved(Action) override { return true; }
  bool WhenAgeGateVerified(Action) override { return true; }
  bool TryGetAdapter(const std::type_info& type,
                     std::shared_ptr<Compliance::IComplianceAdapter>& adapter) const override {
    adapter = GetAdapter(type);
    return adapter != nullptr;
  }
  std::shared_ptr<Compliance::IComplianceAdapter> GetAdapter(const std::type_info& type) const override {
    return type == typeid(Adapter::IGDPRAdapter) ? _gdprAdapter : nullptr;
  }
  bool HasAdapter(const std::type_info& type) const override { return GetAdapter(type) != nullptr; }

 private:
  std::shared_ptr<Adapter::IGDPRAdapter> _gdprAdapter;
  ComplianceEvent _event;
};

}  // namespace TovelGames::Framework::Services::Advertising::Testing
