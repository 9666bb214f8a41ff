#pragma once

#include <cstdint>

namespace Plovix::Game {

// The next kind of a block is its value plus one; EIGHT is the last and explodes.
enum class BlockType : std::int32_t {
  ONE = 1,
  TWO = 2,
  THREE = 3,
  FOUR = 4,
  FIVE = 5,
  SIX = 6,
  SEVEN = 7,
  EIGHT = 8,
};

}  // namespace Plovix::Game
