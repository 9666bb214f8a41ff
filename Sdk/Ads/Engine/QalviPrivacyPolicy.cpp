/*
 * Parses a JSON text into a policy by reading its members one by one over the defaults of a fresh
 * record.
 */
#include "Sdk/Ads/Engine/QalviPrivacyPolicy.h"

#include "Sdk/Ads/Engine/AdJson.h"

namespace Qalvi::QADE {

std::optional<QalviPrivacyPolicy> QalviPrivacyPolicy::CreateFromJson(const std::optional<std::string>& json) {
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(json);
  // An empty object passes this check and gives a policy with its defaults.
  if (!members) return std::nullopt;
  const AdJson::JsonFields fields(*members);
  QalviPrivacyPolicy policy;
  fields.Read("gdprConsent", policy.gdprConsent_);
  fields.Read("isSubjectToGDPR", policy.isSubjectToGDPR_);
  fields.Read("ccpaConsent", policy.ccpaConsent_);
  fields.Read("timestamp", policy.timestamp_);
  return policy;
}

}  // namespace Qalvi::QADE
