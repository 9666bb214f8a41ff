#pragma once
// Decides from the free space on the board whether the next preview piece must be a single block, so
// that a nearly full board does not end the game through bad luck, and asks for two double pieces
// once the danger has passed.

#include <cstdint>

#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/GridSystem/GridBlock.h"

namespace Plovix::Game {

class Board;

class PreviewPieceSimulator {
 public:
  enum class SimulationState : std::int32_t {
    NOT_EXECUTED = 0,
    EXECUTED = 1,
  };

  // How many previews after a fail case are double pieces.
  static constexpr std::int32_t DoublesAfterFailCase = 2;

  // The board outlives its simulator.
  explicit PreviewPieceSimulator(const Board& playingBoard) : playingBoard_(playingBoard) {}

  // True when some double piece placed on two neighbouring free cells would leave no room for another
  // double, or when no two neighbouring cells are free at all; then the next two RequestToSpawnDouble
  // calls answer true. Cells are marked full only during the call.
  bool SimulateFailCaseDoublePiece(GridSystem::Grid& grid);
  // Counts down on every call, also below zero.
  bool RequestToSpawnDouble() { return spawnDoubleInRow-- > 0; }

  SimulationState CurrentSimulationState = SimulationState::NOT_EXECUTED;
  std::int32_t spawnDoubleInRow = 0;

 private:
  // Whether a double still fits after one is put on the cell and its right or lower neighbour; none
  // when neither neighbour pair is free.
  enum class BlockResult { Passes, Fits, DoesNotFit };
  BlockResult RunSimulationForBlock(std::int32_t x, std::int32_t y, const GridSystem::Grid& grid);
  bool FailCaseResponde(GridSystem::GridBlock& firstBlock, GridSystem::GridBlock& secondBlock);

  const Board& playingBoard_;
};

}  // namespace Plovix::Game
