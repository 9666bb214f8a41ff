/*
 * Checks how a saved game is prepared so that either board kind can continue it.
 * MirrorBoardRecords fills in the missing record from the one that is there, copying the blocks
 * and the highest unlocked block but not the pieces in the tray. MaxUnlockedBlockFor then gives
 * the same answer in the modes tried, or 0 if the game has no board at all.
 */
#include <gtest/gtest.h>

#include "Game/Core/Save/SavedGameRestore.h"

namespace Plovix::Game {
namespace {

using Mode = Configuration::Mode;

const std::vector<Data::BlockData> kBlocks = {{{0, 1}, BlockType::TWO}, {{3, 3}, BlockType::SIX}};
const Data::PieceData kPiece{{BlockType::ONE}, 90};

TEST(SavedGameRestoreTest, AThreePieceGameGivesItsBlocksToTheSinglePieceBoard) {
  Data::GameData game;
  game.multiPieceBoard = Data::MultiPieceBoardData{6, kBlocks, {kPiece, std::nullopt, std::nullopt}};

  MirrorBoardRecords(game);

  ASSERT_TRUE(game.board);
  EXPECT_EQ(game.board->blockData, kBlocks);
  EXPECT_EQ(game.board->maxUnlockedBlock, 6);
  EXPECT_FALSE(game.board->activePiece) << "tray pieces stay with their record kind";
  // The source record keeps its three tray places, the two empty ones included.
  EXPECT_EQ(game.multiPieceBoard->trayPieces.size(), 3U);
  EXPECT_EQ(MaxUnlockedBlockFor(game, Mode::ThreePiece), 6);
  EXPECT_EQ(MaxUnlockedBlockFor(game, Mode::Vanilla), 6);
}

TEST(SavedGameRestoreTest, ASinglePieceGameGivesItsBlocksToTheThreePieceBoard) {
  Data::GameData game;
  // The two pieces are the active and the preview piece; neither is carried over to the tray of
  // the new record.
  game.board = Data::BoardData{4, kBlocks, kPiece, kPiece};

  MirrorBoardRecords(game);

  ASSERT_TRUE(game.multiPieceBoard);
  EXPECT_EQ(game.multiPieceBoard->blockData, kBlocks);
  EXPECT_EQ(game.multiPieceBoard->maxUnlockedBlock, 4);
  EXPECT_TRUE(game.multiPieceBoard->trayPieces.empty());
  EXPECT_EQ(game.board->activePiece, kPiece);
  for (const Mode mode : {Mode::Normal, Mode::Vanilla, Mode::NextPiece, Mode::ThreePiece}) {
    EXPECT_EQ(MaxUnlockedBlockFor(game, mode), 4);
  }
}

TEST(SavedGameRestoreTest, AGameWithoutABoardGetsTwoEmptyOnes) {
  Data::GameData game;
  EXPECT_EQ(MaxUnlockedBlockFor(game, Mode::Normal), 0);

  MirrorBoardRecords(game);

  // Comparing the optional with a plain value also proves that it is set, since an empty optional
  // never equals a value.
  EXPECT_EQ(game.board, Data::BoardData{});
  EXPECT_EQ(game.multiPieceBoard, Data::MultiPieceBoardData{});
}

}  // namespace
}  // namespace Plovix::Game
