#pragma once
// An integration whose result comes from one piece of data: setting the data sets its flag in the
// state bag, and once every flag is in, the data's acceptance is applied (true, with an error log,
// when no data came).

#include <memory>
#include <optional>
#include <utility>

#include "Source/Framework/Core/StateBag/StateBag.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceBaseIntegrationAbstract.h"
#include "Source/Framework/Services/Compliance/Integrations/IComplianceIntegration.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

template <class TData, class TFlags>
class ComplianceIntegrationAbstract : public ComplianceBaseIntegrationAbstract, public virtual IComplianceIntegration<TData> {
 public:
  const std::optional<TData>& Data() const final { return data_; }
  void SetComplianceService(std::shared_ptr<IComplianceService> complianceService) final {
    SetService<IComplianceService>(std::move(complianceService));
  }
  void SetData(std::optional<TData> data) override {
    logger().Debug("Setting Integration Data: {0}", data ? sys::Object(static_cast<int>(*data)) : sys::Object());
    data_ = data;
    if (state_) state_->AddFlag(GetConsentSetFlag());
  }

 protected:
  virtual bool IsDataAccepted(TData data) const = 0;
  virtual TFlags GetConsentSetFlag() const = 0;

  void Apply() override {
    if (!ShouldApply()) return;
    if (data_) {
      InvokeApplied(IsDataAccepted(*data_));
      return;
    }
    logger().Error("Compliance data did not set at this point. Falling back to default. StateIsResolved={0}",
                   state_ && state_->IsAllResolved());
    InvokeApplied(true);
  }
  Core::IStateBagBase* GetStateBagBase() override { return state_.get(); }

  // The bag a subclass's Initialize creates: with the third party's flag set unless the integration
  // waits for its SDK's start.
  void CreateState(TFlags initial, TFlags thirdPartyHasInitialized) {
    state_ = std::make_unique<Core::StateBag<TFlags>>(
        DependsOnThirdPartyInitialization() ? initial : (initial | thirdPartyHasInitialized));
  }

  std::optional<TData> data_;
  std::unique_ptr<Core::StateBag<TFlags>> state_;
};

}  // namespace TovelGames::Framework::Services::Compliance::Integration
