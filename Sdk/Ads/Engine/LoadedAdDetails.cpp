#include "Sdk/Ads/Engine/LoadedAdDetails.h"

#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Core/JsonUtil/JsonWriter.h"

namespace Qalvi::QADE {

std::optional<LoadedAdDetails> LoadedAdDetails::CreateFromJson(const std::optional<std::string>& json) {
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(json);
  if (!members) return std::nullopt;
  const AdJson::JsonFields fields(*members);
  LoadedAdDetails details;
  fields.Read("SlotName", details.SlotName);
  fields.Read("SlotType", details.SlotType);
  fields.Read("CreativeType", details.CreativeType);
  fields.Read("LineItemId", details.LineItemId);
  fields.Read("CreativeId", details.CreativeId);
  fields.Read("ProviderId", details.ProviderId);
  fields.Read("Network", details.Network);
  fields.Read("AdGroupId", details.AdGroupId);
  fields.Read("AdUnitId", details.AdUnitId);
  fields.Read("Revenue", details.Revenue);
  fields.Read("CurrencyType", details.CurrencyType);
  return details;
}

bool LoadedAdDetails::IsNull() const {
  return !SlotName && !SlotType && !CreativeType && LineItemId == 0 && CreativeId == 0 && !ProviderId && !Network &&
         !AdGroupId && !AdUnitId && Revenue == 0.0 && !CurrencyType;
}

std::string LoadedAdDetails::ToString() const {
  std::string text;
  Core::JsonUtil::JsonWriter writer(text, false);
  writer.ObjectBegin();
  writer.Put("SlotName", SlotName);
  writer.Put("SlotType", SlotType);
  writer.Put("CreativeType", CreativeType);
  writer.Put("LineItemId", LineItemId);
  writer.Put("CreativeId", CreativeId);
  writer.Put("ProviderId", ProviderId);
  writer.Put("Network", Network);
  writer.Put("AdGroupId", AdGroupId);
  writer.Put("AdUnitId", AdUnitId);
  writer.Put("Revenue", Revenue);
  writer.Put("CurrencyType", CurrencyType);
  writer.ObjectEnd();
  return text;
}

}  // namespace Qalvi::QADE
