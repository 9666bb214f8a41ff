/*
 * Chains two waits into one: first for the compliance service to be available, then for its age
 * gate.
 */
#include "Source/Framework/Services/Analytics/Service/ComplianceAgeGate.h"

#include <memory>
#include <utility>

#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"

namespace TovelGames::Framework::Services::Analytics {

void WhenComplianceAgeGateVerified(std::function<void()> onVerified) {
  Core::ServiceLocator::Instance().GetServiceAsync<Compliance::IComplianceService>(
      [onVerified = std::move(onVerified)](const std::shared_ptr<Core::IService>& service) {
        // The locator hands over the base interface, hence the cast. If it yields null, the action
        // is dropped and does not run.
        if (const auto compliance = std::dynamic_pointer_cast<Compliance::IComplianceService>(service)) {
          compliance->WhenAgeGateVerified(onVerified);
        }
      });
}

}  // namespace TovelGames::Framework::Services::Analytics
