/*
 * Names the twelve kinds of progress by which AddProgress and SetProgress pick the achievements
 * they change.
 */
#pragma once
// What an achievement counts.

#include <cstdint>

namespace Plovix::Shell {

enum class AchievementType : std::int32_t {
  MERGE = 0,
  MERGE_ONE = 1,
  MERGE_TWO = 2,
  MERGE_THREE = 3,
  MERGE_FOUR = 4,
  MERGE_FIVE = 5,
  MERGE_SIX = 6,
  MERGE_SEVEN = 7,
  SCORE = 8,
  COINS = 9,
  ROTATION = 10,
  SWAP_PIECE = 11,
};

}  // namespace Plovix::Shell
