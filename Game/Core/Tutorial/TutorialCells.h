#pragma once
// The grid cells a tutorial step opens: while a step runs, only its target cells accept a dropped
// piece. Occupied cells are never disabled: they refuse a drop anyway, and a merge still running
// from the last move must be able to put its new block into its cell.

#include <vector>

#include "Engine/Scene/Ref.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/GridSystem/GridBlock.h"
#include "Game/Core/Utils/IntVector2.h"

namespace Plovix::Game {

class TutorialCells {
 public:
  TutorialCells() = delete;

  // The cells at those positions, each once, in first-seen order; positions off the grid are skipped.
  static std::vector<stavo::Ref<GridSystem::GridBlock>> At(const GridSystem::Grid& grid,
                                                            const std::vector<IntVector2>& positions);
  static void EnableAll(const GridSystem::Grid& grid);
  // Every other empty cell disabled.
  static void EnableOnly(const GridSystem::Grid& grid, const std::vector<stavo::Ref<GridSystem::GridBlock>>& cells);
};

}  // namespace Plovix::Game
