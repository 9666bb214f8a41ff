/*
 * Pins the experience curve in both directions: the total needed for a level, and the level
 * reached with a given experience when counting up from a start level. Both read their tuning from
 * a Configuration, and they have to agree at the thresholds: level 3 needs 211, so 210 still
 * counts as level 2 and 211 as level 3.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Levels/LevelCurve.h"

namespace Plovix::Game::LevelCurve {
namespace {

TEST(LevelCurveTest, ThresholdsWithTheDefaultTuning) {
  const Configuration defaults;
  struct Case {
    std::int32_t level;
    std::int32_t total;
  };
  for (const auto& [level, total] : std::vector<Case>{{1, 0},
                                                      {2, 101},
                                                      {3, 211},
                                                      {4, 343},
                                                      {5, 520},
                                                      {6, 770},
                                                      {7, 1129},
                                                      {8, 1641},
                                                      {9, 2355},
                                                      {10, 3330},
                                                      {15, 14630},
                                                      {20, 45220}}) {
    EXPECT_EQ(GetTotalExperienceRequiredForLevel(level, defaults), total) << "level " << level;
  }
}

// A base of 0 leaves only the multiplier's share, which makes exact halves. 0.5 and 4.5 go down to
// 0 and 4, where rounding halves up would give 1 and 5.
TEST(LevelCurveTest, HalvesRoundToEven) {
  Configuration tuning;
  tuning.levelBaseExperience = 0;
  tuning.levelBaseMultiplier = 0.5F;  // T(2) = 0.5, T(3) = 4.5
  EXPECT_EQ(GetTotalExperienceRequiredForLevel(2, tuning), 0);
  EXPECT_EQ(GetTotalExperienceRequiredForLevel(3, tuning), 4);
  // Now the even neighbour lies above: 1.5 becomes 2 and 13.5 becomes 14, which cutting off the
  // fraction would miss.
  tuning.levelBaseMultiplier = 1.5F;  // T(2) = 1.5, T(3) = 13.5
  EXPECT_EQ(GetTotalExperienceRequiredForLevel(2, tuning), 2);
  EXPECT_EQ(GetTotalExperienceRequiredForLevel(3, tuning), 14);
}

// A total too large for 32 bits is held at the maximum instead of wrapping round.
TEST(LevelCurveTest, HugeLevelsStayInTheIntegerRange) {
  EXPECT_EQ(GetTotalExperienceRequiredForLevel(100000, Configuration()), std::numeric_limits<std::int32_t>::max());
}

// Counting begins at the start level and never looks below it. With 211 from level 5, the 520 for
// level 5 is not reached and the answer is one less than the start, 4, although 211 alone is level
// 3.
TEST(LevelCurveTest, LevelCountedFromAStartLevel) {
  const Configuration defaults;
  struct Case {
    std::int32_t experience;
    std::int32_t start;
    std::int32_t level;
  };
  for (const auto& [experience, start, level] : std::vector<Case>{{0, 1, 1},
                                                                  {100, 1, 1},
                                                                  {101, 1, 2},
                                                                  {210, 1, 2},
                                                                  {211, 1, 3},
                                                                  {211, 2, 3},
                                                                  {45220, 1, 20},
                                                                  {211, 5, 4},
                                                                  {1000, 3, 6}}) {
    EXPECT_EQ(GetLevelForExperience(experience, start, defaults), level) << experience << " from " << start;
  }
}

// With both tuning values at 0 the threshold never rises above the experience, and with the
// largest experience even a capped threshold is met. MaxLevel is what ends the count in both
// cases.
TEST(LevelCurveTest, CountingEndsWhenTheCurveStopsGrowing) {
  Configuration flat;
  flat.levelBaseExperience = 0;
  flat.levelBaseMultiplier = 0;
  EXPECT_EQ(GetLevelForExperience(0, 1, flat), MaxLevel);
  EXPECT_EQ(GetLevelForExperience(std::numeric_limits<std::int32_t>::max(), 1, Configuration()), MaxLevel);
}

}  // namespace
}  // namespace Plovix::Game::LevelCurve
