#pragma once
// Applies the player's tracking choice to the engine's built-in analytics, at start and whenever core
// compliance reports a change. Registered under its own class.

#include <memory>
#include <optional>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/CoreCompliance/ITRVNCoreComplianceService.h"
#include "Source/Framework/Services/CoreCompliance/Listener/IEngineAnalyticsSwitches.h"

namespace TovelGames::Framework::Core::App::Services::Compliance {

class StavoComplianceListenerService final : public AbstractService {
 public:
  // Without switches the choice is only logged.
  explicit StavoComplianceListenerService(std::shared_ptr<IEngineAnalyticsSwitches> engineAnalytics = nullptr);
  ~StavoComplianceListenerService() override;

  std::vector<ServiceDependencySlot*> DependencySlots() override { return {&coreComplianceService_}; }
  void Awake() override;
  void Start() override;
  void Destroy() override;

  void EnableAnalytics(bool limited);

 private:
  void SetComplianceStatus();
  void Unsubscribe();

  ServiceDependency<Framework::Services::CoreCompliance::ITRVNCoreComplianceService> coreComplianceService_;
  std::shared_ptr<IEngineAnalyticsSwitches> engineAnalytics_;
  std::optional<sys::SubscriptionId> consentChanged_;
};

}  // namespace TovelGames::Framework::Core::App::Services::Compliance
