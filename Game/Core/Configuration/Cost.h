#pragma once
// Prices of the purchasable in-game items, read from the remote game configuration.

#include <cstdint>
#include <string>

#include "Game/Core/Configuration/Item.h"

namespace Plovix::Game {

class Cost {
 public:
  Cost() = delete;

  // The game configuration's key for the item's price; sys::ArgumentOutOfRangeException for a value
  // that is no item.
  static const std::string& KeyOf(Item item);
  // The price under the item's key in the game configuration service; throws as the service lookup
  // and the key lookup do.
  static std::int32_t GetCost(Item item);
};

}  // namespace Plovix::Game
