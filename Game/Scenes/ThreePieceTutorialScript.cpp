/*
 * Builds the tutorial's pieces and steps for a given board. The target cells are fixed, while the
 * point where each drag ends is worked out from the board's grid size, cube size and spacing.
 */
#include "Game/Scenes/ThreePieceTutorialScript.h"

#include <utility>
#include <vector>

#include "Game/Core/GridSystem/Grid.h"

namespace Plovix::Scenes {
namespace {

using Game::BlockType;
using Game::IntVector2;
using Game::PieceType;

// Where the finger's drag ends for a placement: the middle of the target cells. The grid is centred on
// the scene's origin.
stavo::Vector3 CentreOf(const Game::Board& board, const std::vector<IntVector2>& cells) {
  const std::int32_t gridSize = board.gridSize();
  const float size = board.cubeSize();
  // The grid's width: n cubes and n - 1 gaps. Four cubes of 1 with a spacing of 0.5 make 5.5, so
  // the corner passed below is (-2.75, 2.75).
  const float extent = static_cast<float>(gridSize) * size + static_cast<float>(gridSize - 1) * board.spacing();
  stavo::Vector3 sum{0, 0, 0};
  for (const IntVector2 cell : cells) {
    sum = sum + Game::GridSystem::Grid::GetPositionForGridIndex(cell.x, cell.y, -extent / 2, extent / 2, size,
                                                                board.spacing());
  }
  // The mean of the positions; `cells` must not be empty, as their count is the divisor.
  return sum * (1.0f / static_cast<float>(cells.size()));
}

Game::MultiPieceTutorial::TutSteps Place(const Game::Board& board, std::vector<IntVector2> cells) {
  // Braces evaluate from left to right, so CentreOf reads the cells before they are moved.
  return {false, CentreOf(board, cells), std::move(cells)};
}

}  // namespace

Game::MultiPieceTutorial::Settings ThreePieceTutorialScript(const Game::Board& board) {
  Game::MultiPieceTutorial::Settings settings;
  settings.tutPieces = {{{BlockType::ONE, BlockType::ONE}, PieceType::DOUBLE},
                        {{BlockType::ONE}, PieceType::SINGLE},
                        {{BlockType::TWO, BlockType::TWO}, PieceType::DOUBLE}};
  settings.Steps = {Place(board, {{1, 2}, {2, 2}}),
                    Place(board, {{3, 2}}),
                    {true, {}, {}},
                    Place(board, {{3, 0}, {3, 1}})};
  return settings;
}

}  // namespace Plovix::Scenes
