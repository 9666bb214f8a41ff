/*
 * Searches the product list that the derived catalogue supplies and answers, once per install,
 * whether a purchase is the first. The first-purchase flag lives in the persistence service and
 * does not depend on the catalogue.
 */
#include "Source/Framework/Services/Store/Config.h"

#include <algorithm>

#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Store {

// Returns a copy of the first match, or nothing for an unknown id.
std::optional<Product> Config::GetProductWithID(const std::string& id) const {
  const auto& products = defaultProducts();
  const auto found = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == id; });
  return found == products.end() ? std::nullopt : std::optional<Product>(*found);
}

// When several products share a type, the one listed first wins.
std::optional<Product> Config::GetProductWithType(std::int32_t type) const {
  const auto& products = defaultProducts();
  const auto found = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.type == type; });
  return found == products.end() ? std::nullopt : std::optional<Product>(*found);
}

std::vector<std::string> Config::GetProductIDs() const {
  std::vector<std::string> ids;
  for (const Product& product : defaultProducts()) ids.push_back(product.id);
  return ids;
}

bool Config::CheckAndFireFirstPurchase() {
  auto persistence = Core::ServiceLocator::Instance().GetService<Persistence::IPersistencyService>();
  // Asking uses the answer up: the first call finds no flag, stores true and returns true; later
  // calls find it and return false.
  if (persistence->GetBool(IS_FIRST_PURCHASE_KEY, false)) return false;
  persistence->SetBool(IS_FIRST_PURCHASE_KEY, true, true);
  return true;
}

}  // namespace TovelGames::Framework::Services::Store
