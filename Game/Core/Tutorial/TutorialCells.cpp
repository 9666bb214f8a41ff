#include "Game/Core/Tutorial/TutorialCells.h"

#include <algorithm>

#include "Game/Core/Utils/ArrayUtilities.h"

namespace Plovix::Game {
namespace {

using GridSystem::GridBlock;

bool Contains(const std::vector<stavo::Ref<GridBlock>>& cells, const stavo::Ref<GridBlock>& cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

void SetDisabled(const GridSystem::Grid& grid, bool disabled) {
  for (const stavo::Ref<GridBlock>& cell : ArrayUtilities::FlattenArray(grid.GetGridBlocks())) {
    if (cell) cell->isDisabled = disabled;
  }
}

}  // namespace

std::vector<stavo::Ref<GridBlock>> TutorialCells::At(const GridSystem::Grid& grid,
                                                     const std::vector<IntVector2>& positions) {
  std::vector<stavo::Ref<GridBlock>> cells;
  for (const IntVector2& position : positions) {
    if (!grid.IsOnGrid(position.x, position.y)) continue;
    stavo::Ref<GridBlock> cell = grid.GetGridBlockAtGridPosition(position);
    if (cell && !Contains(cells, cell)) cells.push_back(cell);
  }
  return cells;
}

void TutorialCells::EnableAll(const GridSystem::Grid& grid) { SetDisabled(grid, false); }

void TutorialCells::DisableAll(const GridSystem::Grid& grid) { SetDisabled(grid, true); }

void TutorialCells::EnableOnly(const GridSystem::Grid& grid, const std::vector<stavo::Ref<GridBlock>>& cells) {
  for (const stavo::Ref<GridBlock>& cell : ArrayUtilities::FlattenArray(grid.GetGridBlocks())) {
    if (cell) cell->isDisabled = !Contains(cells, cell);
  }
}

}  // namespace Plovix::Game
