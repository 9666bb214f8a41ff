#pragma once
// The store's product values: what the store is started with and what the platform reports.

#include <cstdint>
#include <string>

#include "Base/Decimal.h"

namespace TovelGames::Framework::Services::Store {

enum class StoreProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

const char* NameOf(StoreProductType type);

struct StoreProductDefinition {
  // All three ids the same.
  StoreProductDefinition(std::string productId, StoreProductType type)
      : ProductId(productId), Type(type), AppleProductId(productId), GoogleProductId(std::move(productId)) {}
  StoreProductDefinition(std::string productId, StoreProductType type, std::string appleProductId,
                         std::string googleProductId)
      : ProductId(std::move(productId)),
        Type(type),
        AppleProductId(std::move(appleProductId)),
        GoogleProductId(std::move(googleProductId)) {}

  std::string ProductId;
  StoreProductType Type;
  std::string AppleProductId;
  // Also the product's store-specific id.
  std::string GoogleProductId;
};

struct StoreProduct {
  StoreProduct(StoreProductDefinition definition, bool enabled, bool availableToPurchase,
               std::string localizedPriceString, std::string localizedTitle, std::string localizedDescription,
               std::string isoCurrencyCode, sys::Decimal localizedPrice)
      : Definition(std::move(definition)),
        Enabled(enabled),
        AvailableToPurchase(availableToPurchase),
        LocalizedPriceString(std::move(localizedPriceString)),
        LocalizedTitle(std::move(localizedTitle)),
        LocalizedDescription(std::move(localizedDescription)),
        IsoCurrencyCode(std::move(isoCurrencyCode)),
        LocalizedPrice(localizedPrice) {}
  // Not enabled, not available, no texts, price zero.
  explicit StoreProduct(StoreProductDefinition definition) : Definition(std::move(definition)) {}
  // The empty product of an id, which lookups answer when they find nothing.
  explicit StoreProduct(const std::string& productId)
      : StoreProduct(StoreProductDefinition(productId, StoreProductType::Consumable)) {}

  const std::string& ProductId() const { return Definition.ProductId; }
  bool HasReceipt() const { return !Receipt.empty(); }

  StoreProductDefinition Definition;
  bool Enabled = false;
  bool AvailableToPurchase = false;
  std::string LocalizedPriceString;
  std::string LocalizedTitle;
  std::string LocalizedDescription;
  std::string IsoCurrencyCode;
  sys::Decimal LocalizedPrice;
  std::string TransactionId;
  std::string Receipt;
};

}  // namespace TovelGames::Framework::Services::Store
