/*
 * Gives the derived credit kinds one shared parse of the claim, payload and signature texts; the
 * quoted keys are the JSON's own names, so they must stay put when a member is renamed.
 */
#include "Sdk/Ads/Engine/Credit.h"

namespace Qalvi::QADE {

void Credit::ReadFields(const AdJson::JsonFields& fields) {
  fields.Read("impressionId", impressionId);
  fields.Read("providerPayload", providerPayload);
  fields.Read("providerPayloadSignature", providerPayloadSignature);
  fields.Read("rewardClaim", rewardClaim);
  fields.Read("rewardClaimSignature", rewardClaimSignature);
  fields.Read("slotName", slotName);
  fields.Read("surfaceName", surfaceName);
}

}  // namespace Qalvi::QADE
