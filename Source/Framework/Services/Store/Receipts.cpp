/*
 * Unpacks a receipt text layer by layer: the receipt object, the payload text inside it, and the
 * purchase data text inside that. Each layer that cannot be read ends the descent and leaves the
 * deeper records absent. ReceiptFieldsOf and DeliveryIdOf build on this parse to get the values
 * that identify a purchase.
 */
#include "Source/Framework/Services/Store/Receipts.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Base/Exception.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"

namespace TovelGames::Framework::Services::Store {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: tolower is undefined for a negative char, which bytes above 127 can
           // be.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The member's text, matched by name in any letter case; a null or missing member leaves it absent.
void ReadText(const nlohmann::ordered_json& json, std::string_view name, std::optional<std::string>& field) {
  if (!json.is_object()) throw sys::FormatException("A receipt record is a JSON object.");
  for (const auto& [key, value] : json.items()) {
    // A null does not end the search, so a later member whose name differs only in case can still
    // fill the field.
    if (!EqualsIgnoringCase(key, name) || value.is_null()) continue;
    field = value.get<std::string>();
    return;
  }
}

}  // namespace

void AndroidReceiptJsonObject::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadText(json, "purchaseToken", purchaseToken);
  ReadText(json, "orderId", orderId);
}

void AndroidReceiptPayloadObject::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadText(json, "Json", Json);
  ReadText(json, "Signature", Signature);
}

void ReceiptObject::ReadJsonMembers(const nlohmann::ordered_json& json) {
  ReadText(json, "Store", Store);
  ReadText(json, "TransactionId", TransactionId);
  ReadText(json, "Payload", Payload);
}

std::optional<ReceiptObject> ParseReceiptObject(const std::string& storeReceiptData) {
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
  // ends in nullopt below.
  const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(storeReceiptData, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  ReceiptObject receipt;
  // An object without "Payload" is taken as the payload itself, so a bare {"Json": ...,
  // "Signature": ...} is read like a wrapped one. This test is exact about letter case, unlike
  // ReadText.
  if (!parsed.contains("Payload")) {
    receipt.Payload = storeReceiptData;
  } else if (!receipt.PopulateFromJson(storeReceiptData)) {
    return std::nullopt;
  }
  AndroidReceiptPayloadObject payload;
  // A payload that does not fill the Android record is no failure: the receipt is returned with
  // androidReceipt absent, so callers must test each level.
  if (!receipt.Payload || !payload.PopulateFromJson(*receipt.Payload)) return receipt;
  receipt.androidReceipt = std::move(payload);
  if (!receipt.androidReceipt->Json) return receipt;
  AndroidReceiptJsonObject purchaseData;
  if (purchaseData.PopulateFromJson(*receipt.androidReceipt->Json)) receipt.androidReceipt->jsonObject = std::move(purchaseData);
  return receipt;
}

ReceiptFields ReceiptFieldsOf(const StoreProduct& product) {
  ReceiptFields fields;
  const std::optional<ReceiptObject> receipt = ParseReceiptObject(product.Receipt);
  if (!receipt) return fields;
  std::string token;
  std::string signature;
  if (const auto& android = receipt->androidReceipt) {
    if (android->jsonObject) token = android->jsonObject->purchaseToken.value_or("");
    signature = android->Signature.value_or("");
  }
  // Once the receipt parses, both keys are present even if their texts are empty; the map is empty
  // only when parsing gave nothing.
  fields.Add("receipt", std::move(token));
  fields.Add("signature", std::move(signature));
  return fields;
}

// PurchaseHandlerService compares this id with ids saved in earlier runs, so changing the order of
// the choices or the prefix would make transactions granted before look new.
std::string DeliveryIdOf(const StoreProduct& product) {
  if (!product.TransactionId.empty()) return product.TransactionId;
  if (!product.HasReceipt()) return {};
  if (const std::optional<ReceiptObject> receipt = ParseReceiptObject(product.Receipt)) {
    const auto& android = receipt->androidReceipt;
    if (android && android->jsonObject && android->jsonObject->purchaseToken &&
        !android->jsonObject->purchaseToken->empty()) {
      return *android->jsonObject->purchaseToken;
    }
  }
  return "receipt:" + Core::Crypto::CryptoExtensions::ToMD5(product.Receipt);
}

}  // namespace TovelGames::Framework::Services::Store
