#pragma once
// The level table ("merge-levels"): from which level on a board pre-places how many random pieces.
// {"merge_levels": [{"start": 5, "random_piece_counts": [2, 4]}, …]}: the first record whose start is
// above a level applies to it; the count is drawn from [counts[0], counts[1]).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Plovix::Game::MergeLevels {

struct MergeLevel {
  std::int32_t Start = 0;
  std::vector<std::int32_t> RandomPieceCounts;

  bool operator==(const MergeLevel&) const = default;
  // "Start: <Start>, RandomPieceCounts: System.Int32[]", the array in its default text form.
  std::string ToString() const;
};

struct MergeLevelRoot {
  static constexpr std::string_view AssetName = "merge-levels";

  std::vector<MergeLevel> MergeLevels;

  // Throws sys::FormatException for text of another shape.
  static MergeLevelRoot Parse(std::string_view json);
  // The running engine's "merge-levels" asset; throws sys::ArgumentException when it is missing.
  static MergeLevelRoot Load();
};

}  // namespace Plovix::Game::MergeLevels
