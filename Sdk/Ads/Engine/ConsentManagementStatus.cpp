/*
 * Builds the per-network consents from the SDK's answers or from one given value, keyed by the
 * mapped network name and not by template id.
 */
#include "Sdk/Ads/Engine/ConsentManagementStatus.h"

#include "Engine/Consent/Usercentrics.h"

namespace Qalvi::QADE {

ConsentManagementStatus ConsentManagementStatus::FromSdk(const Mappings* mappings) {
  const auto sdk = stavo::Usercentrics::Instance();
  std::optional<std::vector<stavo::UsercentricsServiceConsent>> consents;
  // Before initialisation the list stays none, which FromConsents turns into an empty status.
  if (sdk && sdk->IsInitialized()) consents = sdk->GetConsents();
  return FromConsents(consents, mappings);
}

ConsentManagementStatus ConsentManagementStatus::FromConsents(
    const std::optional<std::vector<stavo::UsercentricsServiceConsent>>& consents, const Mappings* mappings) {
  ConsentManagementStatus status;
  if (!consents || !mappings) return status;
  for (const auto& consent : *consents) {
    // Templates without a mapping are skipped. With t1 and t2 both mapped to NetA, consents of
    // true then false leave NetA at false.
    if (const std::string* network = mappings->Find(consent.templateId)) status.Consents.Set(*network, consent.status);
  }
  return status;
}

ConsentManagementStatus ConsentManagementStatus::FromValue(bool consent, const Mappings* mappings) {
  ConsentManagementStatus status;
  if (!mappings) return status;
  for (const auto& [templateId, network] : *mappings) status.Consents.Set(network, consent);
  return status;
}

}  // namespace Qalvi::QADE
