/*
 * Tests a possible double piece on the live grid: it marks a free cell and one free neighbour
 * full, asks the board whether another double still fits, and empties both again. The scan stops
 * at the first pair that leaves no room. The grid passed in must be the one the board reads, or
 * the marks would not affect its answer.
 */
#include "Game/Core/Board/Simulation/PreviewPieceSimulator.h"

#include "Game/Core/Board/Board.h"

namespace Plovix::Game {

using GridSystem::Grid;
using GridSystem::GridBlock;

bool PreviewPieceSimulator::SimulateFailCaseDoublePiece(Grid& grid) {
  CurrentSimulationState = SimulationState::NOT_EXECUTED;
  const std::int32_t size = grid.gridSize();
  for (std::int32_t column = 0; column < size; ++column) {
    for (std::int32_t row = 0; row < size; ++row) {
      if (RunSimulationForBlock(column, row, grid) == BlockResult::DoesNotFit) {
        spawnDoubleInRow = DoublesAfterFailCase;
        return true;
      }
    }
  }
  // Still NOT_EXECUTED after the full scan means that no pair was ever tried, so no double fits
  // even now.
  if (CurrentSimulationState == SimulationState::NOT_EXECUTED) {
    spawnDoubleInRow = DoublesAfterFailCase;
    return true;
  }
  return false;
}

PreviewPieceSimulator::BlockResult PreviewPieceSimulator::RunSimulationForBlock(std::int32_t x, std::int32_t y,
                                                                                const Grid& grid) {
  const auto& cells = grid.GetGridBlocks();
  const std::int32_t last = grid.gridSize() - 1;
  GridBlock& cell = *cells[y][x];
  if (cell.HasElement()) return BlockResult::Passes;
  GridBlock* partner = nullptr;
  // The right neighbour is preferred and the lower one is considered only when the right one is
  // missing or full, so each cell yields at most one trial.
  if (x != last && !cells[y][x + 1]->HasElement()) {
    partner = cells[y][x + 1].Get();
  } else if (y != last && !cells[y + 1][x]->HasElement()) {
    partner = cells[y + 1][x].Get();
  }
  if (!partner) return BlockResult::Passes;
  return FailCaseResponde(cell, *partner) ? BlockResult::Fits : BlockResult::DoesNotFit;
}

bool PreviewPieceSimulator::FailCaseResponde(GridBlock& firstBlock, GridBlock& secondBlock) {
  CurrentSimulationState = SimulationState::EXECUTED;
  firstBlock.ChangeBlockStateToFull();
  secondBlock.ChangeBlockStateToFull();
  const bool fits = playingBoard_.HasSpaceForPiece(2);
  // Both cells were empty on entry, so emptying them restores the grid. With just three free cells
  // in a row, marking the first two leaves one, and the answer is false.
  firstBlock.ChangeBlockStateToEmpty();
  secondBlock.ChangeBlockStateToEmpty();
  return fits;
}

}  // namespace Plovix::Game
