#pragma once
// An integration that waits for the ULM adapter's configurations; what it applies is the subclass's.

#include <memory>

#include "Source/Framework/Core/StateBag/StateBag.h"
#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceBaseIntegrationAbstract.h"
#include "Source/Framework/Services/Compliance/Integrations/IntegrationFlags.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

class ComplianceULMIntegrationAbstract : public ComplianceBaseIntegrationAbstract {
 public:
  void Initialize() override;

  // None until the compliance service handed it over, or when the ULM adapter is off.
  std::shared_ptr<Adapter::IULMAdapter> ULMAdapter;

 protected:
  void InitializeComplianceService();

  std::unique_ptr<Core::StateBag<ULMIntegrationFlags>> state_;
};

}  // namespace TovelGames::Framework::Services::Compliance::Integration
