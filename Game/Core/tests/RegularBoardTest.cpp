/*
 * Plays whole turns on a RegularBoard with a one-piece tray: start the board, drop the held piece,
 * let everything settle, then compare the picture of the grid, the sounds, the tracker counts and
 * the log. The generator's script fixes which pieces come, so each test can steer the board into a
 * refused drop, a merge, an exchange or the end of the game. Saving, loading and the random blocks
 * of a chosen level are covered through the same board. Fill runs after StartBoard, so the drawn
 * blocks join a game that already holds its first piece.
 */
#include "Game/Core/Board/Variants/RegularBoard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/tests/TrayScene.h"

namespace Plovix::Game::TrayTesting {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class RegularBoardTest : public TrayScene {
 protected:
  RegularBoardTest() {
    tray = MakeTray<RegularPieceTray>();
    board = MakeBoard<RegularBoard>(tray, 5);
  }

  // Gives an empty reference when the tray holds nothing, so tests can assert on the result
  // directly instead of calling front() on an empty list.
  stavo::Ref<IPiece> Held() const {
    const auto pieces = tray->pieces();
    return pieces.empty() ? stavo::Ref<IPiece>() : pieces.front();
  }

  stavo::Ref<RegularPieceTray> tray;
  stavo::Ref<RegularBoard> board;
};

TEST_F(RegularBoardTest, ADropPlacesThePieceAndBringsTheNextOne) {
  generator->script = {{BlockType::THREE, BlockType::FOUR}, {BlockType::ONE}};
  board->StartBoard();
  const stavo::Ref<IPiece> first = Held();
  ASSERT_TRUE(first);

  Drop(first, {{0, 0}, {1, 0}});
  Settle();

  EXPECT_EQ(Picture()[0], "34...");
  // The reference turns false because the dropped piece no longer exists; its blocks live on in
  // the grid.
  EXPECT_FALSE(first);
  ASSERT_TRUE(Held());
  EXPECT_THAT(Kinds(*Held()), ElementsAre(BlockType::ONE));
  // The list is exact and in order, so it also shows that the first piece from StartBoard came
  // without a sound.
  EXPECT_THAT(audio_->effects, ElementsAre("MOVE_SUCCESS", "NEW_PIECE"));
  EXPECT_EQ(log.spawned.size(), 2u);
}

TEST_F(RegularBoardTest, ARefusedDropGoesBackAndChangesNothing) {
  generator->script = {{BlockType::THREE, BlockType::FOUR}};
  board->StartBoard();
  Fill(*board, {"1....", ".....", ".....", ".....", "....."});

  // Only (0, 0) is taken while (1, 0) is free, yet nothing is placed: a double goes down whole or
  // not at all.
  Drop(Held(), {{0, 0}, {1, 0}});
  Settle();

  EXPECT_EQ(Picture()[0], "1....");
  EXPECT_TRUE(Held());
  EXPECT_THAT(audio_->effects, ElementsAre("MOVE_FAIL"));
}

TEST_F(RegularBoardTest, AGroupOfThreeMergesBeforeTheNextPieceComes) {
  generator->script = {{BlockType::ONE}, {BlockType::FOUR}};
  board->StartBoard();
  Fill(*board, {"11...", ".....", ".....", ".....", "....."});

  Drop(Held(), {{2, 0}});
  Settle();

  // Three ONE blocks become a single TWO in the cell of the drop, (2, 0), and the other two cells
  // are free again.
  EXPECT_EQ(Picture()[0], "..2..");
  EXPECT_THAT(Kinds(*Held()), ElementsAre(BlockType::FOUR));
}

TEST_F(RegularBoardTest, ADoubleThatDoesNotFitIsExchangedForASingle) {
  generator->script = {{BlockType::ONE}, {BlockType::THREE, BlockType::FOUR}, {BlockType::TWO}};
  board->StartBoard();
  Fill(*board, {"..121", "21212", "12121", "21212", "12121"});

  // The ONE fills (0, 0) and leaves (1, 0) as the only free cell, so the scripted double THREE,
  // FOUR has no place but a single does.
  Drop(Held(), {{0, 0}});
  Settle();

  ASSERT_TRUE(Held());
  EXPECT_THAT(Kinds(*Held()), ElementsAre(BlockType::TWO));
  EXPECT_EQ(tray->pieces().size(), 1u);
  // The exchange counts as a forced single, and the double that was taken back is not counted as a
  // double.
  EXPECT_EQ(tracker->forcedOnePieceCount, 1);
  EXPECT_EQ(tracker->doublePieceCount, 0);
  EXPECT_THAT(log.lines, ::testing::Not(Contains("end")));
  EXPECT_EQ(audio_->effects.back(), "NEW_PIECE");
}

TEST_F(RegularBoardTest, TheGameEndsWhenNotEvenASingleFits) {
  generator->script = {{BlockType::THREE}, {BlockType::ONE, BlockType::TWO}, {BlockType::ONE}};
  board->StartBoard();
  Fill(*board, {".2121", "21212", "12121", "21212", "12121"});

  // The THREE takes the last free cell and matches none of its neighbours, so no merge can make
  // room again.
  Drop(Held(), {{0, 0}});
  Settle();

  EXPECT_EQ(log.lines.back(), "end");
  EXPECT_EQ(audio_->effects.back(), "GAMEOVER");
  // A forced single is counted only if it can be played, which a full board rules out.
  EXPECT_EQ(tracker->forcedOnePieceCount, 0);
}

TEST_F(RegularBoardTest, AFittingDoubleIsCounted) {
  generator->script = {{BlockType::THREE}, {BlockType::ONE, BlockType::TWO}};
  board->StartBoard();
  Drop(Held(), {{0, 0}});
  Settle();
  EXPECT_EQ(tracker->doublePieceCount, 1);
}

TEST_F(RegularBoardTest, ASavedBoardComesBackWithItsPieceTurnedAsItWas) {
  generator->script = {{BlockType::THREE, BlockType::FIVE}};
  board->StartBoard();
  Fill(*board, {"12...", ".....", ".....", ".....", "....4"});
  // A single turn is recorded as 270, not 90, so rotation runs downwards and wraps at a full
  // circle.
  Held()->Rotate();
  Settle();
  Data::GameData saved;
  ASSERT_TRUE(board->SaveState(saved));
  ASSERT_TRUE(saved.board);
  ASSERT_TRUE(saved.board->activePiece);
  EXPECT_EQ(saved.board->activePiece->rotation, 270);
  EXPECT_FALSE(saved.board->previewPiece);

  // The second board gets a fresh grid, so the picture compared below has to come from the loaded
  // record and not from blocks left by the first board.
  grid = NewObject("Grid2").AddComponent<GridSystem::Grid>();
  const stavo::Ref<RegularPieceTray> restoredTray = MakeTray<RegularPieceTray>();
  const stavo::Ref<RegularBoard> restored = MakeBoard<RegularBoard>(restoredTray, 5);
  // Loading comes before StartBoard, which then continues with the recorded piece instead of
  // drawing a new one; the tray ends up with exactly one.
  ASSERT_TRUE(restored->LoadState(saved));
  restored->StartBoard();
  Settle();

  EXPECT_EQ(Picture(), (std::vector<std::string>{"12...", ".....", ".....", ".....", "....4"}));
  ASSERT_EQ(restoredTray->pieces().size(), 1u);
  const IPiece& piece = *restoredTray->pieces().front();
  EXPECT_THAT(Kinds(piece), ElementsAre(BlockType::THREE, BlockType::FIVE));
  EXPECT_EQ(piece.rotation(), 270);
  Data::GameData again;
  restored->SaveState(again);
  EXPECT_EQ(again.board->activePiece, saved.board->activePiece);
}

TEST_F(RegularBoardTest, ALevelPickedFromTheMenuStartsWithRandomBlocksOnce) {
  const auto levels = std::make_shared<LevelManager>();
  BindForScene<LevelManager>(levels);
  ASSERT_TRUE(levels->LoadLevel(1, false));
  // This request makes the next StartBoard scatter blocks. It is used up by that start and reads 0
  // afterwards, which is why the second start adds none.
  levels->SetLocateRandomPiece(1);
  const std::vector<std::int32_t> counts = levels->CurrentMergeLevel()->RandomPieceCounts;
  ASSERT_EQ(counts.size(), 2u);
  // A fixed seed makes the draw repeatable, while the checks below hold for any number within the
  // level's range.
  stavo::Random::Seed(7);

  board->StartBoard();

  const auto placed = static_cast<std::int32_t>(board->history().size());
  EXPECT_GE(placed, counts[0]);
  // The upper count is exclusive, but the lower one can always be placed. Counts of 3 and 6 allow
  // 3 to 5 blocks, and counts of 3 and 3 give a limit of max(4, 3) = 4, so exactly 3.
  EXPECT_LT(placed, std::max(counts[0] + 1, counts[1]));
  for (const auto& block : board->history()) {
    EXPECT_GE(block->type(), BlockType::ONE);
    EXPECT_LE(block->type(), BlockType::FIVE);
    EXPECT_TRUE(CellOfBlock(*block));
  }
  EXPECT_EQ(levels->locateRandomPiece(), 0);

  board->StartBoard();
  EXPECT_EQ(static_cast<std::int32_t>(board->history().size()), placed);
}

TEST_F(RegularBoardTest, AGameSavedInTheThreePieceModeIsNotLoaded) {
  Data::GameData saved;
  // Only the record of the other mode is set; without a single-piece record the board has nothing
  // to load and says so by returning false.
  saved.multiPieceBoard = Data::MultiPieceBoardData{};
  EXPECT_FALSE(board->LoadState(saved));
}

}  // namespace
}  // namespace Plovix::Game::TrayTesting
