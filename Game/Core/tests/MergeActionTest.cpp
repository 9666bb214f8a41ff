/*
 * Checks merging from two sides: the pure function that turns a merged group into animation keys,
 * and whole merges played on a board scene. The scene tests lay out blocks with Put, trigger the
 * merge with PlaceAndMerge, then compare the board picture, the event log or the block history.
 * Picture()[y][x] is the cell (x, y), with a digit for the block's kind and a dot for an empty
 * cell. Chain ids come from a static counter that carries on between tests, so expected ids are
 * computed from its current value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Core/Actions/MergeAction.h"
#include "Game/Core/Blocks/MergeAnimation.h"
#include "Game/Core/tests/BoardScene.h"

namespace Plovix::Game {
namespace {

using BoardTesting::BoardScene;
using Rows = std::vector<std::string>;
using Lines = std::vector<std::string>;

// Each key describes one arm: the offsets of its cells from the survivor, x then y, written one
// after another. With the survivor at (0, 0), the cells (1, 0) and (2, 0) give "10" and "20",
// joined to "1020".
struct ArmCase {
  const char* name;
  std::vector<IntVector2> group;
  IntVector2 survivor;
  std::vector<std::string> keys;
};

class ClassifyAnimationsTest : public ::testing::TestWithParam<ArmCase> {};

// The vectors are compared in order, so the order of the arms counts too. For Plus it is +x, +y,
// -x, -y, although the group lists the -x cell first.
TEST_P(ClassifyAnimationsTest, DescribesTheArmsAroundTheSurvivor) {
  const ArmCase& arms = GetParam();
  EXPECT_EQ(MergeAction::ClassifyAnimations(arms.group, arms.survivor), arms.keys);
}

// Arms may bend: in UpThenLeft the cell (2, 1) is (0, -1) from the survivor and (1, 1) is (-1,
// -1), which gives "0-1-1-1". The case names become test names, so they must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClassifyAnimationsTest,
    ::testing::Values(ArmCase{"MiddleOfARow", {{1, 0}, {0, 0}, {2, 0}}, {1, 0}, {"10", "-10"}},
                      ArmCase{"LeftEndOfARow", {{0, 0}, {1, 0}, {2, 0}}, {0, 0}, {"1020"}},
                      ArmCase{"Plus", {{2, 2}, {1, 2}, {3, 2}, {2, 1}, {2, 3}}, {2, 2}, {"10", "01", "-10", "0-1"}},
                      ArmCase{"DownThenRight", {{1, 1}, {1, 2}, {2, 2}}, {1, 1}, {"0111"}},
                      ArmCase{"UpThenLeft", {{2, 2}, {2, 1}, {1, 1}}, {2, 2}, {"0-1-1-1"}},
                      ArmCase{"CellsBeyondTwoStepsAreNotAnimated", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0, 0}, {"1020"}},
                      ArmCase{"ColumnFromTheBottom", {{0, 2}, {0, 1}, {0, 0}}, {0, 2}, {"0-10-2"}}),
    [](const ::testing::TestParamInfo<ArmCase>& info) { return std::string(info.param.name); });

class MergeActionTest : public BoardScene {};

// The newest block is first in the middle of the row and then at its left end, so the survivor's
// cell follows the placement and not the shape. The 2 left at (1, 0) touches the new one at (2, 1)
// only diagonally and takes no part.
TEST_F(MergeActionTest, ThreeInARowMergeAtTheNewestBlock) {
  Put({{0, 0, BlockType::ONE}, {2, 0, BlockType::ONE}});
  PlaceAndMerge({{1, 0, BlockType::ONE}});
  EXPECT_EQ(Picture()[0], ".2...");

  Put({{3, 1, BlockType::ONE}, {4, 1, BlockType::ONE}});
  PlaceAndMerge({{2, 1, BlockType::ONE}});
  EXPECT_EQ(Picture()[1], "..2..");
}

TEST_F(MergeActionTest, FourInAnLAndFiveInAPlusMergeAtTheNewestBlock) {
  Put({{0, 0, BlockType::TWO}, {0, 1, BlockType::TWO}, {1, 2, BlockType::TWO}});
  PlaceAndMerge({{0, 2, BlockType::TWO}});
  EXPECT_EQ(Picture(), (Rows{".....", ".....", "3....", ".....", "....."}));
  // The merge has already advanced the counter, so its own id is one less than the current value.
  EXPECT_EQ(log.Only("merge"), (Lines{"merge 2 x4 chain " + std::to_string(MergeAction::chainIDCounter() - 1)}));

  Put({{3, 1, BlockType::FOUR}, {2, 2, BlockType::FOUR}, {4, 2, BlockType::FOUR}, {3, 3, BlockType::FOUR}});
  PlaceAndMerge({{3, 2, BlockType::FOUR}});
  EXPECT_EQ(Picture(), (Rows{".....", ".....", "3..5.", ".....", "....."}));
}

// All three blocks form one group in row 0, and (2, 0) lies between the older (1, 0) and (3, 0).
TEST_F(MergeActionTest, TheHistoryNotTheGroupOrderChoosesTheSurvivor) {
  Put({{1, 0, BlockType::ONE}});
  // The piece's blocks arrive left to right of the piece's order: (3, 0) and then (2, 0), which is newest.
  PlaceAndMerge({{3, 0, BlockType::ONE}, {2, 0, BlockType::ONE}});
  EXPECT_EQ(Picture()[0], "..2..");
  // One entry remains for the three blocks, now with the new kind and the survivor's cell.
  EXPECT_EQ(History(), (Lines{"2@2,0"}));
}

// Both blocks of the piece belong to the same group of three, yet only one merge and one level up
// may be logged; a second one would raise the result beyond 4.
TEST_F(MergeActionTest, TwoMergesQueuedForOneGroupMergeItOnce) {
  Put({{0, 0, BlockType::THREE}});
  PlaceAndMerge({{1, 0, BlockType::THREE}, {2, 0, BlockType::THREE}});
  EXPECT_EQ(Picture()[0], "..4..");
  EXPECT_EQ(log.Only("merge").size(), 1u);
  EXPECT_EQ(log.Only("levelup").size(), 1u);
}

// Three blocks of kind ONE are destroyed, but only two before the level up; the third destroy
// follows it, and the chain end closes the list.
TEST_F(MergeActionTest, EventsOfOneMergeComeInTheirOrder) {
  Put({{0, 0, BlockType::ONE}, {2, 0, BlockType::ONE}});
  PlaceAndMerge({{1, 0, BlockType::ONE}});
  const std::string chain = std::to_string(MergeAction::chainIDCounter() - 1);
  EXPECT_EQ(log.lines, (Lines{"merge 1 x3 chain " + chain, "destroy 1", "destroy 1", "levelup 2", "destroy 1",
                              "chainend " + chain}));
  // The arm and dot animation objects are gone with the merge.
  EXPECT_TRUE(GetEngine().FindObjectsOfType<MergeAnimation>().empty());
}

// The cascade stays at (2, 0): three ONEs make a TWO, which joins (3, 0) and (4, 0) into a THREE,
// which joins (2, 1) and (2, 2) into a FOUR.
TEST_F(MergeActionTest, ChainsKeepTheirFirstIdUntilTheyEnd) {
  Put({{3, 0, BlockType::TWO},
       {4, 0, BlockType::TWO},
       {2, 1, BlockType::THREE},
       {2, 2, BlockType::THREE},
       {0, 0, BlockType::ONE},
       {1, 0, BlockType::ONE}});
  // Read before the placement, since this is the id that the first merge will take.
  const std::uint32_t chain = MergeAction::chainIDCounter();
  PlaceAndMerge({{2, 0, BlockType::ONE}});
  const std::string id = std::to_string(chain);
  EXPECT_EQ(log.Only("merge"), (Lines{"merge 1 x3 chain " + id, "merge 2 x3 chain " + id, "merge 3 x3 chain " + id}));
  EXPECT_EQ(log.Only("chainend"), (Lines{"chainend " + id}));
  EXPECT_EQ(Picture(), (Rows{"..4..", ".....", ".....", ".....", "....."}));
  // Each of the three merges advances the counter, though all of them report the first id.
  EXPECT_EQ(MergeAction::chainIDCounter(), chain + 3);
}

TEST_F(MergeActionTest, ASixGroupSpawnsASevenWithItsSound) {
  Put({{0, 4, BlockType::SIX}, {1, 4, BlockType::SIX}});
  PlaceAndMerge({{2, 4, BlockType::SIX}});
  EXPECT_EQ(Picture()[4], "..7..");
  // The sound is searched for among all recorded effects, so other sounds of the same move do not
  // matter.
  EXPECT_NE(std::find(audio_->effects.begin(), audio_->effects.end(), "M_SPAWN"), audio_->effects.end());
}

// The expected colour comes from the generator's template for TWO, so a change of palette does not
// break the test.
TEST_F(MergeActionTest, ASurvivorTakesTheNextKindsColour) {
  Put({{0, 0, BlockType::ONE}, {2, 0, BlockType::ONE}});
  PlaceAndMerge({{1, 0, BlockType::ONE}});
  EXPECT_EQ(BlockInCell(*Cell(1, 0))->color(), Generator().GetTemplate(BlockType::TWO)->color());
}

}  // namespace
}  // namespace Plovix::Game
