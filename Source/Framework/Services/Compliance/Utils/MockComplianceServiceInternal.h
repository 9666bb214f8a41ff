#pragma once
// A stand-alone orchestrator that resolves everything at once, for running the app without the
// compliance flow: no adapter, no dialog, both events raised by Initialize. Nothing builds it in the
// app.

#include <memory>
#include <typeinfo>

#include "Source/Framework/Services/Compliance/IComplianceServiceInternal.h"

namespace TovelGames::Framework::Services::Compliance {

class MockComplianceServiceInternal final : public IComplianceServiceInternal {
 public:
  // The bag is not kept.
  void SetServiceProvider(std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider) override;
  // Raises OnAgeGateVerified, then OnAllResolved.
  void Initialize() override;
  std::shared_ptr<ILocalization> GetLocalization() const override { return nullptr; }
  void Run() override {}

  ComplianceEvent& OnAllResolved() override { return onAllResolved_; }
  ComplianceEvent& OnAgeGateVerified() override { return onAgeGateVerified_; }
  bool IsAllResolved() const override { return true; }
  bool IsAgeGateVerified() const override { return true; }
  // Runs onDismiss at once; nothing is shown.
  void ShowPrivacySettingsDialog(Action onDismiss) override;
  bool CanShowNoticePopup(const ViewController&) override { return false; }
  void ShowPolicyChangeNoticePopup(ViewController viewController) override;
  void ShowSunsetPhase1NoticePopup(ViewController viewController) override;
  void ShowSunsetPhase2NoticePopup(ViewController viewController) override;
  // Run onComplete at once and answer true.
  bool WhenAllResolved(Action onComplete) override;
  bool WhenAgeGateVerified(Action onComplete) override;

  using IComplianceBase::GetAdapter;
  using IComplianceBase::HasAdapter;
  using IComplianceBase::TryGetAdapter;
  bool TryGetAdapter(const std::type_info& adapterType, std::shared_ptr<IComplianceAdapter>& adapter) const override;
  std::shared_ptr<IComplianceAdapter> GetAdapter(const std::type_info&) const override { return nullptr; }
  bool HasAdapter(const std::type_info&) const override { return false; }

 private:
  ComplianceEvent onAllResolved_;
  ComplianceEvent onAgeGateVerified_;
};

}  // namespace TovelGames::Framework::Services::Compliance
