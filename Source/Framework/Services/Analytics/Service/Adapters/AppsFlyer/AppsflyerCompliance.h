#pragma once
// The consent the attribution SDK needs before it starts, as a chain of the compliance integrations:
// the parent company's consent state from the ULM configuration (a player not subject to GDPR is told
// so, anyone else is a GDPR user without consent for data usage or ad personalisation) and the CCPA
// answer (an accepted answer lifts the partner sharing filter, any other blocks all partners). The SDK
// starts once the chain has resolved. Made with std::make_shared; main thread.

#include "Base/Object.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceCCPAIntegrationAbstract.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceChainIntegration.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceQalviULMIntegrationAbstract.h"

namespace TovelGames::Framework::Services::Analytics {

class AppsflyerComplianceULM final : public Compliance::Integration::ComplianceQalviULMIntegrationAbstract {
 protected:
  using ComplianceQalviULMIntegrationAbstract::OnPostApply;
  void OnPostApply(const sys::Object& state) override;
};

class AppsflyerComplianceCCPA final : public Compliance::Integration::ComplianceCCPAIntegrationAbstract {
 protected:
  using ComplianceCCPAIntegrationAbstract::OnPostApply;
  void OnPostApply(bool isAccepted) override;
};

class AppsflyerCompliance final : public Compliance::Integration::ComplianceChainIntegration {
 protected:
  void SetupIntegrations() override;
};

}  // namespace TovelGames::Framework::Services::Analytics
