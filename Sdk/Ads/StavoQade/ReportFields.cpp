/*
 * Fills one shared field map through chained calls that return the builder itself. Single-value
 * calls set their key outright, whereas the line-item and slot groups fill only missing keys, so
 * the order of calls decides which value stays. Map gives access to the same map, so later calls
 * still change what was taken earlier.
 */
#include "Sdk/Ads/StavoQade/ReportFields.h"

#include "Sdk/Ads/StavoQade/AdSlot.h"
#include "Sdk/Ads/StavoQade/ReportEvent.h"

namespace Qalvi::QADE {
namespace {

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

}  // namespace

std::string ReportFields::InCase(std::string_view name, NameCase nameCase) {
  std::string text(name);
  if (nameCase == NameCase::AsDeclared) return text;
  for (char& c : text) {
    const auto letter = static_cast<unsigned char>(c);
    c = static_cast<char>(nameCase == NameCase::Upper ? std::toupper(letter) : std::tolower(letter));
  }
  return text;
}

// An absent text still puts its key in the event, with a null value; the group calls leave such
// keys out.
ReportFields& ReportFields::Text(const std::string& key, const std::optional<std::string>& value) {
  fields->Set(key, value ? sys::Object(*value) : sys::Object());
  return *this;
}

ReportFields& ReportFields::Int(const std::string& key, std::int32_t value) {
  fields->Set(key, sys::Object(value));
  return *this;
}

ReportFields& ReportFields::Long(const std::string& key, std::int64_t value) {
  fields->Set(key, sys::Object(value));
  return *this;
}

ReportFields& ReportFields::Double(const std::string& key, double value) {
  fields->Set(key, sys::Object(value));
  return *this;
}

ReportFields& ReportFields::Bool(const std::string& key, bool value) {
  fields->Set(key, sys::Object(value));
  return *this;
}

ReportFields& ReportFields::LineItemFields(const LineItem* lineItem, bool includeCreativeSpecifics) {
  ReportEvent::AddLineItemFieldsToEvent(fields.get(), lineItem, includeCreativeSpecifics);
  return *this;
}

ReportFields& ReportFields::SlotResult(const AdSlot* adSlot, bool includeCreativeSpecifics) {
  if (adSlot == nullptr) return *this;
  // The ad's line item goes first, so its "adSlotName" and "requestId" win; the slot's own values
  // below serve where there is no ad or it lacks them.
  LineItemFields(adSlot->Ad.get(), includeCreativeSpecifics);
  const auto addMissing = [this](const std::string& key, const std::optional<std::string>& value) {
    if (!IsEmpty(value)) fields->TryAdd(key, sys::Object(*value));
  };
  addMissing("adSlotName", adSlot->AdSlotName);
  addMissing("message", adSlot->ErrorMessage);
  addMissing("requestId", adSlot->RequestId);
  return *this;
}

ReportFields& ReportFields::HeliumLineItem(const std::optional<std::string>& networkLineItemId,
                                           const std::optional<std::string>& networkLineItemName,
                                           const std::optional<std::string>& networkType) {
  std::string id = networkLineItemId.value_or("");
  // With no line-item id, "abc:video" gives "abc". A type without a colon is taken whole, and
  // ":video" leaves the id empty, so nothing is added.
  if (id.empty() && !IsEmpty(networkType)) id = networkType->substr(0, networkType->find(':'));
  if (id.empty()) return *this;
  const std::string name = IsEmpty(networkLineItemName) ? std::string("bidding") : *networkLineItemName;
  // With id "42" and no name the value is "42:bidding". Add raises on an existing key, so call
  // this once per map.
  fields->Add("lineItemIdAndName", sys::Object(id + ":" + name));
  return *this;
}

}  // namespace Qalvi::QADE
