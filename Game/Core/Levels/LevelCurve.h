#pragma once
// The total experience at which each level is reached, and the level a total reaches.

#include <cstdint>

#include "Game/Core/Configuration/Configuration.h"

namespace Plovix::Game::LevelCurve {

// Counting stops here, so that a curve that stops growing (flat tuning, or the top of the 32-bit
// range) still gives an answer.
inline constexpr std::int32_t MaxLevel = 100000;

// T(1) = 0; T(L) = nearest integer, halves to even, of ((L (L - 1) / 2)² × levelBaseMultiplier +
// (L - 1) × levelBaseExperience) in 32-bit floating point, held within the 32-bit integer range.
std::int32_t GetTotalExperienceRequiredForLevel(std::int32_t level, const Configuration& configuration);

// From startLevel up, one less than the first level whose threshold is above the experience
// (startLevel - 1 when the experience is below T(startLevel)); at most MaxLevel.
std::int32_t GetLevelForExperience(std::int32_t experience, std::int32_t startLevel,
                                   const Configuration& configuration);

}  // namespace Plovix::Game::LevelCurve
