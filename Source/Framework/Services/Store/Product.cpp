/*
 * Builds a product either from catalogue values alone or by laying a store product's id, price
 * text and currency over a catalogue product, and orders products by price.
 */
#include "Source/Framework/Services/Store/Product.h"

#include <utility>

#include "Base/Invariant.h"

namespace TovelGames::Framework::Services::Store {

Product::Product(std::string id, std::int32_t type, float price, std::string currencyText, std::int32_t reward,
                 bool isConsumable, sys::Decimal defaultPrice)
    : type(type),
      id(std::move(id)),
      reward(reward),
      price(price),
      priceText(sys::ToInvariantString(price)),
      currencyText(std::move(currencyText)),
      isConsumable(isConsumable),
      defaultPrice(defaultPrice) {}

// The number in price stays the catalogue's while priceText becomes the store's, so the two may
// differ from here on.
Product::Product(const StoreProduct& storeProduct, const Product& catalogueProduct)
    : type(catalogueProduct.type),
      id(storeProduct.ProductId()),
      reward(catalogueProduct.reward),
      price(catalogueProduct.price),
      priceText(storeProduct.LocalizedPriceString),
      currencyText(storeProduct.IsoCurrencyCode),
      isConsumable(catalogueProduct.isConsumable),
      defaultPrice(catalogueProduct.defaultPrice) {}

// "4.99" against "10.00" gives -1, since 4.99 is less than 10; comparing the texts letter by
// letter would put "10.00" first.
int Product::CompareTo(const Product& other) const {
  const float mine = sys::ParseFloat(priceText).value_or(0.0F);
  const float theirs = sys::ParseFloat(other.priceText).value_or(0.0F);
  return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

}  // namespace TovelGames::Framework::Services::Store
