#pragma once
// The things coins buy in the game. Kept apart from their prices so the coin economy's interface can
// name an item without the game's lookups.

#include <cstdint>

namespace Plovix::Game {

enum class Item : std::int32_t {
  REPLACE_PIECE_BOOSTER = 0,
};

}  // namespace Plovix::Game
