// The board's space test and the choice of the next preview piece.

#include "Game/Core/Board/Board.h"
#include "Game/Core/Board/Simulation/PreviewPieceSimulator.h"
#include "Game/Core/Trays/PieceTray.h"

namespace Plovix::Game {
namespace {

using GridSystem::GridBlock;

// Calls `visit` for each cell of the run from (x, y) rightwards or downwards up to the first FULL cell
// or the edge, until `visit` answers false.
template <class Visit>
void WalkEmptyRun(const GridSystem::Grid::Rows& rows, std::int32_t x, std::int32_t y, bool horizontal, Visit visit) {
  // The row count bounds x as well as y, so the grid is taken to be square.
  const auto size = static_cast<std::int32_t>(rows.size());
  for (std::int32_t step = 0; step < size; ++step) {
    const std::int32_t cx = horizontal ? x + step : x;
    const std::int32_t cy = horizontal ? y : y + step;
    if (cx >= size || cy >= size) return;
    const stavo::Ref<GridBlock>& cell = rows[cy][cx];
    // The full-cell test comes first, so `visit` is handed empty cells only and a full starting
    // cell ends the walk with no visit at all.
    if (cell->HasElement() || !visit(cell)) return;
  }
}

}  // namespace

// Only the number of blocks counts. The piece's current rotation is ignored, because the search
// tries both directions.
bool Board::HasSpaceForPiece(const IPiece& piece) const {
  return HasSpaceForPiece(static_cast<std::int32_t>(piece.blocks().size()));
}

// Treats each cell as the left or top end of a straight run, so runs to the left or upwards need
// no walk of their own. For a size of 2, the first free cell makes run 1 and the walk goes on, the
// second makes it 2 and the walk stops, and the answer is true.
bool Board::HasSpaceForPiece(std::int32_t pieceBlockSize) const {
  const GridSystem::Grid::Rows& rows = grid_->GetGridBlocks();
  const auto size = static_cast<std::int32_t>(rows.size());
  for (std::int32_t y = 0; y < size; ++y) {
    for (std::int32_t x = 0; x < size; ++x) {
      for (bool horizontal : {true, false}) {
        std::int32_t run = 0;
        WalkEmptyRun(rows, x, y, horizontal, [&](const stavo::Ref<GridBlock>&) { return ++run < pieceBlockSize; });
        if (run >= pieceBlockSize) return true;
      }
    }
  }
  return false;
}

// The starting cell is the first entry when it is empty; when it is full the result is empty.
// Cells to its left or above it are not looked at.
std::vector<stavo::Ref<GridBlock>> Board::GetConnectedEmptyGridBlocks(const GridBlock& startingBlock,
                                                                      bool horizontal) const {
  std::vector<stavo::Ref<GridBlock>> run;
  WalkEmptyRun(grid_->GetGridBlocks(), startingBlock.gridPosition().x, startingBlock.gridPosition().y, horizontal,
               [&](const stavo::Ref<GridBlock>& cell) {
                 run.push_back(cell);
                 return true;
               });
  return run;
}

void Board::SimulateAndCreatePreviewPiece() {
  std::optional<PieceType> kind;
  // The fail case is asked first and short-circuits the other branch, so a forced single does not
  // use up one of the pending doubles. With no simulator the kind stays unset.
  if (previewPieceSimulator_ && previewPieceSimulator_->SimulateFailCaseDoublePiece(*grid_)) {
    kind = PieceType::SINGLE;
  } else if (previewPieceSimulator_ && previewPieceSimulator_->RequestToSpawnDouble()) {
    kind = PieceType::DOUBLE;
  }
  pieceTray_->CreateNextPreviewPiece(std::nullopt, kind);
}

}  // namespace Plovix::Game
