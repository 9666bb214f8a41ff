/*
 * Rebuilds one board record from the other so that both hold the same blocks, and reads a mode's
 * highest unlocked kind from the matching record.
 */
#include "Game/Core/Save/SavedGameRestore.h"

namespace Plovix::Game {

void MirrorBoardRecords(Data::GameData& gameData) {
  // The multi-piece record wins: a single-piece record already present is replaced whole, pieces
  // included.
  if (gameData.multiPieceBoard) {
    Data::BoardData board;
    board.maxUnlockedBlock = gameData.multiPieceBoard->maxUnlockedBlock;
    board.blockData = gameData.multiPieceBoard->blockData;
    gameData.board = std::move(board);
    return;
  }
  // An empty record made here gives the copies below something to read.
  if (!gameData.board) gameData.board = Data::BoardData{};
  Data::MultiPieceBoardData multiPieceBoard;
  multiPieceBoard.maxUnlockedBlock = gameData.board->maxUnlockedBlock;
  multiPieceBoard.blockData = gameData.board->blockData;
  gameData.multiPieceBoard = std::move(multiPieceBoard);
}

std::int32_t MaxUnlockedBlockFor(const Data::GameData& gameData, Configuration::Mode mode) {
  if (mode == Configuration::Mode::ThreePiece) {
    return gameData.multiPieceBoard ? gameData.multiPieceBoard->maxUnlockedBlock : 0;
  }
  return gameData.board ? gameData.board->maxUnlockedBlock : 0;
}

}  // namespace Plovix::Game
