// Board geometry, cells under points, random empty cells and medians on headless grids.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Engine/Core/Console.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Core/tests/GridTestSupport.h"

namespace Plovix::Game::GridSystem {
namespace {

using ::testing::Contains;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// Allows for float rounding in positions built from sums of cell sizes and gaps.
constexpr float Tolerance = 1e-5f;

class GridTest : public testing::GridSceneTest {};

// One board and the geometry expected of it, in world units; firstCell is the centre of the top
// left cell.
struct GeometryCase {
  std::int32_t size;
  float cubeSize;
  float spacing;
  float leftmost;
  float topmost;
  float minMargin;
  float maxMargin;
  stavo::Vector3 firstCell;
};

// Five cells of 1 with four gaps of 0.1 are 5.4 wide, so the left edge is at -2.7 and the first
// centre half a cell further in, at -2.2. The smallest margin is half of seven cells with six
// gaps, 7.6 / 2 = 3.8. The largest margin is the greater of that and half the board: nine cells
// are 9.8 wide, which gives 4.9.
TEST_F(GridTest, GeometryCentresTheBoardAndKeepsTheSevenCellMargin) {
  const GeometryCase cases[] = {
      {5, 1.0f, 0.1f, -2.7f, 2.7f, 3.8f, 3.8f, {-2.2f, 2.2f, 0}},
      {9, 1.0f, 0.1f, -4.9f, 4.9f, 3.8f, 4.9f, {-4.4f, 4.4f, 0}},
      {7, 2.0f, 0.0f, -7.0f, 7.0f, 7.0f, 7.0f, {-6.0f, 6.0f, 0}},
  };
  for (const GeometryCase& expected : cases) {
    SCOPED_TRACE(expected.size);
    const Grid& grid = MakeGrid(expected.size, expected.cubeSize, expected.spacing);
    EXPECT_THAT(grid.GetLeftPosition(), FloatNear(expected.leftmost, Tolerance));
    EXPECT_THAT(grid.GetTopPosition(), FloatNear(expected.topmost, Tolerance));
    EXPECT_THAT(grid.minMargin(), FloatNear(expected.minMargin, Tolerance));
    EXPECT_THAT(grid.GetMaxMargin(), FloatNear(expected.maxMargin, Tolerance));
    // These four are cell indices, not world positions, and both ends are inclusive.
    EXPECT_EQ(grid.minLeft(), 0);
    EXPECT_EQ(grid.minTop(), 0);
    EXPECT_EQ(grid.maxRight(), expected.size - 1);
    EXPECT_EQ(grid.maxBottom(), expected.size - 1);
    ASSERT_EQ(grid.GetGridBlocks().size(), static_cast<std::size_t>(expected.size));
    const stavo::Vector3 first = grid.GetGridBlocks()[0][0]->GetTransform().Position();
    EXPECT_TRUE(stavo::Approximately(first, expected.firstCell)) << first.x << ", " << first.y;
  }
}

TEST_F(GridTest, CellsRunRightAlongXAndDownAlongY) {
  const Grid& grid = MakeGrid(5);
  const GridBlock& cell = *grid.GetGridBlockAtGridPosition({3, 1});
  EXPECT_EQ(cell.gridPosition(), (IntVector2{3, 1}));
  EXPECT_EQ(&cell.grid(), &grid);
  // x is -2.7 + 0.5 + 3 * 1.1 = 1.1, and y is 2.7 - 0.5 - 1 * 1.1 = 1.1: y grows downwards in the
  // grid but upwards in the world.
  EXPECT_TRUE(stavo::Approximately(cell.GetTransform().Position(), {1.1f, 1.1f, 0}));
  EXPECT_TRUE(stavo::Approximately(cell.GetTransform().Position(),
                                   Grid::GetPositionForGridIndex(3, 1, -2.7f, 2.7f, 1.0f, 0.1f)));
  EXPECT_TRUE(cell.GetTransform().IsChildOf(grid.GetTransform()));
  // The collider is a little larger than the cell, about 1.04, and so covers part of the gap on
  // each side.
  EXPECT_THAT(cell.GetSceneObject().GetComponent<stavo::BoxCollider2D>()->Size().x,
              FloatNear(1.0f + 0.1f / 2.51f, Tolerance));
}

TEST_F(GridTest, AMovedGridKeepsItsCellsAroundItsOrigin) {
  // The grid is built by hand here because its object has to be moved before Init lays out the
  // cells. The first centre then lies at 2.2 - 3 = -0.8.
  board_ = std::make_unique<testing::TestBoard>(5, 1.0f, 0.1f);
  stavo::SceneObject& object = NewObject("Moved");
  object.GetTransform().SetPosition({0, -3, 0});
  Grid& grid = *object.AddComponent<Grid>();
  grid.Init(5, *board_);
  EXPECT_TRUE(stavo::Approximately(grid.GetGridBlockAtGridPosition({0, 0})->GetTransform().Position(), {-2.2f, -0.8f, 0}));
  EXPECT_EQ(grid.GetGridBlockAtPosition(-2.2f, -0.8f), grid.GetGridBlockAtGridPosition({0, 0}));
}

TEST_F(GridTest, IsOnGridOnlyInsideTheSquare) {
  const Grid& grid = MakeGrid(5);
  // Steps just over each of the four edges, then takes two opposite corners and an inner cell.
  const struct {
    std::int32_t x, y;
    bool on;
  } cases[] = {{-1, 0, false}, {0, 5, false}, {5, 0, false}, {0, -1, false}, {0, 0, true}, {4, 4, true}, {2, 3, true}};
  for (const auto& c : cases) EXPECT_EQ(grid.IsOnGrid(c.x, c.y), c.on) << c.x << ", " << c.y;
}

TEST_F(GridTest, FindsTheCellUnderAPointAndNoneInTheGapsOrOffTheBoard) {
  const Grid& grid = MakeGrid(5);
  const auto cellAt = [&](IntVector2 p) { return grid.GetGridBlockAtGridPosition(p); };
  EXPECT_EQ(grid.GetGridBlockAtPosition(-2.2f, 2.2f), cellAt({0, 0}));
  EXPECT_EQ(grid.GetGridBlockAtPosition(0.3f, -0.2f), cellAt({2, 2}));
  // The colliders reach 0.52 from each centre: 1.69 left of the second column is still the first.
  EXPECT_EQ(grid.GetGridBlockAtPosition(-1.69f, 2.2f), cellAt({0, 0}));
  // The point is 0.55 from the centres at -2.2 and -1.1, out of reach of both colliders.
  EXPECT_FALSE(grid.GetGridBlockAtPosition(-1.65f, 2.2f));
  EXPECT_FALSE(grid.GetGridBlockAtPosition(-3.0f, 0.0f));
  EXPECT_FALSE(grid.GetGridBlockAtPosition(0.0f, 9.0f));
}

TEST_F(GridTest, APieceColliderAboveACellIsSkipped) {
  const Grid& grid = MakeGrid(5);
  stavo::SceneObject& piece = NewObject("Piece");
  piece.GetTransform().SetPosition({0, 0, 0});
  piece.AddComponent<stavo::SpriteRenderer>()->SetSortingLayerName("Piece");
  // The piece covers 1.5 to each side of the origin, so the point at 1.1 hits both its collider
  // and that of cell 3,2. The lookup must not stop at the piece, or a dragged piece would hide the
  // cells below it.
  piece.AddComponent<stavo::BoxCollider2D>()->SetSize({3, 3});
  EXPECT_EQ(grid.GetGridBlockAtPosition(1.1f, 0.0f), grid.GetGridBlockAtGridPosition({3, 2}));
}

TEST_F(GridTest, APointFartherThanTheCellDistanceFindsNothing) {
  // Big cells: the collider's corner lies more than 1.2 from the centre.
  const Grid& grid = MakeGrid(3, 3.0f, 0.0f);
  const stavo::Vector3 centre = grid.GetGridBlockAtGridPosition({1, 1})->GetTransform().Position();
  // 1.1 is within the limit of 1.2. The next point lies about 1.98 from the centre, still inside a
  // collider that reaches 1.5 along each axis, so only the distance limit can reject it.
  EXPECT_EQ(grid.GetGridBlockAtPosition(centre.x + 1.1f, centre.y), grid.GetGridBlockAtGridPosition({1, 1}));
  EXPECT_FALSE(grid.GetGridBlockAtPosition(centre.x + 1.4f, centre.y + 1.4f));
}

TEST_F(GridTest, EmptyPositionsAreDistinctEmptyCells) {
  const Grid& grid = MakeGrid(3);
  EXPECT_THAT(grid.GetEmptyPosition(0), IsEmpty());

  std::vector<IntVector2> empty;
  for (const auto& row : grid.GetGridBlocks()) {
    for (const auto& cell : row) {
      // A chequered pattern: five of the nine cells become full and four stay empty. Asking for
      // exactly four must return each of them once, in whatever order they are drawn.
      if ((cell->gridPosition().x + cell->gridPosition().y) % 2 == 0) {
        cell->ChangeBlockStateToFull();
      } else {
        empty.push_back(cell->gridPosition());
      }
    }
  }
  EXPECT_THAT(grid.GetEmptyPosition(static_cast<std::int32_t>(empty.size())), UnorderedElementsAreArray(empty));
  const std::vector<IntVector2> two = grid.GetEmptyPosition(2);
  ASSERT_EQ(two.size(), 2u);
  // With only two drawn from four, a repeated cell would otherwise pass the membership check
  // below.
  EXPECT_NE(two[0], two[1]);
  for (const IntVector2& p : two) EXPECT_THAT(empty, Contains(p));
}

TEST_F(GridTest, AskingForMoreEmptyCellsThanThereAreGivesAllOfThemAndWarns) {
  const Grid& grid = MakeGrid(2);
  grid.GetGridBlockAtGridPosition({0, 0})->ChangeBlockStateToFull();
  // Capturing starts before the draw, so the warning is caught and can be counted.
  stavo::ConsoleCapture console;
  const std::vector<IntVector2> drawn = grid.GetEmptyPosition(5);
  EXPECT_THAT(drawn, UnorderedElementsAreArray(std::vector<IntVector2>{{1, 0}, {0, 1}, {1, 1}}));
  const std::vector<stavo::ConsoleLine> lines = console.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, stavo::LogType::Warning);
  EXPECT_THAT(lines[0].text, HasSubstr("Asked for 5 empty positions but only 3 cells are empty"));

  for (const auto& row : grid.GetGridBlocks()) {
    for (const auto& cell : row) cell->ChangeBlockStateToFull();
  }
  // A full board gives an empty list instead of failing, so callers must be ready to get fewer
  // cells than they asked for.
  EXPECT_THAT(grid.GetEmptyPosition(1), IsEmpty());
}

// The worked values in the table are averages of the coordinates, rounded to the nearest whole
// number. A tie goes to the even side, so columns 2 and 3 give 2 while rows 3 and 4 give 4. An
// empty list gives 0, 0, which a caller cannot tell from the top left cell.
TEST_F(GridTest, MediansRoundHalvesToTheEvenNeighbour) {
  const Grid& grid = MakeGrid(5);
  const auto cells = [&](std::initializer_list<IntVector2> positions) {
    std::vector<stavo::Ref<GridBlock>> found;
    for (IntVector2 p : positions) found.push_back(grid.GetGridBlockAtGridPosition(p));
    return found;
  };
  const struct {
    std::vector<stavo::Ref<GridBlock>> cells;
    std::int32_t x, y;
  } cases[] = {
      {cells({{1, 0}, {2, 0}}), 2, 0},          // 1.5 -> 2
      {cells({{2, 3}, {3, 4}}), 2, 4},          // 2.5 -> 2, 3.5 -> 4
      {cells({{0, 1}, {1, 1}, {1, 2}}), 1, 1},  // 0.67 -> 1, 1.33 -> 1
      {cells({{4, 4}}), 4, 4},
      {{}, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Grid::getMedianX(c.cells), c.x);
    EXPECT_EQ(Grid::getMedianY(c.cells), c.y);
  }
}

TEST_F(GridTest, DestroyRemovesEveryCell) {
  Grid& grid = MakeGrid(3);
  const stavo::Ref<GridBlock> corner = grid.GetGridBlockAtGridPosition({2, 2});
  grid.Destroy();
  // The cells' objects are gone only after a frame has run, so the checks come after the step. The
  // search through the whole engine also finds cells that the grid itself no longer lists.
  Host().Step();
  EXPECT_FALSE(corner);
  EXPECT_TRUE(GetEngine().FindObjectsOfType<GridBlock>().empty());
}

}  // namespace
}  // namespace Plovix::Game::GridSystem
