/*
 * Holds the purchases awaiting a commit and the JSON functions that let them be stored as text.
 * The root wraps the list so that PurchaseHandlerService can save, load and reset it as one value.
 */
#pragma once
// The durable record of completed purchases the game has not yet handled.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Decimal.h"
#include "Source/Framework/Services/Store/StoreProduct.h"

namespace TovelGames::Framework::Services::Store {

struct PurchaseInfo {
  // Needed for reading: the JSON library creates an empty record first and then fills it through
  // from_json.
  PurchaseInfo() = default;
  explicit PurchaseInfo(const StoreProduct& product);

  std::string ProductId;
  // The type is written with its namespace because the member has the same name.
  Store::StoreProductType StoreProductType = Store::StoreProductType::Consumable;
  std::string LocalizedPriceString;
  std::string LocalizedTitle;
  std::string LocalizedDescription;
  std::string IsoCurrencyCode;
  sys::Decimal LocalizedPrice;
  std::string TransactionId;
  std::string Receipt;
};

struct PurchaseDataRoot {
  std::optional<std::vector<PurchaseInfo>> purchaseInfoList;
  // Exactly when the list exists and is not empty.
  bool IsUnhandled() const { return purchaseInfoList && !purchaseInfoList->empty(); }
};

// The JSON library finds these by argument lookup, so they must stay in the namespace of the two
// structs.
void to_json(nlohmann::ordered_json& json, const PurchaseInfo& info);
void from_json(const nlohmann::ordered_json& json, PurchaseInfo& info);
void to_json(nlohmann::ordered_json& json, const PurchaseDataRoot& root);
void from_json(const nlohmann::ordered_json& json, PurchaseDataRoot& root);

}  // namespace TovelGames::Framework::Services::Store
