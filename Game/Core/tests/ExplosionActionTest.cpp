/*
 * Checks which cells the explosion of a new eight clears and in what order its events come. Except
 * for the direct test of the neighbour list, the tests lay out blocks, join three sevens into an
 * eight, then compare the board's picture with the logged events. The last test queues two merges
 * at once, so the first one's explosion changes the board under the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Core/Actions/ExplosionAction.h"
#include "Game/Core/Actions/MergeAction.h"
#include "Game/Core/tests/BoardScene.h"

namespace Plovix::Game {
namespace {

using BoardTesting::BoardScene;
using Rows = std::vector<std::string>;
using Lines = std::vector<std::string>;

class ExplosionActionTest : public BoardScene {};

TEST_F(ExplosionActionTest, TheRingIsListedColumnByColumnWithoutCellsOffTheBoard) {
  std::vector<IntVector2> corner;
  for (const auto& cell : ExplosionAction::GetNeighborsOfGridBlock(*grid, 0, 0)) corner.push_back(cell->gridPosition());
  EXPECT_EQ(corner, (std::vector<IntVector2>{{0, 1}, {1, 0}, {1, 1}}));

  std::vector<IntVector2> middle;
  for (const auto& cell : ExplosionAction::GetNeighborsOfGridBlock(*grid, 2, 2)) middle.push_back(cell->gridPosition());
  EXPECT_EQ(middle, (std::vector<IntVector2>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}));
}

TEST_F(ExplosionActionTest, ANewEightInACornerClearsItsRingAndItself) {
  Put({{0, 1, BlockType::ONE},
       {1, 1, BlockType::TWO},
       {2, 2, BlockType::THREE},
       {1, 0, BlockType::SEVEN},
       {2, 0, BlockType::SEVEN}});
  // Read before the move, because the log is expected to carry the number that the counter holds
  // before the merge takes it.
  const std::string chain = std::to_string(MergeAction::chainIDCounter());
  PlaceAndMerge({{0, 0, BlockType::SEVEN}});

  EXPECT_EQ(Picture(), (Rows{".....", ".....", "..3..", ".....", "....."}));
  // The merge has already emptied 1,0, so only the 1 and the 2 of the ring are left and the count
  // is 2. The eight goes last and is not counted.
  EXPECT_EQ(log.lines, (Lines{"merge 7 x3 chain " + chain, "destroy 7", "destroy 7", "levelup 8", "destroy 7",
                              "chainend " + chain, "explode 2", "destroy 1", "destroy 2", "destroy 8"}));
  EXPECT_EQ(History(), (Lines{"3@2,2"}));
  EXPECT_NE(std::find(audio_->effects.begin(), audio_->effects.end(), "EXPLOSION"), audio_->effects.end());
}

TEST_F(ExplosionActionTest, AnEightInTheMiddleClearsAllEightNeighbours) {
  Put({{1, 1, BlockType::ONE},
       {2, 1, BlockType::TWO},
       {3, 1, BlockType::THREE},
       {1, 2, BlockType::FOUR},
       {1, 3, BlockType::FIVE},
       {2, 3, BlockType::SIX},
       {3, 3, BlockType::ONE},
       {3, 2, BlockType::SEVEN},
       {4, 2, BlockType::SEVEN},
       {0, 0, BlockType::TWO}});
  PlaceAndMerge({{2, 2, BlockType::SEVEN}});
  EXPECT_EQ(Picture(), (Rows{"2....", ".....", ".....", ".....", "....."}));
  // Seven, not eight: the seven at 3,2 was used up by the merge before the ring was counted.
  EXPECT_EQ(log.Only("explode"), (Lines{"explode 7"}));
}

// Mended: a merge that waits in the queue while an explosion empties some of its cells ends without
// touching the board.
TEST_F(ExplosionActionTest, AQueuedMergeWhoseCellsExplodedEndsWithoutEvents) {
  Put({{0, 2, BlockType::SEVEN},
       {1, 2, BlockType::SEVEN},
       {2, 2, BlockType::SEVEN},
       {3, 3, BlockType::SEVEN},
       {4, 3, BlockType::SEVEN},
       {4, 4, BlockType::SEVEN}});
  // The two groups touch only diagonally, at 2,2 and 3,3, so they are separate merges. The eight
  // made at 2,2 takes the seven at 3,3, which leaves the second group two blocks.
  board->CheckForMerges({Cell(2, 2), Cell(3, 3)});
  RunActions();
  EXPECT_EQ(Picture(), (Rows{".....", ".....", ".....", "....7", "....7"}));
  EXPECT_EQ(log.Only("merge").size(), 1u);
  EXPECT_EQ(log.Only("explode"), (Lines{"explode 1"}));
}

}  // namespace
}  // namespace Plovix::Game
