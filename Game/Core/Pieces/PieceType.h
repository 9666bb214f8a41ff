#pragma once

#include <cstdint>

namespace Plovix::Game {

// A piece reports SINGLE or DOUBLE; trays and generators also use UNDEFINED (any random piece) and
// EMPTY (no piece in a slot).
enum class PieceType : std::int32_t {
  SINGLE = 0,
  DOUBLE = 1,
  UNDEFINED = 2,
  EMPTY = 3,
};

}  // namespace Plovix::Game
