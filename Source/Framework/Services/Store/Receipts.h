#pragma once
// The records a platform purchase receipt is read into. On Google Play the receipt's payload is JSON
// text again, and so is the purchase data inside it.

#include <optional>
#include <string>

#include "Base/OrderedMap.h"
#include "Source/Framework/Core/Infra/SerializableBaseObject.h"
#include "Source/Framework/Services/Store/StoreProduct.h"

namespace TovelGames::Framework::Services::Store {

// The records fill their members from JSON members of the same name in any letter case.
class AndroidReceiptJsonObject final : public Core::Infra::SerializableBaseObject {
 public:
  std::optional<std::string> purchaseToken;
  std::optional<std::string> orderId;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class AndroidReceiptPayloadObject final : public Core::Infra::SerializableBaseObject {
 public:
  std::optional<std::string> Json;
  std::optional<std::string> Signature;
  std::optional<AndroidReceiptJsonObject> jsonObject;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

class ReceiptObject final : public Core::Infra::SerializableBaseObject {
 public:
  std::optional<std::string> Store;
  std::optional<std::string> TransactionId;
  std::optional<std::string> Payload;
  std::optional<AndroidReceiptPayloadObject> androidReceipt;
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

// None when the text is not a JSON object or does not fill the record.
std::optional<ReceiptObject> ParseReceiptObject(const std::string& storeReceiptData);

// {"receipt": purchase token, "signature": signature} of the product's receipt; empty when it has none.
using ReceiptFields = sys::OrderedMap<std::string, std::string>;
ReceiptFields ReceiptFieldsOf(const StoreProduct& product);

// What names a platform transaction unchanged each time the platform delivers it: the order id; for a
// receipt that gives none, its purchase token, else "receipt:" and the digest of the whole receipt
// text; empty for a product with no receipt at all.
std::string DeliveryIdOf(const StoreProduct& product);

}  // namespace TovelGames::Framework::Services::Store
