#pragma once
// The board of the ThreePiece mode: three pieces offered at once. The tray refills when its last piece
// is placed, with kinds the three-piece simulator chooses; the game ends when none of the tray's
// pieces fits.

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Board/Simulation/ThreePieceSimulator.h"
#include "Game/Core/Trays/MultiPieceTray.h"

namespace Plovix::Game {

class MultiPieceTrayBoard final : public Board {
 public:
  // The per-slot kinds and block pools of a saved tray.
  struct PieceData {
    std::vector<PieceType> pieces;
    std::vector<BlockTypePool> blocks;
  };

  MultiPieceTrayBoard(stavo::Ref<GridSystem::Grid> grid, stavo::Ref<MultiPieceTray> pieceTray, Settings settings);
  ~MultiPieceTrayBoard() override;

  MultiPieceTray& multiPieceTray() const { return *multiPieceTray_; }
  // None before StartBoard.
  ThreePieceSimulator* threeSimulator() const { return threeSimulator_.get(); }

  void StartBoard() override;
  void SpawnStartSetOfPieces() override;
  void OnPieceDrop(const stavo::Ref<IPiece>& piece) override;
  // No slot holds a piece that fits; an array without pieces is game over.
  bool IsGameOver(const std::vector<stavo::Ref<IPiece>>& pieces) const;

  bool SaveState(Data::GameData& gameData) override;
  void SaveUnlockedBlock(Data::GameData& gameData, std::int32_t maxUnlockedBlock) override;
  // A game saved in another mode (no three-piece record) restores nothing and answers false.
  bool LoadState(const Data::GameData& gameData) override;
  static PieceData GetTrayPieces(const std::vector<std::optional<Data::PieceData>>& savedPieces);
  // The restored pieces fill the slots front to back, so the k-th piece in the slots was made from the
  // k-th saved piece; each is turned back into the orientation of its own record.
  static void RotatePieces(const std::vector<stavo::Ref<IPiece>>& pieces,
                           const std::vector<std::optional<Data::PieceData>>& savedPieces);

 private:
  void OnActionsComplete();

  stavo::Ref<MultiPieceTray> multiPieceTray_;
  std::unique_ptr<ThreePieceSimulator> threeSimulator_;
};

}  // namespace Plovix::Game
