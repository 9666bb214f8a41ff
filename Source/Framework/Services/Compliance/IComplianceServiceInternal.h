#pragma once

#include <memory>

#include "Source/Framework/Services/Compliance/IComplianceBase.h"

namespace TovelGames::Framework::Services::Compliance {

class ComplianceServiceInternalProvider;
class ILocalization;

// The orchestrator behind the compliance service.
class IComplianceServiceInternal : public IComplianceBase {
 public:
  virtual void SetServiceProvider(std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider) = 0;
  // The start-up: builds the supporting components, registers and initialises the adapters, then runs.
  virtual void Initialize() = 0;
  virtual std::shared_ptr<ILocalization> GetLocalization() const = 0;
  virtual void Run() = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
