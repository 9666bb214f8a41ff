/*
 * Builds the GDPR country list anew on each call.
 */
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Compliance {

std::vector<std::string> ComplianceServiceConsts::GDPR::EEACountries() {
  // The United Kingdom appears as both "GB" and "UK", so either code matches.
  return {"BE", "BG", "CZ", "DK", "DE", "EE", "IE", "GR", "ES", "FR", "HR", "IT", "CY", "LV", "LT", "LU", "HU",
          "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE", "GB", "UK", "IS", "LI", "NO", "CH"};
}

}  // namespace TovelGames::Framework::Services::Compliance
