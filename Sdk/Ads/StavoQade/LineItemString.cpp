/*
 * Streams a line item through one JsonWriter into a single string: the outer object, then a
 * creatives array, then one object per content. Each helper opens and closes its own object, so it
 * must be called where the writer stands inside an open array. The order of the Put calls is the
 * order of the keys.
 */
#include "Sdk/Ads/StavoQade/LineItemString.h"

#include "Sdk/Ads/StavoQade/LineItem.h"
#include "Sdk/Ads/StavoQade/ReportFields.h"
#include "Sdk/Core/JsonUtil/JsonWriter.h"

namespace Qalvi::QADE {

namespace {

using Core::JsonUtil::JsonWriter;

template <class E>
std::string NameOf(E value, NameCase nameCase = NameCase::AsDeclared) {
  return ReportFields::InCase(sys::EnumNames<E>::Name(value), nameCase);
}

// Opacity is scaled on the way out: 0.5 is written as 50.
void WriteContent(JsonWriter& writer, const AdContent& content) {
  writer.ObjectBegin();
  writer.Put("id", content.Id);
  writer.Put("subtype", content.SubType);
  writer.Put("payload", content.Payload);
  writer.Put("payloadType", NameOf(content.PayloadDataType));
  writer.Put("payloadBaseUrl", content.PayloadBaseUrl);
  writer.Put("bitrate", content.Bitrate);
  writer.Put("text", content.OfferText);
  writer.Put("subtext", content.OfferSubText);
  writer.Put("videoProgressType", NameOf(content.VideoProgressType));
  writer.Put("vendorIntegrationCode", content.Vic);
  writer.Put("thirdPartyUserId", content.ThirdPartyUserId);
  // The helper takes the opacity as a percentage.
  writer.Put("opacity", content.Opacity * 100.0F);
  writer.Put("height", content.Height);
  writer.Put("width", content.Width);
  writer.Put("sizeType", content.SizeType);
  writer.Put("class", NameOf(content.ContentClass, NameCase::Lower));
  writer.ObjectEnd();
}

// The creative has no type of its own, so its object is gathered from the line item's flat fields.
// Without contents the array is still written, as an empty one.
void WriteCreative(JsonWriter& writer, const LineItem& lineItem) {
  writer.ObjectBegin();
  writer.Put("id", lineItem.CreativeId);
  writer.Put("type", NameOf(lineItem.CreativeType, NameCase::Upper));
  writer.Put("redirect", lineItem.RedirectUrl);
  writer.Put("closeAdOnClickthrough", lineItem.CloseAdOnClickthrough);
  writer.ObjectKey("contents");
  writer.ArrayBegin();
  for (const AdContent& content : lineItem.AdContents) WriteContent(writer, content);
  writer.ArrayEnd();
  writer.ObjectEnd();
}

}  // namespace

// Takes the name for "type" as declared, so a Rewarded slot gives "Rewarded", while the creative's
// type passes through Upper, so Cmp gives "CMP".
std::optional<std::string> BuildLineItemString(const LineItem* lineItem) {
  if (lineItem == nullptr) return std::nullopt;
  std::string json;
  JsonWriter writer(json, false);
  writer.ObjectBegin();
  writer.Put("requestId", lineItem->RequestId);
  writer.Put("name", lineItem->AdSlotName);
  writer.Put("type", NameOf(lineItem->Type));
  writer.Put("clickThroughEnabled", lineItem->ClickThroughEnabled);
  writer.Put("id", lineItem->LineItemId);
  writer.Put("impressionId", lineItem->ImpressionId);
  writer.Put("priority", lineItem->Priority);
  writer.Put("cpm", lineItem->CPM);
  writer.ObjectKey("creatives");
  writer.ArrayBegin();
  WriteCreative(writer, *lineItem);
  writer.ArrayEnd();
  writer.ObjectEnd();
  // Complete only now that the outer object is closed, as the writer fills this string piece by
  // piece.
  return json;
}

}  // namespace Qalvi::QADE
