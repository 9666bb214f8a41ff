/*
 * Builds the starting list of achievements from a fixed table. All walks the table in order, and
 * SocialId turns each row's position into the id under which progress is later reported and
 * matched. The order of the rows is therefore part of the data: moving or inserting one changes
 * the ids of the rows after it.
 */
#include "Game/Shell/Achievements/PlovixAchievements.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Plovix::Shell {
namespace {

struct Row {
  std::string_view gameCenterId;
  AchievementType type;
  // Must stay above zero, because Achievement::progress() divides by it.
  std::int32_t target;
  bool incremental;
};

// The size is written out, so it has to change with the rows: too many fail to compile, while too
// few leave zeroed entries at the end.
constexpr std::array<Row, 37> kRows = {{
    {"quest_1", AchievementType::MERGE, 20, true},          {"quest_2", AchievementType::MERGE, 100, true},
    {"quest_3", AchievementType::MERGE, 1000, true},        {"quest_4", AchievementType::MERGE_ONE, 20, true},
    {"quest_5", AchievementType::MERGE_ONE, 100, true},     {"quest_6", AchievementType::MERGE_ONE, 1000, true},
    {"quest_7", AchievementType::MERGE_TWO, 20, true},      {"quest_8", AchievementType::MERGE_TWO, 100, true},
    {"quest_9", AchievementType::MERGE_TWO, 1000, true},    {"quest_10", AchievementType::MERGE_THREE, 20, true},
    {"quest_11", AchievementType::MERGE_THREE, 100, true},  {"quest_12", AchievementType::MERGE_THREE, 1000, true},
    {"quest_13", AchievementType::MERGE_FOUR, 20, true},    {"quest_14", AchievementType::MERGE_FOUR, 100, true},
    {"quest_15", AchievementType::MERGE_FOUR, 1000, true},  {"quest_16", AchievementType::MERGE_FIVE, 20, true},
    {"quest_17", AchievementType::MERGE_FIVE, 100, true},   {"quest_18", AchievementType::MERGE_FIVE, 1000, true},
    {"quest_19", AchievementType::MERGE_SIX, 20, true},     {"quest_20", AchievementType::MERGE_SIX, 100, true},
    {"quest_21", AchievementType::MERGE_SIX, 1000, true},   {"quest_22", AchievementType::MERGE_SEVEN, 20, true},
    {"quest_23", AchievementType::MERGE_SEVEN, 100, true},  {"quest_24", AchievementType::MERGE_SEVEN, 1000, true},
    {"quest_31", AchievementType::SCORE, 500, false},       {"quest_32", AchievementType::SCORE, 1000, false},
    {"quest_33", AchievementType::SCORE, 1500, false},      {"quest_34", AchievementType::SCORE, 2000, false},
    {"quest_35", AchievementType::SCORE, 2500, false},      {"quest_36", AchievementType::ROTATION, 200, true},
    {"quest_37", AchievementType::ROTATION, 500, true},     {"quest_38", AchievementType::ROTATION, 1000, true},
    {"quest_39", AchievementType::SWAP_PIECE, 10, true},    {"quest_40", AchievementType::SWAP_PIECE, 50, true},
    {"quest_41", AchievementType::COINS, 500, true},        {"quest_42", AchievementType::COINS, 2000, true},
    {"quest_43", AchievementType::COINS, 5000, true},
}};

// The project prefix and two characters of the row.
std::string SocialId(std::string_view gamesProjectPrefix, std::size_t row) {
  constexpr std::string_view kSuffixes = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // Writes the row as two base-62 digits, high digit first: row 1 gives AB, row 26 gives Aa and
  // row 37 gives Al. Two digits reach up to row 3843; beyond that the first index would run past
  // the alphabet.
  return std::string(gamesProjectPrefix) + kSuffixes[row / kSuffixes.size()] + kSuffixes[row % kSuffixes.size()];
}

}  // namespace

std::vector<Achievement> PlovixAchievements::All(std::string_view gamesProjectPrefix) {
  std::vector<Achievement> achievements;
  achievements.reserve(kRows.size());
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    // Ids count from 1 and follow the position, not the number in the quest name: quest_31 is the
    // 25th row and ends in AZ. The quest name is passed on, but Achievement does not keep it.
    achievements.emplace_back(std::string(kRows[row].gameCenterId), SocialId(gamesProjectPrefix, row + 1), kRows[row].type,
                              kRows[row].target, kRows[row].incremental);
  }
  return achievements;
}

}  // namespace Plovix::Shell
