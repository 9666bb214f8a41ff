/*
 * Checks the merge level table twice over: the table that Load() returns must keep the rules for
 * its order and ranges, and small inline texts show how Parse() reads or rejects input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Core/MergeLevels/MergeLevel.h"

namespace Plovix::Game::MergeLevels {
namespace {

using MergeLevelTest = stavo::testing::EngineTest;

TEST_F(MergeLevelTest, TheTableRisesAndCoversEveryLevel) {
  const MergeLevelRoot root = MergeLevelRoot::Load();
  ASSERT_FALSE(root.MergeLevels.empty());
  for (std::size_t i = 0; i < root.MergeLevels.size(); ++i) {
    const MergeLevel& level = root.MergeLevels[i];
    ASSERT_EQ(level.RandomPieceCounts.size(), 2u);
    EXPECT_LT(level.RandomPieceCounts[0], level.RandomPieceCounts[1]);  // a non-empty draw range
    if (i > 0) {
      EXPECT_GT(level.Start, root.MergeLevels[i - 1].Start);
    }
  }
  // The largest 32-bit signed value closes the table, so no int start could follow it.
  EXPECT_EQ(root.MergeLevels.back().Start, 2147483647);
}

TEST(MergeLevelTextTest, ParsesTheRecordsAndShowsTheArrayInItsDefaultForm) {
  const MergeLevelRoot root =
      MergeLevelRoot::Parse(R"({"merge_levels": [{"start": 5, "random_piece_counts": [2, 4]}]})");
  ASSERT_EQ(root.MergeLevels.size(), 1u);
  EXPECT_EQ(root.MergeLevels[0], (MergeLevel{5, {2, 4}}));
  // The array prints as its type name and not its elements, so 2 and 4 do not appear.
  EXPECT_EQ(root.MergeLevels[0].ToString(), "Start: 5, RandomPieceCounts: System.Int32[]");
}

TEST(MergeLevelTextTest, MalformedTablesFailWithAFormatError) {
  // In turn: broken JSON, a missing merge_levels key, and a start of the wrong type.
  for (const char* text : {"[", R"({"levels": []})", R"({"merge_levels": [{"start": "x", "random_piece_counts": []}]})"}) {
    EXPECT_THROW(MergeLevelRoot::Parse(text), sys::FormatException) << text;
  }
}

}  // namespace
}  // namespace Plovix::Game::MergeLevels
