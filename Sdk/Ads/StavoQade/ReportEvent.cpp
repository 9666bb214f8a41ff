/*
 * Turns an event's type, extra fields and line item into one JSON text when the record is made.
 * Line-item fields only fill gaps in the caller's map, while the timestamp and type must be new to
 * it. From then on the text is the record's content, and ToDictionary parses it back on demand.
 */
#include "Sdk/Ads/StavoQade/ReportEvent.h"

#include <cctype>
#include <utility>

#include "Base/DateTime.h"
#include "Base/TextForm.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/StavoQade/LineItem.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {
namespace {

std::string InCase(std::string_view name, bool upper) {
  std::string text(name);
  // The cast matters because toupper and tolower are undefined for negative char values.
  for (char& c : text) c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void AddText(Core::Util::LooseMap& fields, const std::string& key, const std::optional<std::string>& value) {
  if (value && !value->empty()) fields.TryAdd(key, sys::Object(*value));
}

void AddId(Core::Util::LooseMap& fields, const std::string& key, std::int32_t value) {
  if (value != 0) fields.TryAdd(key, sys::Object(value));
}

}  // namespace

ReportEvent::ReportEvent(const std::string& type, Core::Util::LooseMapPtr customFields, const LineItem* lineItem) {
  // The caller's own map is extended, so one reused for a second event already holds "timestamp"
  // and makes the constructor raise.
  if (!customFields) customFields = std::make_shared<Core::Util::LooseMap>();
  AddLineItemFieldsToEvent(customFields.get(), lineItem, true);
  customFields->Add("timestamp", sys::Object(sys::DateTime::UtcNow().ToUnixMilliseconds()));
  customFields->Add("type", sys::Object(type));
  CustomFields = Core::JsonUtil::PlainJson::Serialize(sys::Object(customFields), false);
}

// Parses the text afresh on each call, so changes to the returned map don't reach the event.
Core::Util::LooseMapPtr ReportEvent::ToDictionary() const { return AdJson::ReadObject(std::string_view(CustomFields)); }

void ReportEvent::AddLineItemFieldsToEvent(Core::Util::LooseMap* customFields, const LineItem* lineItem,
                                           bool includeCreativeSpecifics) {
  // Without a line item nothing is added, not even "adSlotType".
  if (customFields == nullptr || lineItem == nullptr) return;
  Core::Util::LooseMap& fields = *customFields;
  AddText(fields, "adSlotName", lineItem->AdSlotName);
  AddText(fields, "impressionId", lineItem->ImpressionId);
  AddText(fields, "requestId", lineItem->RequestId);
  if (includeCreativeSpecifics) {
    AddText(fields, "providerId", lineItem->ProviderId);
    AddText(fields, "activityId", lineItem->IncentivizedActivityId);
    AddId(fields, "creativeId", lineItem->CreativeId);
    fields.TryAdd("creativeType", sys::Object(InCase(sys::EnumNames<LineItem::AdCreativeType>::Name(lineItem->CreativeType), true)));
    AddId(fields, "lineItemId", lineItem->LineItemId);
  }
  fields.TryAdd("adSlotType", sys::Object(InCase(sys::EnumNames<LineItem::AdSlotType>::Name(lineItem->Type), false)));
}

}  // namespace Qalvi::QADE
