/*
 * Packs imaginary pieces into the live grid to choose three piece kinds. The scan goes column by
 * column, marking the cells of each imagined piece full so that later ones cannot reuse them, and
 * records a kind each time. The marked cells are kept in a list and emptied again before the
 * result is returned. The grid must be the one the board reads, since the board's space test
 * decides between single and double.
 */
#include "Game/Core/Board/Simulation/ThreePieceSimulator.h"

#include "Game/Core/Board/Board.h"

namespace Plovix::Game {

using GridSystem::Grid;
using GridSystem::GridBlock;

const std::vector<PieceType>& ThreePieceSimulator::GenerateSimulatedPieces(Grid& grid) {
  simulatedTypes_.clear();
  const std::int32_t size = grid.gridSize();
  for (std::int32_t column = 0; column < size && simulatedTypes_.size() < simulatedTypesSize; ++column) {
    for (std::int32_t row = 0; row < size && simulatedTypes_.size() < simulatedTypesSize; ++row) {
      RunSimulationForBlock(column, row, grid);
    }
  }
  ReleaseLockedBlocks();
  FillTheList();
  return simulatedTypes_;
}

void ThreePieceSimulator::RunSimulationForBlock(std::int32_t x, std::int32_t y, const Grid& grid) {
  const auto& cells = grid.GetGridBlocks();
  const std::int32_t last = grid.gridSize() - 1;
  GridBlock& cell = *cells[y][x];
  // The first free cell found becomes the single. Locking it makes the next test return, so one
  // call adds at most one kind and the list cannot pass its limit.
  if (!cell.HasElement() && simulatedTypes_.empty()) {
    simulatedTypes_.push_back(PieceType::SINGLE);
    Lock(cell);
  }
  if (cell.HasElement()) return;
  if (x != last && !cells[y][x + 1]->HasElement()) {
    LockBlocks(cell, *cells[y][x + 1]);
  } else if (y != last && !cells[y + 1][x]->HasElement()) {
    LockBlocks(cell, *cells[y + 1][x]);
  }
}

void ThreePieceSimulator::LockBlocks(GridBlock& first, GridBlock& second) {
  Lock(first);
  Lock(second);
  // The kind is chosen after the pair is locked, so DOUBLE means that another pair is still free.
  // With only five free cells in one row, the first is the SINGLE, the next two give DOUBLE
  // because two remain, and the last two give SINGLE.
  simulatedTypes_.push_back(AddTypesInTheList());
}

void ThreePieceSimulator::Lock(GridBlock& cell) {
  cell.ChangeBlockStateToFull();
  blockSimulated_.emplace_back(cell);
}

PieceType ThreePieceSimulator::AddTypesInTheList() const {
  return playingBoard_.HasSpaceForPiece(2) ? PieceType::DOUBLE : PieceType::SINGLE;
}

// Pads with singles when the scan found too few places; a full board gives three singles.
void ThreePieceSimulator::FillTheList() {
  while (simulatedTypes_.size() < simulatedTypesSize) simulatedTypes_.push_back(PieceType::SINGLE);
}

void ThreePieceSimulator::ReleaseLockedBlocks() {
  for (const auto& cell : blockSimulated_) {
    if (GridBlock* alive = cell.Get()) alive->ChangeBlockStateToEmpty();
  }
  blockSimulated_.clear();
}

}  // namespace Plovix::Game
