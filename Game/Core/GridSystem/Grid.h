#pragma once
// The square board's cells: rows top to bottom ([y][x], y grows downward as world y falls), centred
// on the grid object's origin.

#include <cstdint>
#include <limits>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/World.h"
#include "Game/Core/Board/IBoard.h"
#include "Game/Core/GridSystem/GridBlock.h"
#include "Game/Core/Utils/IntVector2.h"
#include "Game/Core/Utils/SpriteLook.h"

namespace Plovix::Game::GridSystem {

class Grid final : public stavo::Component {
 public:
  // The width of a board of this many cells is the smallest margin the tray placement gets.
  static constexpr int MIN_MARGIN_BLOCK_SIZE = 7;
  // Farther than this from a cell's centre a point belongs to no cell.
  static constexpr float MaxCellDistance = 1.2f;

  using Rows = std::vector<std::vector<stavo::Ref<GridBlock>>>;

  // Builds gridSize × gridSize cells from the "GridBase" asset as children of this object, each cell's
  // sprite one cube size square, and the board's panel behind them, as wide as the cells plus its
  // padding on every side. `parent` owns the grid and outlives it.
  //
  // {"sprite": "cell", "color": [r, g, b], "sortingLayer": "Default", "sortingOrder": 0,
  //  "board": {"sprite": "board", "sliced": true, "sortingOrder": -1, "padding": 0.3}}: the cell's
  // look and the panel's (SpriteLook), the padding in world units.
  void Init(std::int32_t gridSize, IBoard& parent);

  // The cell under a world point, or none; colliders of other objects (pieces) are skipped.
  stavo::Ref<GridBlock> GetGridBlockAtPosition(float x, float y) const;
  // No range check: callers test IsOnGrid first or pass saved positions.
  stavo::Ref<GridBlock> GetGridBlockAtGridPosition(IntVector2 position) const;
  bool IsOnGrid(std::int32_t x, std::int32_t y) const;
  float GetMaxMargin() const;
  float GetTopPosition() const { return topmost_; }
  float GetLeftPosition() const { return leftmost_; }
  const Rows& GetGridBlocks() const { return gridBlocks_; }
  IBoard& GetBoard() const { return *board_; }
  // Destroys every cell.
  void Destroy();

  // The centre of cell (x, y) of a board whose left and top edges are `left` and `top`.
  static stavo::Vector3 GetPositionForGridIndex(std::int32_t x, std::int32_t y, float left, float top, float cubesize,
                                                float spacing);
  // Distinct random empty cells in draw order. Asking for more than there are empty cells gives all
  // of them (and a warning) instead of drawing forever.
  std::vector<IntVector2> GetEmptyPosition(std::int32_t count) const;
  // The mean column (row) of the cells, halves rounded to the even neighbour; 0 for no cells.
  static std::int32_t getMedianX(const std::vector<stavo::Ref<GridBlock>>& cells);
  static std::int32_t getMedianY(const std::vector<stavo::Ref<GridBlock>>& cells);

  std::int32_t gridSize() const { return gridSize_; }
  float cubesize() const { return cubesize_; }
  float spacing() const { return spacing_; }
  float minMargin() const { return minMargin_; }
  std::int32_t minLeft() const { return minLeft_; }
  std::int32_t minTop() const { return minTop_; }
  std::int32_t maxRight() const { return maxRight_; }
  std::int32_t maxBottom() const { return maxBottom_; }

 private:
  void AddBoardPanel(stavo::World& world, const SpriteLook& look, float padding);

  std::int32_t gridSize_ = 0;
  IBoard* board_ = nullptr;
  Rows gridBlocks_;
  float leftmost_ = 0;
  float topmost_ = 0;
  std::int32_t minLeft_ = std::numeric_limits<std::int32_t>::max();
  std::int32_t minTop_ = std::numeric_limits<std::int32_t>::max();
  std::int32_t maxRight_ = std::numeric_limits<std::int32_t>::min();
  std::int32_t maxBottom_ = std::numeric_limits<std::int32_t>::min();
  float cubesize_ = 0;
  float spacing_ = 0;
  float minMargin_ = 0;
};

}  // namespace Plovix::Game::GridSystem
