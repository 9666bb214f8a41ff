/*
 * Converts the pending purchase record to and from JSON, and copies a store product into the flat
 * form that is stored. PurchaseHandlerService reaches these functions through its serialize and
 * deserialize calls. Reading is lenient about missing members but throws on a value of the wrong
 * shape, which its Load catches.
 */
#include "Source/Framework/Services/Store/PurchaseInfo.h"

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Store {

namespace {

// Missing and null both read as empty text; a value of another type, such as a number, throws from
// get.
std::string TextOf(const nlohmann::ordered_json& json, const char* name) {
  const auto found = json.find(name);
  return found == json.end() || found->is_null() ? std::string() : found->get<std::string>();
}

}  // namespace

PurchaseInfo::PurchaseInfo(const StoreProduct& product)
    : ProductId(product.ProductId()),
      StoreProductType(product.Definition.Type),
      LocalizedPriceString(product.LocalizedPriceString),
      LocalizedTitle(product.LocalizedTitle),
      LocalizedDescription(product.LocalizedDescription),
      IsoCurrencyCode(product.IsoCurrencyCode),
      LocalizedPrice(product.LocalizedPrice),
      TransactionId(product.TransactionId),
      Receipt(product.Receipt) {}

// These names are the stored format and must match those in from_json: after a rename, texts saved
// earlier would read back as empty.
void to_json(nlohmann::ordered_json& json, const PurchaseInfo& info) {
  json = nlohmann::ordered_json::object();
  json["ProductId"] = info.ProductId;
  json["StoreProductType"] = static_cast<std::int32_t>(info.StoreProductType);
  json["LocalizedPriceString"] = info.LocalizedPriceString;
  json["LocalizedTitle"] = info.LocalizedTitle;
  json["LocalizedDescription"] = info.LocalizedDescription;
  json["IsoCurrencyCode"] = info.IsoCurrencyCode;
  // The decimal passes through a double here and back through FromDouble on reading.
  json["LocalizedPrice"] = info.LocalizedPrice.ToDouble();
  json["TransactionId"] = info.TransactionId;
  json["Receipt"] = info.Receipt;
}

void from_json(const nlohmann::ordered_json& json, PurchaseInfo& info) {
  if (!json.is_object()) throw sys::FormatException("A purchase record is a JSON object.");
  info.ProductId = TextOf(json, "ProductId");
  info.StoreProductType = static_cast<Store::StoreProductType>(json.value("StoreProductType", 0));
  info.LocalizedPriceString = TextOf(json, "LocalizedPriceString");
  info.LocalizedTitle = TextOf(json, "LocalizedTitle");
  info.LocalizedDescription = TextOf(json, "LocalizedDescription");
  info.IsoCurrencyCode = TextOf(json, "IsoCurrencyCode");
  const auto price = json.find("LocalizedPrice");
  // An absent or null price becomes a default Decimal, so the rest of the record still loads.
  info.LocalizedPrice = price == json.end() || price->is_null() ? sys::Decimal() : sys::Decimal::FromDouble(price->get<double>());
  info.TransactionId = TextOf(json, "TransactionId");
  info.Receipt = TextOf(json, "Receipt");
}

void to_json(nlohmann::ordered_json& json, const PurchaseDataRoot& root) {
  json = nlohmann::ordered_json::object();
  // An absent list is written as null and an empty one as [], and from_json keeps that difference.
  json["purchaseInfoList"] = root.purchaseInfoList ? nlohmann::ordered_json(*root.purchaseInfoList) : nullptr;
}

void from_json(const nlohmann::ordered_json& json, PurchaseDataRoot& root) {
  if (!json.is_object()) throw sys::FormatException("A purchase record root is a JSON object.");
  const auto list = json.find("purchaseInfoList");
  if (list == json.end() || list->is_null()) {
    root.purchaseInfoList.reset();
  } else {
    // One record that throws makes the whole list throw; there is no skipping of single records.
    root.purchaseInfoList = list->get<std::vector<PurchaseInfo>>();
  }
}

}  // namespace TovelGames::Framework::Services::Store
