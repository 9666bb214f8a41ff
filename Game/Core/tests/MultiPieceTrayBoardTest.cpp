/*
 * Plays a board with a three-slot tray through whole moves: when the tray refills, when the game
 * ends, and what a save brings back. Offer puts known pieces into the slots, Drop places one on
 * the given cells, and Settle lets the results play out before anything is checked. The checks
 * then read the slots, the generator's recorded requests, the event log and the sounds.
 */
#include "Game/Core/Board/Variants/MultiPieceTrayBoard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/Core/tests/TrayScene.h"

namespace Plovix::Game::TrayTesting {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class MultiPieceTrayBoardTest : public TrayScene {
 protected:
  // The tray comes first because the board is built around it.
  MultiPieceTrayBoardTest() {
    tray = MakeMultiTray();
    board = MakeBoard<MultiPieceTrayBoard>(tray, 5);
  }

  stavo::Ref<MultiPieceTray> MakeMultiTray() {
    std::vector<stavo::Ref<stavo::SceneObject>> containers;
    for (int i = 0; i < 3; ++i) {
      containers.push_back(NewObject("Slot" + std::to_string(i)));
      // The slots stand at x = -3, 0 and 3.
      containers.back()->GetTransform().SetPosition({static_cast<float>(i * 3 - 3), -6, 0});
    }
    return MakeTray<MultiPieceTray>(PieceTraySettings{}, containers);
  }

  // Fills the tray's slots with single pieces of these kinds (none for an empty slot).
  void Offer(const std::vector<std::optional<std::vector<BlockType>>>& slots) {
    std::vector<BlockTypePool> pools;
    std::vector<PieceType> types;
    for (const auto& slot : slots) {
      pools.push_back(slot);
      // An entry without kinds becomes EMPTY, one with two kinds DOUBLE, and one with a single
      // kind SINGLE. Types and pools run in parallel, so both vectors get an entry for each slot.
      types.push_back(!slot ? PieceType::EMPTY : slot->size() > 1 ? PieceType::DOUBLE : PieceType::SINGLE);
    }
    tray->OverrideSpawnPieces(pools, types, true);
  }

  // Reads the tray afresh on each call, so after a move it shows what the slot holds now.
  stavo::Ref<IPiece> Slot(std::size_t index) const { return tray->piecesArray()[index]; }

  stavo::Ref<MultiPieceTray> tray;
  stavo::Ref<MultiPieceTrayBoard> board;
};

TEST_F(MultiPieceTrayBoardTest, TheTrayRefillsWithTheSimulatorsKindsOnceItsLastPieceIsPlaced) {
  board->StartBoard();
  ASSERT_NE(board->threeSimulator(), nullptr);
  EXPECT_EQ(log.spawned.size(), 3u);
  Offer({std::vector<BlockType>{BlockType::ONE}, std::vector<BlockType>{BlockType::TWO}, std::nullopt});
  // Forgets the requests made by the start and by Offer, so that those counted below belong to the
  // refill.
  generator->requests.clear();

  Drop(Slot(0), {{0, 0}});
  Settle();
  EXPECT_FALSE(Slot(0));
  EXPECT_TRUE(Slot(1));
  // One piece is still waiting in slot 1, so nothing new is asked for.
  EXPECT_TRUE(generator->requests.empty());

  Drop(Slot(1), {{4, 4}});
  Settle();
  // The second drop empties the tray, which brings one request for each of the three slots.
  ASSERT_EQ(generator->requests.size(), 3u);
  EXPECT_EQ(generator->requests[0].pieceType, PieceType::SINGLE);
  EXPECT_EQ(generator->requests[1].pieceType, PieceType::DOUBLE);
  EXPECT_EQ(generator->requests[2].pieceType, PieceType::DOUBLE);
  EXPECT_FALSE(generator->requests[1].typePool.has_value());
  EXPECT_TRUE(Slot(0) && Slot(1) && Slot(2));
  EXPECT_THAT(log.lines, Not(Contains("end")));
  EXPECT_THAT(audio_->effects, ElementsAre("MOVE_SUCCESS", "MOVE_SUCCESS"));
}

TEST_F(MultiPieceTrayBoardTest, TheGameEndsWhenNoneOfTheNewPiecesFits) {
  board->StartBoard();
  // The only free cell is (0, 0), and the chequered 1s and 2s have no equal neighbours. The THREE
  // fills that cell without merging, so no refilled piece can find room.
  Fill(*board, {".2121", "21212", "12121", "21212", "12121"});
  Offer({std::vector<BlockType>{BlockType::THREE}, std::nullopt, std::nullopt});

  Drop(Slot(0), {{0, 0}});
  Settle();

  EXPECT_EQ(log.lines.back(), "end");
  EXPECT_EQ(audio_->effects.back(), "GAMEOVER");
  // The end of the game also clears the pieces that were just refilled.
  EXPECT_TRUE(tray->IsArrayEmpty());
}

TEST_F(MultiPieceTrayBoardTest, TheGameEndsWhenTheRemainingPiecesDoNotFit) {
  board->StartBoard();
  Fill(*board, {".2121", "21212", "12121", "21212", "12121"});
  // The two-block piece stays in the tray, so no refill happens and the end is judged by that
  // piece alone.
  Offer({std::vector<BlockType>{BlockType::THREE}, std::vector<BlockType>{BlockType::ONE, BlockType::TWO}, std::nullopt});

  Drop(Slot(0), {{0, 0}});
  Settle();

  EXPECT_EQ(log.lines.back(), "end");
}

TEST_F(MultiPieceTrayBoardTest, PlayGoesOnWhileARemainingPieceFits) {
  board->StartBoard();
  // Two cells are free here: the THREE takes (0, 0), and (1, 0) remains for the single FOUR.
  Fill(*board, {"..121", "21212", "12121", "21212", "12121"});
  Offer({std::vector<BlockType>{BlockType::THREE}, std::vector<BlockType>{BlockType::FOUR}, std::nullopt});

  Drop(Slot(0), {{0, 0}});
  Settle();

  EXPECT_THAT(log.lines, Not(Contains("end")));
  EXPECT_TRUE(Slot(1));
}

TEST_F(MultiPieceTrayBoardTest, ASavedTrayComesBackWithEachPieceTurnedAsItWas) {
  board->StartBoard();
  Fill(*board, {"3....", ".....", ".....", ".....", "....."});
  Offer({std::vector<BlockType>{BlockType::SIX}, std::vector<BlockType>{BlockType::ONE, BlockType::TWO},
         std::vector<BlockType>{BlockType::FOUR}});
  // One turn from 0 is stored as 270, not 90, as the saved data below shows.
  Slot(1)->Rotate();
  Settle();
  // Leaves a gap in front, which the save keeps as an empty entry.
  tray->RemovePiece(Slot(0));

  Data::GameData saved;
  ASSERT_TRUE(board->SaveState(saved));
  // Must follow SaveState, which creates the multiPieceBoard record that this call writes to;
  // without that record it throws.
  board->SaveUnlockedBlock(saved, 4);
  ASSERT_TRUE(saved.multiPieceBoard);
  EXPECT_FALSE(saved.board);
  EXPECT_EQ(saved.multiPieceBoard->maxUnlockedBlock, 4);
  EXPECT_EQ(saved.multiPieceBoard->trayPieces,
            (std::vector<std::optional<Data::PieceData>>{
                std::nullopt, Data::PieceData{{BlockType::ONE, BlockType::TWO}, 270}, Data::PieceData{{BlockType::FOUR}, 0}}));

  // A new grid, tray and board, so the blocks and pieces seen below can only come from the saved
  // data.
  grid = NewObject("Grid2").AddComponent<GridSystem::Grid>();
  tray = MakeMultiTray();
  const stavo::Ref<MultiPieceTrayBoard> restored = MakeBoard<MultiPieceTrayBoard>(tray, 5);
  // The state is loaded before the board starts, and the start must keep the loaded pieces instead
  // of drawing new ones.
  ASSERT_TRUE(restored->LoadState(saved));
  restored->StartBoard();
  Settle();

  EXPECT_EQ(Picture()[0], "3....");
  // The restored pieces fill the slots from the front; each keeps its own orientation.
  ASSERT_TRUE(Slot(0) && Slot(1));
  // The saved gap is not restored: the pieces from slots 1 and 2 now sit in slots 0 and 1.
  EXPECT_FALSE(Slot(2));
  EXPECT_THAT(Kinds(*Slot(0)), ElementsAre(BlockType::ONE, BlockType::TWO));
  EXPECT_EQ(Slot(0)->rotation(), 270);
  EXPECT_THAT(Kinds(*Slot(1)), ElementsAre(BlockType::FOUR));
  EXPECT_EQ(Slot(1)->rotation(), 0);
}

// Only the single-piece record is filled in. Loading refuses it quietly with false, while storing
// the unlocked block into it throws.
TEST_F(MultiPieceTrayBoardTest, AGameSavedInASinglePieceModeIsNotLoaded) {
  Data::GameData saved;
  saved.board = Data::BoardData{};
  EXPECT_FALSE(board->LoadState(saved));
  EXPECT_THROW(board->SaveUnlockedBlock(saved, 3), sys::InvalidOperationException);
}

}  // namespace
}  // namespace Plovix::Game::TrayTesting
