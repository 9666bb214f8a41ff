/*
 * Maps a level to its total experience, and walks those thresholds upward to map a total back to a
 * level, so both directions share one formula and one rounding.
 */
#include "Game/Core/Levels/LevelCurve.h"

#include <cmath>
#include <limits>

namespace Plovix::Game::LevelCurve {
namespace {

std::int32_t RoundHalfToEven(float value) {
  // Converting NaN or a float too large for the integer type is undefined, so such values are
  // answered before the cast.
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0F) return std::numeric_limits<std::int32_t>::max();
  if (value < -2147483648.0F) return std::numeric_limits<std::int32_t>::min();
  const float floor = std::floor(value);
  const float fraction = value - floor;
  auto rounded = static_cast<std::int64_t>(floor);
  // Ties go to the even neighbour: 2.5 stays 2, 3.5 becomes 4, and -2.5 has floor -3, whose
  // remainder is -1, so it becomes -2.
  if (fraction > 0.5F || (fraction == 0.5F && rounded % 2 != 0)) ++rounded;
  if (rounded > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

std::int32_t GetTotalExperienceRequiredForLevel(std::int32_t level, const Configuration& configuration) {
  if (level <= 1) return 0;
  // Widened before multiplying: 100000 × 99999 is 9999900000, far past 32 bits.
  const float half = static_cast<float>(static_cast<std::int64_t>(level) * (level - 1)) * 0.5F;
  const float linear = static_cast<float>(static_cast<std::int64_t>(level - 1) * configuration.levelBaseExperience);
  return RoundHalfToEven(half * half * configuration.levelBaseMultiplier + linear);
}

std::int32_t GetLevelForExperience(std::int32_t experience, std::int32_t startLevel,
                                   const Configuration& configuration) {
  std::int32_t level = startLevel;
  while (level <= MaxLevel && experience >= GetTotalExperienceRequiredForLevel(level, configuration)) ++level;
  return level - 1;
}

}  // namespace Plovix::Game::LevelCurve
