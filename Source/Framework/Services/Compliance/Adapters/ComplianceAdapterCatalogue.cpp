#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterCatalogue.h"

namespace TovelGames::Framework::Services::Compliance {

// No regime adapter is built into this app yet; each joins here in its place: ULM, terms of service,
// UK age gate ("UKAADCDisabled"), GDPR ("GDPRDisabled"), CCPA ("CCPADisabled"), privacy settings (with
// the delete-data callback), notices (with the localisation).
std::vector<ComplianceAdapterRegistration> ComplianceAdapterCatalogue::BuiltIn(
    const ComplianceServiceConsts::DeleteDataFromDevice&, const std::shared_ptr<ILocalization>&) {
  return {};
}

}  // namespace TovelGames::Framework::Services::Compliance
