/*
 * Joins the service framework to the orchestrator. The framework learns the dependencies from
 * DependencySlots, and Start reads them and passes them on. After that the public methods forward
 * to the orchestrator and cache nothing, so their answers reflect its current state.
 */
#pragma once
// The tier-3 compliance service: a facade over the orchestrator, which it hands the service bag at
// start. The app continues its start-up on OnAllResolved and loads the age-gated SDKs through
// WhenAgeGateVerified. Main thread only.

#include <memory>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/Compliance/IComplianceServiceInternal.h"
#include "Source/Framework/Services/Compliance/ULM/IULMPrefetchService.h"
#include "Source/Framework/Services/CoreCompliance/ITRVNCoreComplianceService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QApi/IQApiService.h"
#include "Source/Framework/Services/QId/IQidService.h"
#include "Source/Framework/Services/QdkImpl/IQdkService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Compliance {

// Inherits the service life cycle from one base and the public compliance interface from the
// other; the only state of its own is the slots and the orchestrator pointer.
class ComplianceService final : public Core::AbstractService, public IComplianceService {
 public:
  // deleteDataCallback is the game's wipe of the device, run after a confirmed deletion of the
  // player's data.
  explicit ComplianceService(ComplianceServiceConsts::DeleteDataFromDevice deleteDataCallback);
  // With another orchestrator.
  explicit ComplianceService(std::shared_ptr<IComplianceServiceInternal> internal);

  // Hands out the addresses of the slot members. A new dependency must be added here as well as
  // declared below, and then passed to the bag in Start.
  std::vector<Core::ServiceDependencySlot*> DependencySlots() override {
    return {&persistenceService_, &userService_, &analyticsService_, &coreComplianceService_,
            &qidService_,         &qApiService_, &qdkService_,       &ulmPrefetchService_};
  }
  // Loads the consent-management service when none is loaded, then starts the orchestrator; its
  // validation failures (TVException) stop the start.
  void Start() override;

  // Returns the orchestrator's own event, so subscriptions made through the facade and directly on
  // the orchestrator end up in one place.
  ComplianceEvent& OnAllResolved() override { return internal_->OnAllResolved(); }
  ComplianceEvent& OnAgeGateVerified() override { return internal_->OnAgeGateVerified(); }
  bool IsAllResolved() const override { return internal_->IsAllResolved(); }
  bool IsAgeGateVerified() const override { return internal_->IsAgeGateVerified(); }
  // The dismissal action is moved on; the facade neither runs nor keeps it.
  void ShowPrivacySettingsDialog(Action onDismiss) override { internal_->ShowPrivacySettingsDialog(std::move(onDismiss)); }
  // Only borrows the controller for the question, while the Show methods below take it by value
  // and hand it over.
  bool CanShowNoticePopup(const ViewController& viewController) override {
    return internal_->CanShowNoticePopup(viewController);
  }
  void ShowPolicyChangeNoticePopup(ViewController viewController) override {
    internal_->ShowPolicyChangeNoticePopup(std::move(viewController));
  }
  void ShowSunsetPhase1NoticePopup(ViewController viewController) override {
    internal_->ShowSunsetPhase1NoticePopup(std::move(viewController));
  }
  void ShowSunsetPhase2NoticePopup(ViewController viewController) override {
    internal_->ShowSunsetPhase2NoticePopup(std::move(viewController));
  }
  // The result is the orchestrator's, passed back unchanged, as with WhenAgeGateVerified.
  bool WhenAllResolved(Action onComplete) override { return internal_->WhenAllResolved(std::move(onComplete)); }
  bool WhenAgeGateVerified(Action onComplete) override { return internal_->WhenAgeGateVerified(std::move(onComplete)); }

  using IComplianceBase::GetAdapter;
  using IComplianceBase::HasAdapter;
  using IComplianceBase::TryGetAdapter;
  // Declaring this override hides the base's other overloads of the same name; the using lines
  // above make them visible again. GetAdapter and HasAdapter need the same.
  bool TryGetAdapter(const std::type_info& adapterType, std::shared_ptr<IComplianceAdapter>& adapter) const override {
    return internal_->TryGetAdapter(adapterType, adapter);
  }
  std::shared_ptr<IComplianceAdapter> GetAdapter(const std::type_info& adapterType) const override {
    return internal_->GetAdapter(adapterType);
  }
  bool HasAdapter(const std::type_info& adapterType) const override { return internal_->HasAdapter(adapterType); }

 private:
  // The slots are members so that the addresses given out by DependencySlots stay valid as long as
  // the service does.
  Core::ServiceDependency<Persistence::IPersistencyService> persistenceService_;
  Core::ServiceDependency<User::IUserService> userService_;
  Core::ServiceDependency<Analytics::IAnalyticsService> analyticsService_;
  Core::ServiceDependency<CoreCompliance::ITRVNCoreComplianceService> coreComplianceService_;
  Core::ServiceDependency<QId::IQidService> qidService_;
  Core::ServiceDependency<QApi::IQApiService> qApiService_;
  Core::ServiceDependency<QdkImpl::IQdkService> qdkService_;
  Core::ServiceDependency<IULMPrefetchService> ulmPrefetchService_;
  // Never null after construction, as the constructor throws otherwise, which is why the
  // forwarding methods don't check it. Declared last, so this reference is released before the
  // slots are destroyed.
  std::shared_ptr<IComplianceServiceInternal> internal_;
};

}  // namespace TovelGames::Framework::Services::Compliance
