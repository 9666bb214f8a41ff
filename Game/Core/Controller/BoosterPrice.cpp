/*
 * Works in floating point, so a large power cannot overflow an integer, and clamps before
 * narrowing.
 */
#include "Game/Core/Controller/BoosterPrice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Plovix::Game {
namespace {

constexpr double MaxPrice = std::numeric_limits<std::int32_t>::max();
constexpr double MinPrice = std::numeric_limits<std::int32_t>::min();

double RoundHalfToEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

std::int32_t ReplacePieceBoosterPrice(std::int32_t basePrice, std::int32_t priceMultiplier, std::int32_t usedBoosters) {
  const float power = std::pow(static_cast<float>(priceMultiplier), static_cast<float>(usedBoosters));
  const double factor = RoundHalfToEven(static_cast<double>(power));
  // Converting an out-of-range double to an integer is undefined, so the clamp must precede the
  // cast.
  const double price = std::clamp(static_cast<double>(basePrice) * factor, MinPrice, MaxPrice);
  return static_cast<std::int32_t>(price);
}

}  // namespace Plovix::Game
