#pragma once
// The game's product: a catalogue entry, or the catalogue entry with the store's price texts.

#include <cstdint>
#include <string>

#include "Base/Decimal.h"
#include "Source/Framework/Services/Store/StoreProduct.h"

namespace TovelGames::Framework::Services::Store {

struct Product {
  // Catalogue form: the price text is the price written as decimal text.
  Product(std::string id, std::int32_t type, float price, std::string currencyText, std::int32_t reward,
          bool isConsumable, sys::Decimal defaultPrice);
  // Store form: the store's id, price text and currency over the catalogue product's other facts.
  Product(const StoreProduct& storeProduct, const Product& catalogueProduct);

  // Compares the price texts as numbers; text that is no number counts as 0.
  int CompareTo(const Product& other) const;
  // 1: no product sorts first.
  static int CompareTo(const Product& self, const Product* other) { return other == nullptr ? 1 : self.CompareTo(*other); }

  std::int32_t type = 0;
  std::string id;
  std::int32_t reward = 0;
  float price = 0;
  std::string priceText;
  std::string currencyText;
  bool isConsumable = false;
  sys::Decimal defaultPrice;
};

}  // namespace TovelGames::Framework::Services::Store
