/*
 * Names product types, for instance for the productType field of revenue events; a value outside
 * the enum gives "Unknown".
 */
#include "Source/Framework/Services/Store/StoreProduct.h"

namespace TovelGames::Framework::Services::Store {

const char* NameOf(StoreProductType type) {
  switch (type) {
    case StoreProductType::Consumable: return "Consumable";
    case StoreProductType::NonConsumable: return "NonConsumable";
    case StoreProductType::Subscription: return "Subscription";
  }
  return "Unknown";
}

}  // namespace TovelGames::Framework::Services::Store
