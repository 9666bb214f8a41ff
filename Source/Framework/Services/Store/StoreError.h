#pragma once

#include <cstdint>

namespace TovelGames::Framework::Services::Store {

// What purchase failures look like to the game.
enum class StoreError : std::int32_t {
  PRODUCTS_NOT_FETCHED = 0,
  PRODUCT_NOT_AVAILABLE = 1,
  PURCHASE_CANCELLED = 2,
  ALREADY_OWNED = 3,
  STORE_ERROR = 4
};

}  // namespace TovelGames::Framework::Services::Store
