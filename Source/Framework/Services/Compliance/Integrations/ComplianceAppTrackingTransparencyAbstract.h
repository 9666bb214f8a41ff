#pragma once
// An integration over the platform's app-tracking authorisation: accepted exactly when tracking is
// authorised; where the platform has no such consent (Android) it resolves without a result.

#include <memory>
#include <optional>

#include "Source/Framework/Core/StateBag/StateBag.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceBaseIntegrationAbstract.h"
#include "Source/Framework/Services/Compliance/Integrations/IntegrationFlags.h"
#include "Source/Framework/Services/CoreCompliance/AppTracking/AppTrackingAuthorizationStatus.h"

namespace TovelGames::Framework::Services::CoreCompliance {
class ITRVNAppleAppTrackingComplianceService;
}

namespace TovelGames::Framework::Services::Compliance::Integration {

class ComplianceAppTrackingTransparencyAbstract : public ComplianceBaseIntegrationAbstract {
 public:
  // Once; the app-tracking service must have started (the core compliance service starts it in tier 1).
  void Initialize() override;
  // Caches the service for the integration's wait.
  void SetAppleAppTrackingComplianceService(
      std::shared_ptr<CoreCompliance::ITRVNAppleAppTrackingComplianceService> service);

  // None while not initialised.
  const Core::StateBag<AppTrackingTransparencyIntegrationFlags>* State() const { return state_.get(); }

 protected:
  // Takes the decided status, or asks the player when it is not decided yet.
  virtual void InitializeAppTrackingTransparencyService();
  virtual void SetStatus(CoreCompliance::AppTrackingAuthorizationStatus status);
  void Apply() override;
  Core::IStateBagBase* GetStateBagBase() override { return state_.get(); }

 private:
  std::unique_ptr<Core::StateBag<AppTrackingTransparencyIntegrationFlags>> state_;
  std::optional<CoreCompliance::AppTrackingAuthorizationStatus> status_;
};

}  // namespace TovelGames::Framework::Services::Compliance::Integration
