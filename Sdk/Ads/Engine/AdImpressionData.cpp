/*
 * Unpacks the impression message in two steps: the outer object is read first, then each of its
 * two members is parsed again as a JSON text of its own. The ToString methods write the same keys
 * that the CreateFromJson methods read, so a renamed key must change in both.
 */
#include "Sdk/Ads/Engine/AdImpressionData.h"

#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Core/JsonUtil/JsonWriter.h"

namespace Qalvi::QADE {

// An empty object "{}" still gives details, with every member none; only a text that is not a JSON
// object gives none. The fields are not converted: a lineItemId sent as the number 12 stays none.
std::optional<AdImpressionDetails> AdImpressionDetails::CreateFromJson(const std::optional<std::string>& json) {
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(json);
  if (!members) return std::nullopt;
  const AdJson::JsonFields fields(*members);
  AdImpressionDetails details;
  fields.Read("impressionId", details.impressionId);
  fields.Read("slotName", details.slotName);
  fields.Read("slotType", details.slotType);
  fields.Read("creativeType", details.creativeType);
  fields.Read("lineItemId", details.lineItemId);
  fields.Read("creativeId", details.creativeId);
  fields.Read("providerId", details.providerId);
  fields.Read("network", details.network);
  fields.Read("attemptDate", details.attemptDate);
  fields.Read("adGroupId", details.adGroupId);
  return details;
}

std::string AdImpressionDetails::ToString() const {
  std::string text;
  Core::JsonUtil::JsonWriter writer(text, false);
  writer.ObjectBegin();
  writer.Put("impressionId", impressionId);
  writer.Put("slotName", slotName);
  writer.Put("slotType", slotType);
  writer.Put("creativeType", creativeType);
  writer.Put("lineItemId", lineItemId);
  writer.Put("creativeId", creativeId);
  writer.Put("providerId", providerId);
  writer.Put("network", network);
  writer.Put("attemptDate", attemptDate);
  writer.Put("adGroupId", adGroupId);
  writer.ObjectEnd();
  return text;
}

std::optional<AdRevenueDetails> AdRevenueDetails::CreateFromJson(const std::optional<std::string>& json) {
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(json);
  if (!members) return std::nullopt;
  const AdJson::JsonFields fields(*members);
  AdRevenueDetails details;
  // A whole number is accepted as well, so 2 reads as 2.0; a missing or non-numeric revenue leaves
  // 0.0.
  fields.Read("revenue", details.revenue);
  fields.Read("currencyType", details.currencyType);
  return details;
}

std::string AdRevenueDetails::ToString() const {
  std::string text;
  Core::JsonUtil::JsonWriter writer(text, false);
  writer.ObjectBegin();
  writer.Put("revenue", revenue);
  writer.Put("currencyType", currencyType);
  writer.ObjectEnd();
  return text;
}

AdImpressionData::AdImpressionData(std::string_view text) {
  const Core::Util::LooseMapPtr message = AdJson::ReadObject(text);
  // Both keys must be present before anything is read, so a message with just one of them leaves
  // both parts none.
  if (!message || IsImpressionDataNull(*message)) return;
  // Each member's value is itself a JSON text; a member that is not a text (null among them) reads as none.
  const auto memberText = [&message](std::string_view key) -> std::optional<std::string> {
    // Find's result is used without a null test; the check above has already made sure that both
    // keys exist.
    const auto* text = message->Find(std::string(key))->As<std::string>();
    return text ? std::optional<std::string>(*text) : std::nullopt;
  };
  // The parts are parsed independently, so a malformed one becomes none while the other is kept.
  impressionDetails = AdImpressionDetails::CreateFromJson(memberText(ImpressionDetailsKey));
  revenueDetails = AdRevenueDetails::CreateFromJson(memberText(RevenueDetailsKey));
}

// Looks at the keys alone: a member that is present with a null value does not count as lacking.
bool AdImpressionData::IsImpressionDataNull(const Core::Util::LooseMap& map) {
  return !map.Contains(std::string(ImpressionDetailsKey)) || !map.Contains(std::string(RevenueDetailsKey));
}

}  // namespace Qalvi::QADE
