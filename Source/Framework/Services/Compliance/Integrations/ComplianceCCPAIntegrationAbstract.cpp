/*
 * Turns the stored acceptance into the privacy string: true gives "1YNN", false "1YYN", and no
 * acceptance the not-applicable constant.
 */
#include "Source/Framework/Services/Compliance/Integrations/ComplianceCCPAIntegrationAbstract.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

std::string ComplianceCCPAIntegrationAbstract::GetIABUSPrivacyString() const {
  const auto accepted = IsAccepted();
  return accepted ? GetIABUSPrivacyString(*accepted) : std::string(IABUSPrivacyNotApplicableString);
}

}  // namespace TovelGames::Framework::Services::Compliance::Integration
