#pragma once
// One cell of the grid. Its state, not its element, says whether it is occupied: the placement
// simulators mark empty cells FULL for a moment without giving them an element.

#include <cstdint>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Utils/IntVector2.h"

namespace Plovix::Game::GridSystem {

class Grid;
class GridElement;

enum class BlockState : std::int32_t {
  EMPTY = 0,
  FULL = 1,
};

class GridBlock final : public stavo::Component {
 public:
  // Gives the cell a box collider slightly larger than its block, so points in the gaps still find a cell.
  void Init(IntVector2 gridPosition, float cubesize, float spacing, Grid& grid);

  // False, changing nothing, when the cell is full or disabled; otherwise snaps the element's block
  // to the cell's centre as its child.
  bool AddElement(GridElement& element);
  // Only on a FULL cell; the block's object is left to the caller.
  void RemoveElement();
  bool HasElement() const { return CurrentBlockState == BlockState::FULL; }
  void ChangeBlockStateToFull() { CurrentBlockState = BlockState::FULL; }
  void ChangeBlockStateToEmpty() { CurrentBlockState = BlockState::EMPTY; }
  // Clears the cell, then destroys its object.
  void Destroy();

  Grid& grid() const { return *grid_; }
  IntVector2 gridPosition() const { return gridPosition_; }
  stavo::Ref<GridElement> element() const { return element_; }

  BlockState CurrentBlockState = BlockState::EMPTY;
  // A disabled cell accepts no block (tutorials).
  bool isDisabled = false;

 private:
  Grid* grid_ = nullptr;
  IntVector2 gridPosition_;
  stavo::Ref<GridElement> element_;
};

}  // namespace Plovix::Game::GridSystem
