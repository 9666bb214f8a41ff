// The board's record in the saved game.

#include <algorithm>

#include "Base/Exception.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Blocks/BlockExtensions.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Board/CellContents.h"
#include "Game/Core/Generation/IBlockGenerator.h"
#include "Game/Core/GridSystem/GridElement.h"
#include "Game/Core/Trays/PieceTray.h"

namespace Plovix::Game {

bool Board::SaveState(Data::GameData& gameData) {
  Data::BoardData board;
  board.blockData = GetBlockData();
  board.activePiece = GetPieceData(pieceTray_->CurrentPiece());
  board.previewPiece = GetPieceData(pieceTray_->PreviewPiece());
  // An active piece saved without a preview is recorded twice, so LoadState finds blocks for both
  // pieces instead of asking the tray for a preview with no pool or kind.
  if (board.activePiece && !board.previewPiece) board.previewPiece = board.activePiece;
  gameData.board = std::move(board);
  return true;
}

void Board::SaveUnlockedBlock(Data::GameData& gameData, std::int32_t maxUnlockedBlock) {
  // The value lives inside the board's record. SaveState replaces that record as a whole, so it
  // has to run before this call, and running it again drops what was stored here.
  if (!gameData.board) throw sys::InvalidOperationException("The board's record must be saved first.");
  gameData.board->maxUnlockedBlock = maxUnlockedBlock;
}

std::vector<Data::BlockData> Board::GetBlockData() const {
  std::vector<Data::BlockData> records;
  records.reserve(placedBlockHistory_.size());
  // Walks the history back to front: its last entry becomes the first record.
  for (auto block = placedBlockHistory_.rbegin(); block != placedBlockHistory_.rend(); ++block) {
    const stavo::Ref<GridSystem::GridBlock> cell = CellOfBlock(**block);
    // A block in the history that sits in no cell has no position to store and is left out.
    if (cell) records.push_back(Data::BlockData{cell->gridPosition(), (*block)->type()});
  }
  return records;
}

std::optional<Data::PieceData> Board::GetPieceData(const stavo::Ref<IPiece>& piece) {
  if (!piece) return std::nullopt;
  Data::PieceData record;
  for (const stavo::Ref<IBlock>& block : piece->blocks()) record.blocks.push_back(block->type());
  record.rotation = piece->rotation();
  return record;
}

bool Board::LoadState(const Data::GameData& gameData) {
  static const Data::BoardData noBoard;
  // A game without a board record loads like an empty one: no blocks are placed, and both pieces
  // are created without a saved pool or kind.
  const Data::BoardData& board = gameData.board ? *gameData.board : noBoard;
  LoadBlocks(board.blockData);
  CreatePlayablePiece(board.activePiece, [this](const BlockTypePool& pool, std::optional<PieceType> type) {
    pieceTray_->CreateSelectablePiece(pool, type);
  });
  CreatePlayablePiece(board.previewPiece, [this](const BlockTypePool& pool, std::optional<PieceType> type) {
    pieceTray_->CreateNextPreviewPiece(pool, type);
  });
  return true;
}

// Works in two passes, the first checking every record and the second placing the blocks and
// adding them to the history in record order.
void Board::LoadBlocks(const std::vector<Data::BlockData>& blockData) {
  // Checked before anything is placed, so a bad record leaves the board as it was.
  std::vector<IntVector2> taken;
  for (const Data::BlockData& record : blockData) {
    const IntVector2 at = record.position;
    // IsOnGrid must come first, since it keeps the cell lookup from running with a position
    // outside the grid. Nothing is placed during this pass, so two records for the same cell can
    // only be caught through `taken`.
    if (!grid_->IsOnGrid(at.x, at.y) || grid_->GetGridBlockAtGridPosition(at)->HasElement() ||
        std::find(taken.begin(), taken.end(), at) != taken.end()) {
      throw sys::ArgumentException("The saved block at " + at.ToString() + " is off the board or on a taken cell.");
    }
    taken.push_back(at);
  }
  for (const Data::BlockData& record : blockData) {
    const stavo::Ref<IBlock> block = blockGenerator_->Generate(record.type);
    grid_->GetGridBlockAtGridPosition(record.position)->AddElement(*BlockExtensions::GetGridElement(*block));
    AppendToHistory(block);
  }
}

void Board::CreatePlayablePiece(const std::optional<Data::PieceData>& savedPiece, const CreatePiece& createPiece) {
  if (!savedPiece) {
    createPiece(std::nullopt, std::nullopt);
    return;
  }
  // The kind follows from the block count: two saved blocks give DOUBLE, one gives SINGLE.
  createPiece(savedPiece->blocks, savedPiece->blocks.size() > 1 ? PieceType::DOUBLE : PieceType::SINGLE);
  // The rotation goes to whichever piece the tray created last, so it has to be restored before
  // the next piece is created. The tray may have none, and then there is nothing to turn.
  if (const stavo::Ref<IPiece> piece = pieceTray_->LastCreatedPiece()) RestoreRotation(*piece, savedPiece->rotation);
}

void Board::RestoreRotation(IPiece& piece, std::int32_t savedRotation) {
  // Unturned pieces stop here, as does any other value below 90, negative ones included.
  if (savedRotation < 90) return;
  // A quarter turn is −90°, so a piece turned c times reads 360 − 90c: c = 4 − rotation / 90.
  const std::int32_t turns = (4 - (savedRotation / 90) % 4) % 4;
  // A saved 270 gives 4 − 3 = 1 turn, 180 gives 2 and 90 gives 3. For 360 the inner remainder is 0
  // and the outer one turns the resulting 4 into 0 turns.
  for (std::int32_t turn = 0; turn < turns; ++turn) piece.Rotate();
}

}  // namespace Plovix::Game
