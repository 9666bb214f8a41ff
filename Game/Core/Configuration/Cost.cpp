/*
 * Maps an item to its configuration key and reads the integer under that key from the game
 * configuration service on each call, so no price is cached here.
 */
#include "Game/Core/Configuration/Cost.h"

#include "Base/Exception.h"
#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Game {

const std::string& Cost::KeyOf(Item item) {
  static const std::string replacePieceBoosterPrice = "ReplacePieceBoosterPrice";
  switch (item) {
    case Item::REPLACE_PIECE_BOOSTER:
      return replacePieceBoosterPrice;
  }
  throw sys::ArgumentOutOfRangeException("No such item: " + std::to_string(static_cast<std::int32_t>(item)));
}

std::int32_t Cost::GetCost(Item item) { return Shell::ServiceProvider::GetGameConfig()->GetInt(KeyOf(item)); }

}  // namespace Plovix::Game
