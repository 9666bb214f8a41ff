#pragma once
// The CCPA consent as an integration, with the IAB US Privacy string of its outcome.

#include <string>
#include <string_view>

#include "Source/Framework/Services/Compliance/Adapters/ICCPAAdapter.h"
#include "Source/Framework/Services/Compliance/Integrations/ComplianceConsentIntegrationAbstract.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

class IComplianceCCPAIntegration {
 public:
  static constexpr std::string_view IABUSPrivacyNotApplicableString = "1---";

  virtual ~IComplianceCCPAIntegration() = default;
  // "1---" until a result with an acceptance is applied.
  virtual std::string GetIABUSPrivacyString() const = 0;
};

class ComplianceCCPAIntegrationAbstract : public ComplianceConsentIntegrationAbstract<Adapter::ICCPAAdapter>,
                                          public IComplianceCCPAIntegration {
 public:
  std::string GetIABUSPrivacyString() const override;
  // Notice given; opted out of the sale unless accepted.
  static std::string GetIABUSPrivacyString(bool isAccepted) { return isAccepted ? "1YNN" : "1YYN"; }
};

}  // namespace TovelGames::Framework::Services::Compliance::Integration
