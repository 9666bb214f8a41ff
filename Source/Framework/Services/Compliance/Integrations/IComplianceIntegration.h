#pragma once
// An integration that applies a result decided from one piece of compliance data.

#include <memory>
#include <optional>

#include "Source/Framework/Services/Compliance/Integrations/IComplianceBaseIntegration.h"

namespace TovelGames::Framework::Services::Compliance {
class IComplianceService;
}

namespace TovelGames::Framework::Services::Compliance::Integration {

template <class TData>
class IComplianceIntegration : public virtual IComplianceBaseIntegration {
 public:
  virtual const std::optional<TData>& Data() const = 0;
  // Caches the compliance service for the integration's waits.
  virtual void SetComplianceService(std::shared_ptr<IComplianceService> complianceService) = 0;
  virtual void SetData(std::optional<TData> data) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance::Integration
