/*
 * Looks up the block in a cell and the cell of a block, both by way of the GridElement that links
 * them; a missing link gives an empty Ref.
 */
#include "Game/Core/Board/CellContents.h"

#include "Game/Core/Blocks/BlockExtensions.h"
#include "Game/Core/GridSystem/GridElement.h"
#include "Game/Core/GridSystem/GridElementExtensions.h"

namespace Plovix::Game {

stavo::Ref<IBlock> BlockInCell(const GridSystem::GridBlock& cell) {
  if (!cell.HasElement()) return {};
  // HasElement can be true for a cell without an element, hence the second test.
  stavo::Ref<GridSystem::GridElement> element = cell.element();
  return element ? GridSystem::GridElementExtensions::GetBlock(*element) : stavo::Ref<IBlock>();
}

stavo::Ref<GridSystem::GridBlock> CellOfBlock(const IBlock& block) {
  stavo::Ref<GridSystem::GridElement> element = BlockExtensions::GetGridElement(block);
  return element ? element->gridBlock() : stavo::Ref<GridSystem::GridBlock>();
}

}  // namespace Plovix::Game
