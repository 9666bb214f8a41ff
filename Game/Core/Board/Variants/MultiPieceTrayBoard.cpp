/*
 * Runs a board whose tray offers several pieces. A drop goes through DropPiece, which is given one
 * step that takes the piece from the tray and another that simulates the free space, asks the tray
 * to spawn with the resulting kinds and checks for game over. Saving and loading use a record of
 * their own, in which each tray slot keeps its place.
 */
#include "Game/Core/Board/Variants/MultiPieceTrayBoard.h"

#include <algorithm>

#include "Base/Exception.h"

namespace Plovix::Game {

namespace {

constexpr const char* TrayBoardMoveSuccessEffect = "MOVE_SUCCESS";

}  // namespace

// The base class is initialised before the member, so it receives a copy of `pieceTray` and only
// then is the parameter moved from.
MultiPieceTrayBoard::MultiPieceTrayBoard(stavo::Ref<GridSystem::Grid> grid, stavo::Ref<MultiPieceTray> pieceTray,
                                         Settings settings)
    : Board(std::move(grid), pieceTray, settings), multiPieceTray_(std::move(pieceTray)) {}

MultiPieceTrayBoard::~MultiPieceTrayBoard() = default;

void MultiPieceTrayBoard::StartBoard() {
  threeSimulator_ = std::make_unique<ThreePieceSimulator>(*this);
  multiPieceTray_->SpawnPieces(std::nullopt, std::nullopt, false);
}

void MultiPieceTrayBoard::SpawnStartSetOfPieces() { multiPieceTray_->SpawnPieces(std::nullopt, std::nullopt, false); }

void MultiPieceTrayBoard::OnPieceDrop(const stavo::Ref<IPiece>& piece) {
  // The first callback holds its own Ref to the piece, so it does not depend on the caller's
  // reference when DropPiece runs it.
  DropPiece(
      piece,
      [this, piece] {
        multiPieceTray_->RemovePiece(piece);
        PlayEffect(TrayBoardMoveSuccessEffect);
      },
      [this] { OnActionsComplete(); });
}

void MultiPieceTrayBoard::OnActionsComplete() {
  // LoadState does not create the simulator, so a board restored without StartBoard gets it here.
  if (!threeSimulator_) threeSimulator_ = std::make_unique<ThreePieceSimulator>(*this);
  // `kinds` refers to the simulator's own list, which the next GenerateSimulatedPieces call
  // overwrites.
  const std::vector<PieceType>& kinds = threeSimulator_->GenerateSimulatedPieces(grid());
  const auto& pieces = multiPieceTray_->SpawnPieces(std::nullopt, kinds, false);
  if (IsGameOver(pieces)) EndGame();
}

bool MultiPieceTrayBoard::IsGameOver(const std::vector<stavo::Ref<IPiece>>& pieces) const {
  // Empty slots are passed over, so a tray with one remaining piece is judged by that piece alone.
  // For no slots at all none_of is true.
  return std::none_of(pieces.begin(), pieces.end(), [this](const stavo::Ref<IPiece>& slot) {
    const IPiece* piece = slot.Get();
    return piece && HasSpaceForPiece(*piece);
  });
}

bool MultiPieceTrayBoard::SaveState(Data::GameData& gameData) {
  Data::MultiPieceBoardData board;
  board.blockData = GetBlockData();
  // An empty slot is saved as an entry without a value, which keeps the number of entries equal to
  // the number of slots.
  for (const stavo::Ref<IPiece>& slot : multiPieceTray_->piecesArray()) board.trayPieces.push_back(GetPieceData(slot));
  gameData.multiPieceBoard = std::move(board);
  return true;
}

void MultiPieceTrayBoard::SaveUnlockedBlock(Data::GameData& gameData, std::int32_t maxUnlockedBlock) {
  if (!gameData.multiPieceBoard) {
    throw sys::InvalidOperationException("The three-piece board must be saved before its highest kind.");
  }
  gameData.multiPieceBoard->maxUnlockedBlock = maxUnlockedBlock;
}

bool MultiPieceTrayBoard::LoadState(const Data::GameData& gameData) {
  if (!gameData.multiPieceBoard) return false;
  const Data::MultiPieceBoardData& saved = *gameData.multiPieceBoard;
  LoadBlocks(saved.blockData);
  const PieceData tray = GetTrayPieces(saved.trayPieces);
  const auto& pieces = multiPieceTray_->OverrideSpawnPieces(tray.blocks, tray.pieces, false);
  // The pieces have to exist before they can be turned, so the rotations are applied last, from
  // the same saved entries.
  RotatePieces(pieces, saved.trayPieces);
  return true;
}

// Both lists get one entry per saved slot, so an index means the same slot in each. Saved slots
// with two blocks, nothing and one block give DOUBLE, EMPTY and SINGLE.
MultiPieceTrayBoard::PieceData MultiPieceTrayBoard::GetTrayPieces(
    const std::vector<std::optional<Data::PieceData>>& savedPieces) {
  PieceData tray;
  for (const auto& saved : savedPieces) {
    if (!saved) {
      tray.blocks.emplace_back(std::nullopt);
      tray.pieces.push_back(PieceType::EMPTY);
      continue;
    }
    tray.blocks.emplace_back(saved->blocks);
    tray.pieces.push_back(saved->blocks.size() > 1 ? PieceType::DOUBLE : PieceType::SINGLE);
  }
  return tray;
}

void MultiPieceTrayBoard::RotatePieces(const std::vector<stavo::Ref<IPiece>>& pieces,
                                       const std::vector<std::optional<Data::PieceData>>& savedPieces) {
  auto saved = savedPieces.begin();
  for (const stavo::Ref<IPiece>& slot : pieces) {
    IPiece* piece = slot.Get();
    if (!piece) continue;
    // Slots and records advance separately, each skipping its own gaps. With saved entries none,
    // A, B and slots a, b, empty, the first search skips to A for a and the second finds B for b.
    saved = std::find_if(saved, savedPieces.end(), [](const auto& record) { return record.has_value(); });
    if (saved == savedPieces.end()) return;
    RestoreRotation(*piece, (*saved)->rotation);
    // Without this step the next search would find the same record again.
    ++saved;
  }
}

}  // namespace Plovix::Game
