#pragma once
// Ties a block to the cell that holds it. Every block template carries one.

#include "Base/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace Plovix::Game::GridSystem {

class GridBlock;

class GridElement final : public stavo::Component {
 public:
  // The handlers receive the element as sender (the design's empty event arguments carry nothing).
  sys::Event<GridElement&> OnElementRemoved;
  sys::Event<GridElement&> OnElementPlaced;

  stavo::Ref<GridBlock> gridBlock() const { return gridBlock_; }
  // A first cell raises OnElementPlaced before the field changes (handlers still see no cell); none
  // clears the field and then raises OnElementRemoved; a move from cell to cell raises nothing.
  void SetGridBlock(stavo::Ref<GridBlock> cell);

 private:
  stavo::Ref<GridBlock> gridBlock_;
};

}  // namespace Plovix::Game::GridSystem
