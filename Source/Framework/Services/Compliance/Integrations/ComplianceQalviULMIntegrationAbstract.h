#pragma once
// The parent company's consent state from the ULM user-acquisition configuration: a GDPR user is not
// accepted, any other player is, and a missing configuration counts as failed and not accepted. With
// the consent-management platform switched off in the configuration nothing is applied.

#include <cstdint>

#include "Base/Object.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceULMIntegrationAbstract.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

enum class QalviConsentState : std::int32_t { ConfigFailed = 0, GDPRUser = 1, NoGDPRUser = 2 };

class ComplianceQalviULMIntegrationAbstract : public ComplianceULMIntegrationAbstract {
 public:
  // The applied state a wrapper gets in OnPostApply(const sys::Object&); anything else is ConfigFailed,
  // logged as an error.
  QalviConsentState ConvertToQalviConsentState(const sys::Object& state) const;
  void DumpQalviConsentState(const sys::Object& state) const { ConvertToQalviConsentState(state); }

 protected:
  void Apply() override;
};

}  // namespace TovelGames::Framework::Services::Compliance::Integration
