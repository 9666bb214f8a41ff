/*
 * Copies the engine's impression details into a payload of the service's own and renders that
 * payload as one line of text.
 */
#include "Source/Framework/Services/Advertising/QADE/AdImpressionPayload.h"

namespace TovelGames::Framework::Services::Advertising::QADE {

std::shared_ptr<const AdImpressionPayload> AdImpressionPayload::FromQADE(
    const std::optional<::Qalvi::QADE::AdImpressionDetails>& details) {
  // Missing details give a null pointer, not an empty payload, so a caller has to test the result
  // before reading it.
  if (!details) return nullptr;
  // Filled through a non-const pointer but returned as a pointer to const, so holders can read the
  // shared payload and not change it.
  auto payload = std::make_shared<AdImpressionPayload>();
  payload->ImpressionId = details->impressionId;
  payload->SlotName = details->slotName;
  payload->SlotType = details->slotType;
  payload->CreativeType = details->creativeType;
  payload->LineItemId = details->lineItemId;
  payload->CreativeId = details->creativeId;
  payload->ProviderId = details->providerId;
  payload->Network = details->network;
  payload->AttemptDate = details->attemptDate;
  payload->AdGroupId = details->adGroupId;
  return payload;
}

std::string AdImpressionPayload::ToString() const {
  // An absent field and an empty one print alike: without a slot name the text has "SlotName=,
  // SlotType=".
  const auto text = [](const std::optional<std::string>& value) { return value.value_or(""); };
  return "AdImpressionPayload(ImpressionId=" + text(ImpressionId) + ", SlotName=" + text(SlotName) +
         ", SlotType=" + text(SlotType) + ", CreativeType=" + text(CreativeType) + ", LineItemId=" + text(LineItemId) +
         ", CreativeId=" + text(CreativeId) + ", ProviderId=" + text(ProviderId) + ", Network=" + text(Network) +
         ", AttemptDate=" + text(AttemptDate) + ", AdGroupId=" + text(AdGroupId) + ")";
}

}  // namespace TovelGames::Framework::Services::Advertising::QADE
