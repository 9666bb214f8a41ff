#pragma once
// The things coins buy in the game. Kept apart from their prices so the coin economy's interface can
// name an item without the game's lookups.

#include <array>
#include <cstdint>

#include "Source/Framework/Core/Extensions/EnumMembers.h"

namespace Plovix::Game {

enum class Item : std::int32_t {
  REPLACE_PIECE_BOOSTER = 0,
};

}  // namespace Plovix::Game

namespace TovelGames::Framework::Core {

template <>
struct EnumMembers<Plovix::Game::Item> {
  using Type = Plovix::Game::Item;
  static constexpr std::array<EnumMember<Type>, 1> list{{{Type::REPLACE_PIECE_BOOSTER, "REPLACE_PIECE_BOOSTER"}}};
};

}  // namespace TovelGames::Framework::Core
