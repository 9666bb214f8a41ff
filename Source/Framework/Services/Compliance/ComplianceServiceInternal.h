#pragma once
// The compliance orchestrator: at start it builds the supporting components (funnel analytics,
// platform layer, localisation, dialog queue, REST client), registers the regime adapters, initialises
// them, lets each interactive one queue its boot dialog in turn and, once every one has resolved,
// starts the synchronisation with the back-end and raises OnAllResolved. OnAgeGateVerified comes as
// soon as the UK age gate has resolved. Main thread only. Made with std::make_shared.

#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterCatalogue.h"
#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterRunner.h"
#include "Source/Framework/Services/Compliance/ComplianceFactory.h"
#include "Source/Framework/Services/Compliance/ComplianceLinkHandlers.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/IComplianceServiceInternal.h"

namespace TovelGames::Framework::Services::Compliance {

class ComplianceServiceInternal final : public IComplianceServiceInternal,
                                        public std::enable_shared_from_this<ComplianceServiceInternal> {
 public:
  // `factory` builds the supporting components and outlives the orchestrator.
  explicit ComplianceServiceInternal(ComplianceServiceConsts::DeleteDataFromDevice deleteDataCallback,
                                     ComplianceAdapterCatalogue::Builder adapters = ComplianceAdapterCatalogue::BuiltIn,
                                     IComplianceFactoryProvider& factory = ComplianceFactory::Provider());
  ~ComplianceServiceInternal() override;
  ComplianceServiceInternal(const ComplianceServiceInternal&) = delete;
  ComplianceServiceInternal& operator=(const ComplianceServiceInternal&) = delete;

  void SetServiceProvider(std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider) override {
    serviceProvider_ = std::move(serviceProvider);
  }
  // TVException 60400007 without a valid service bag, 60400002 without "HashSecretCode".
  void Initialize() override;
  std::shared_ptr<ILocalization> GetLocalization() const override { return localization_; }
  void Run() override;

  ComplianceEvent& OnAllResolved() override { return onAllResolved_; }
  ComplianceEvent& OnAgeGateVerified() override { return onAgeGateVerified_; }
  bool IsAllResolved() const override { return isAllResolved_; }
  bool IsAgeGateVerified() const override { return isAgeGateVerified_; }
  void ShowPrivacySettingsDialog(Action onDismiss) override;
  bool CanShowNoticePopup(const ViewController& viewController) override;
  void ShowPolicyChangeNoticePopup(ViewController viewController) override;
  void ShowSunsetPhase1NoticePopup(ViewController viewController) override;
  void ShowSunsetPhase2NoticePopup(ViewController viewController) override;
  bool WhenAllResolved(Action onComplete) override;
  bool WhenAgeGateVerified(Action onComplete) override;

  using IComplianceBase::GetAdapter;
  using IComplianceBase::HasAdapter;
  using IComplianceBase::TryGetAdapter;
  bool TryGetAdapter(const std::type_info& adapterType, std::shared_ptr<IComplianceAdapter>& adapter) const override;
  std::shared_ptr<IComplianceAdapter> GetAdapter(const std::type_info& adapterType) const override;
  bool HasAdapter(const std::type_info& adapterType) const override;

 private:
  void PreInitializeAdapters();
  bool ReadSwitch(std::string_view key) const;
  std::string ReadSharedSecret() const;
  void EnsureDialogManagerInitialized();
  void ReleaseDialogManager();
  void DoAllResolve();
  void InvokeAgeGateVerified();
  void TryGetQid();
  void SaveQid(const std::string& qid);
  // The service bag's adapter of that interface, or a sys::InvalidOperationException naming it.
  template <class T>
  std::shared_ptr<T> RequireAdapter() const;

  ComplianceEvent onAllResolved_;
  ComplianceEvent onAgeGateVerified_;
  bool isAllResolved_ = false;
  bool isAgeGateVerified_ = false;
  std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider_;
  std::shared_ptr<IAnalyticsBinding> analyticsBinding_;
  std::shared_ptr<IPlatformLayer> platformLayer_;
  std::shared_ptr<ILocalization> localization_;
  // None from all-resolved until the next dialog asked for on demand.
  std::shared_ptr<IDialogManager> dialogManager_;
  std::optional<ComplianceLinkHandlers> linkHandlers_;
  std::shared_ptr<IComplianceRestInternal> rest_;
  std::shared_ptr<ComplianceAdapterRunner> runner_;
  bool isGDPRDisabled_ = false;
  bool isCCPADisabled_ = false;
  bool isUKAADCDisabled_ = false;
  ComplianceServiceConsts::DeleteDataFromDevice deleteDataCallback_;
  ComplianceAdapterCatalogue::Builder adapters_;
  IComplianceFactoryProvider& factory_;
  Core::Logging::Logger& logger_;
};

}  // namespace TovelGames::Framework::Services::Compliance
