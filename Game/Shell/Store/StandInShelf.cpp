#include "Game/Shell/Store/StandInShelf.h"

#include "Engine/Purchasing/StavoPurchasing.h"
#include "Game/Shell/Store/StoreConfig.h"

namespace Plovix::Shell {

void ShelveCatalogueOnStandIn() {
  const StoreConfig catalogue;
  for (const auto& product : catalogue.defaultProducts()) {
    stavo::Purchasing::PurchasingStandIn::Instance().Shelve(
        product.id, {"$" + product.priceText, product.id, "", "USD", product.defaultPrice});
  }
}

}  // namespace Plovix::Shell
