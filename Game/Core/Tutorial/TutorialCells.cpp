/*
 * Turns positions into cells and sets the disabled flag across the whole grid. EnableAll and
 * EnableOnly differ only in the test they hand to OpenOnly, which rewrites the flag of each
 * existing cell, so nothing of an earlier step remains.
 */
#include "Game/Core/Tutorial/TutorialCells.h"

#include <algorithm>

#include "Game/Core/Utils/ArrayUtilities.h"

namespace Plovix::Game {
namespace {

using GridSystem::GridBlock;

bool Contains(const std::vector<stavo::Ref<GridBlock>>& cells, const stavo::Ref<GridBlock>& cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Disables the empty cells that `keepOpen` rejects; every other cell is enabled.
template <class KeepOpen>
void OpenOnly(const GridSystem::Grid& grid, KeepOpen keepOpen) {
  for (const stavo::Ref<GridBlock>& cell : ArrayUtilities::FlattenArray(grid.GetGridBlocks())) {
    // The flag reflects the moment of the call: a cell occupied now and emptied later stays
    // enabled until the next call.
    if (cell) cell->isDisabled = !cell->HasElement() && !keepOpen(cell);
  }
}

}  // namespace

std::vector<stavo::Ref<GridBlock>> TutorialCells::At(const GridSystem::Grid& grid,
                                                     const std::vector<IntVector2>& positions) {
  std::vector<stavo::Ref<GridBlock>> cells;
  for (const IntVector2& position : positions) {
    // Tested first, so the lookup gets valid coordinates only.
    if (!grid.IsOnGrid(position.x, position.y)) continue;
    stavo::Ref<GridBlock> cell = grid.GetGridBlockAtGridPosition(position);
    if (cell && !Contains(cells, cell)) cells.push_back(cell);
  }
  return cells;
}

void TutorialCells::EnableAll(const GridSystem::Grid& grid) {
  OpenOnly(grid, [](const stavo::Ref<GridBlock>&) { return true; });
}

void TutorialCells::EnableOnly(const GridSystem::Grid& grid, const std::vector<stavo::Ref<GridBlock>>& cells) {
  // An empty list disables every empty cell.
  OpenOnly(grid, [&cells](const stavo::Ref<GridBlock>& cell) { return Contains(cells, cell); });
}

}  // namespace Plovix::Game
