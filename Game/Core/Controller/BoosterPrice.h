#pragma once
// The replace-piece booster's price in a game: the base price times the multiplier raised to the
// number of replacements already used.

#include <cstdint>

namespace Plovix::Game {

// The power is taken in 32-bit floating point and rounded to the nearest integer, halves to even. A
// price beyond the 32-bit range stays at the largest 32-bit price instead of wrapping round to a
// negative (free) one.
std::int32_t ReplacePieceBoosterPrice(std::int32_t basePrice, std::int32_t priceMultiplier, std::int32_t usedBoosters);

}  // namespace Plovix::Game
