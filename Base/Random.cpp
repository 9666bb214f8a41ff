/*
 * Steps a 64-bit linear congruential state and scrambles the state from before each step into 32
 * output bits. The integer, double and float draws all take their bits from Next, so every draw
 * advances the one shared sequence.
 */
#include "Base/Random.h"

namespace sys {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
}  // namespace

// The increment is forced odd, which the generator needs to run through all 2^64 states.
Random::Random(std::uint64_t seed, std::uint64_t stream) : increment_((stream << 1u) | 1u) {
  Next();
  state_ += seed;
  Next();
}

std::uint32_t Random::Next() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + increment_;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a left shift by 32, undefined when rotation is 0, into a shift by 0.
  return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first because the span can exceed an int: the full int range gives 4294967295.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejecting the low remainder keeps every value equally likely.
  const std::uint32_t threshold = (0u - span) % span;
  // For a span of 10 the threshold is 6: dropping 0 to 5 leaves 4294967290 values, a multiple of
  // 10.
  std::uint32_t bits = Next();
  while (bits < threshold) bits = Next();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + bits % span);
}

double Random::NextDouble() {
  const std::uint64_t bits = (static_cast<std::uint64_t>(Next()) << 32u) | Next();
  return static_cast<double>(bits >> 11u) * 0x1.0p-53;
}

float Random::Range(float min, float max) {
  const float unit = static_cast<float>(Next() >> 8u) * 0x1.0p-24f;
  // unit stays below 1, but rounding can still reach max: from 1 to 2, the largest unit gives 2.
  return min + (max - min) * unit;
}

}  // namespace sys
