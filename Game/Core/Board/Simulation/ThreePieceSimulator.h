#pragma once
// Chooses the kinds of the three-piece tray's next pieces from the free space on the board: the first
// is a single block whenever a cell is free, and each further double has a free pair left for it in a
// simulated packing of the pieces before it.

#include <cstdint>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/GridSystem/GridBlock.h"
#include "Game/Core/Pieces/PieceType.h"

namespace Plovix::Game {

class Board;

class ThreePieceSimulator {
 public:
  static constexpr std::int32_t simulatedTypesSize = 3;

  // The board outlives its simulator.
  explicit ThreePieceSimulator(const Board& playingBoard) : playingBoard_(playingBoard) {}

  // Three kinds; the same list object on every call. Cells are marked full only during the call.
  const std::vector<PieceType>& GenerateSimulatedPieces(GridSystem::Grid& grid);

 private:
  void RunSimulationForBlock(std::int32_t x, std::int32_t y, const GridSystem::Grid& grid);
  void LockBlocks(GridSystem::GridBlock& first, GridSystem::GridBlock& second);
  void Lock(GridSystem::GridBlock& cell);
  PieceType AddTypesInTheList() const;
  void FillTheList();
  void ReleaseLockedBlocks();

  std::vector<stavo::Ref<GridSystem::GridBlock>> blockSimulated_;
  std::vector<PieceType> simulatedTypes_;
  const Board& playingBoard_;
};

}  // namespace Plovix::Game
