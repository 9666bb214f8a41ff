#pragma once
// The base of the game's product catalogue.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Services/Store/Product.h"

namespace TovelGames::Framework::Services::Store {

class Config {
 public:
  static constexpr std::string_view IS_FIRST_PURCHASE_KEY = "purchase_is_first_purchase";

  virtual ~Config() = default;
  virtual const std::vector<Product>& defaultProducts() const = 0;

  std::optional<Product> GetProductWithID(const std::string& id) const;
  std::optional<Product> GetProductWithType(std::int32_t type) const;
  std::vector<std::string> GetProductIDs() const;
  // True the first time on this install only (a stored flag, flushed at once).
  static bool CheckAndFireFirstPurchase();
};

}  // namespace TovelGames::Framework::Services::Store
