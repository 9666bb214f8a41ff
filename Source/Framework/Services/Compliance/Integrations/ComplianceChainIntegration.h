#pragma once
// Several integrations as one: it applies once every member has resolved, accepting only when every
// applicable member accepted, and resolves without a result when no member is applicable. A wrapper
// derives from it, adds the members in SetupIntegrations and drives only the chain.

#include <memory>
#include <vector>

#include "Source/Framework/Services/Compliance/Integrations/ComplianceBaseIntegrationAbstract.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

class ComplianceChainIntegration : public ComplianceBaseIntegrationAbstract {
 public:
  // Once: sets the members up when none are there yet, then each member in order gets the chain's
  // Apply on its resolution and its Initialize.
  void Initialize() override;
  // Handed to every member; the chain keeps none itself.
  void SetThirdPartyInitializationState(Integration::ThirdPartyInitializationState state) override;

  std::vector<std::shared_ptr<IComplianceBaseIntegration>> GetIntegrations() const { return integrations_; }

 protected:
  ComplianceChainIntegration() = default;

  // Adds the members; called by TrySetupIntegrations.
  virtual void SetupIntegrations() = 0;
  // sys::ArgumentNullException ("integration") for none; a second member of the same class is refused
  // with an error log.
  virtual void AddIntegration(std::shared_ptr<IComplianceBaseIntegration> integration);
  // Runs SetupIntegrations unless members are there already; sys::InvalidOperationException when the
  // chain is still empty. A subclass may call it from its constructor to fail early.
  void TrySetupIntegrations();
  void Apply() override;

 private:
  std::vector<std::shared_ptr<IComplianceBaseIntegration>> integrations_;
};

}  // namespace TovelGames::Framework::Services::Compliance::Integration
