/*
 * Keeps an element's link to its cell and raises events when the link is first made or cleared.
 */
#include "Game/Core/GridSystem/GridElement.h"

#include "Game/Core/GridSystem/GridBlock.h"

namespace Plovix::Game::GridSystem {

void GridElement::SetGridBlock(stavo::Ref<GridBlock> cell) {
  // Also covers clearing an unplaced element, which must not raise OnElementRemoved.
  if (cell == gridBlock_) return;
  if (!cell) {
    gridBlock_ = nullptr;
    OnElementRemoved.Raise(*this);
    return;
  }
  if (!gridBlock_) OnElementPlaced.Raise(*this);
  gridBlock_ = cell;
}

}  // namespace Plovix::Game::GridSystem
