/*
 * Runs a board with one tray piece at a time. A drop goes through DropPiece; its first callback
 * removes the piece and its second spawns the next one and decides whether play goes on. Saving
 * and loading use the shared board record and fill only its blocks and active piece. Level manager
 * and data tracker come from the service provider and may be absent, which play tolerates.
 */
#include "Game/Core/Board/Variants/RegularBoard.h"

#include <memory>

#include "Engine/Core/Random.h"
#include "Game/Core/Generation/IBlockGenerator.h"
#include "Game/Core/GridSystem/GridElement.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Statistics/DataTracker.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"

namespace Plovix::Game {

namespace {

constexpr const char* MoveSuccessEffect = "MOVE_SUCCESS";
constexpr const char* NewPieceEffect = "NEW_PIECE";

// Pre-placed blocks are of kinds ONE to FIVE.
constexpr std::int32_t RandomKindMin = 1;
constexpr std::int32_t RandomKindMaxExclusive = 6;

PieceType SavedPieceType(const Data::PieceData& saved) {
  return saved.blocks.size() > 1 ? PieceType::DOUBLE : PieceType::SINGLE;
}

}  // namespace

RegularBoard::RegularBoard(stavo::Ref<GridSystem::Grid> grid, stavo::Ref<RegularPieceTray> pieceTray, Settings settings)
    : Board(std::move(grid), pieceTray, settings), regularPieceTray_(std::move(pieceTray)) {}

void RegularBoard::StartBoard() {
  SpawnNewPiece();
  LocateRandomPieces();
}

void RegularBoard::LocateRandomPieces() {
  const auto levels = Shell::PlovixServiceProvider::GetService<LevelManager>();
  // The random blocks are placed only while the request flag is 1.
  if (!levels || levels->locateRandomPiece() != 1) return;
  const std::optional<MergeLevels::MergeLevel>& level = levels->CurrentMergeLevel();
  // The two counts are the bounds of the random number of blocks. A level with fewer than two gets
  // no blocks, yet the request is still cleared below.
  if (level && level->RandomPieceCounts.size() >= 2) {
    const std::int32_t count = stavo::Random::Range(level->RandomPieceCounts[0], level->RandomPieceCounts[1]);
    for (std::int32_t i = 0; i < count; ++i) {
      // Asked afresh on each pass, because the block placed before has taken a cell. An empty
      // answer means the board is full, and the remaining blocks are dropped.
      const std::vector<IntVector2> free = grid().GetEmptyPosition(1);
      if (free.empty()) break;
      const auto kind = static_cast<BlockType>(stavo::Random::Range(RandomKindMin, RandomKindMaxExclusive));
      const stavo::Ref<IBlock> block = blockGenerator().Generate(kind);
      grid().GetGridBlockAtGridPosition(free.front())
          ->AddElement(*block->transform().GetSceneObject().GetComponent<GridSystem::GridElement>());
      AppendToHistory(block);
    }
  }
  // Clearing the flag keeps a later StartBoard from adding the blocks again.
  levels->SetLocateRandomPiece(0);
}

void RegularBoard::Remove(const stavo::Ref<IPiece>& piece) { regularPieceTray_->RemovePiece(piece); }

void RegularBoard::OnPieceDrop(const stavo::Ref<IPiece>& piece) {
  DropPiece(
      piece,
      [this, piece] {
        Remove(piece);
        PlayEffect(MoveSuccessEffect);
      },
      [this] { OnActionsComplete(); });
}

// Spawns the next piece and tests it against the board. A fitting piece continues the game, an
// unfitting double is exchanged for a single, and the game ends when there is no piece or when a
// single does not fit either.
void RegularBoard::OnActionsComplete() {
  const auto tracker = Shell::PlovixServiceProvider::GetService<DataTracker>();
  const stavo::Ref<IPiece> piece = SpawnNewPiece();
  if (!piece) {
    EndGame();
    return;
  }
  if (HasSpaceForPiece(*piece)) {
    // Doubles are counted only once they are known to fit, so one that is exchanged below does not
    // add to this count.
    if (piece->type() == PieceType::DOUBLE && tracker) ++tracker->doublePieceCount;
    PlayEffect(NewPieceEffect);
    return;
  }
  // There is no smaller kind to fall back on.
  if (piece->type() != PieceType::DOUBLE) {
    EndGame();
    return;
  }
  // The tray offers one piece at a time, so the double has to leave before its replacement is
  // spawned.
  Remove(piece);
  const stavo::Ref<IPiece> single = regularPieceTray_->SpawnPiece(std::nullopt, PieceType::SINGLE);
  // A single needs just one free cell, so this fails on a full board or when the tray returned no
  // piece.
  if (single && HasSpaceForPiece(*single)) {
    PlayEffect(NewPieceEffect);
    if (tracker) ++tracker->forcedOnePieceCount;
    return;
  }
  EndGame();
}

bool RegularBoard::SaveState(Data::GameData& gameData) {
  Data::BoardData board;
  board.blockData = GetBlockData();
  const auto held = regularPieceTray_->pieces();
  // An empty tray leaves the active piece unset, which LoadState answers by spawning a new one.
  if (!held.empty()) board.activePiece = GetPieceData(held.front());
  gameData.board = std::move(board);
  return true;
}

bool RegularBoard::LoadState(const Data::GameData& gameData) {
  // Without a board record nothing is touched and no piece is spawned; false tells the caller so.
  if (!gameData.board) return false;
  LoadBlocks(gameData.board->blockData);
  const std::optional<Data::PieceData>& saved = gameData.board->activePiece;
  if (!saved) {
    SpawnNewPiece();
    return true;
  }
  // The saved blocks serve as the pool and their number sets the kind. Rotation is restored only
  // if the tray did return a piece.
  if (const stavo::Ref<IPiece> piece = regularPieceTray_->SpawnPiece(saved->blocks, SavedPieceType(*saved))) {
    RestoreRotation(*piece, saved->rotation);
  }
  return true;
}

}  // namespace Plovix::Game
