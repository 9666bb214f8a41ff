/*
 * Builds a square board of cells around the grid object's origin and answers questions about it:
 * which cell lies under a world point, which cells are empty, where the middle of a group of cells
 * is. Init has to run first, since it takes the sizes from the board, derives the edges and fills
 * gridBlocks_, which the lookups read. Occupancy is read from each cell's CurrentBlockState at the
 * time of the call, so a change made on a cell needs no notice to the grid.
 */
#include "Game/Core/GridSystem/Grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Engine/Core/Random.h"
#include "Engine/Host/Engine.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Game/Core/Utils/AssetJson.h"
#include "Game/Core/Utils/SpriteLook.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace Plovix::Game::GridSystem {
namespace {

constexpr std::string_view GridBaseAsset = "GridBase";
constexpr const char* BaseObjectName = "Base";

// The cells' look and the panel behind them; see Grid.h for the asset.
struct GridLooks {
  stavo::Prefab cell;
  SpriteLook board;
  float boardPadding;
};

GridLooks LoadGridLooks() {
  const nlohmann::json asset = AssetJson::Load(GridBaseAsset);
  return AssetJson::Read(GridBaseAsset, [&] {
    const SpriteLook cell = SpriteLook::Of(asset);
    const nlohmann::json& board = asset.at("board");
    const float padding = board.at("padding").get<float>();
    // Written as a negated >= so that a NaN, which fails every comparison, is refused as well.
    if (!(padding >= 0)) throw sys::FormatException("The board's padding must not be negative.");
    // The look is captured by copy because the prefab outlives this function's locals.
    return GridLooks{stavo::Prefab(std::string(GridBaseAsset), [cell](stavo::SceneObject& root) { cell.AddTo(root); }),
                     SpriteLook::Of(board), padding};
  });
}

// Halves go to the even neighbour, whatever the floating-point environment says.
std::int32_t RoundHalfToEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  auto rounded = static_cast<std::int32_t>(floor);
  // 2.5 has the even floor 2 and stays 2, while 3.5 goes up to 4. The test is != 0, not == 1,
  // because -1 % 2 is -1 in C++: -0.5 has floor -1 and must go up to 0.
  if (fraction > 0.5 || (fraction == 0.5 && rounded % 2 != 0)) ++rounded;
  return rounded;
}

// Despite the name this is the rounded mean: columns 0, 1, 1 and 4 add up to 6, 6 / 4 is 1.5 and
// the result is 2, where the middle value would be 1. The refs must not be empty.
template <class Coordinate>
std::int32_t Median(const std::vector<stavo::Ref<GridBlock>>& cells, Coordinate coordinate) {
  if (cells.empty()) return 0;
  double sum = 0;
  for (const auto& cell : cells) sum += coordinate(cell->gridPosition());
  return RoundHalfToEven(sum / static_cast<double>(cells.size()));
}

}  // namespace

void Grid::Init(std::int32_t gridSize, IBoard& parent) {
  board_ = &parent;
  cubesize_ = parent.cubeSize();
  spacing_ = parent.spacing();
  gridSize_ = gridSize;
  // The clamp keeps a negative size from turning into a huge unsigned one. The refs start out
  // empty and are filled in below.
  gridBlocks_.assign(static_cast<std::size_t>(std::max(gridSize, 0)),
                     std::vector<stavo::Ref<GridBlock>>(static_cast<std::size_t>(std::max(gridSize, 0))));

  for (std::int32_t i = 0; i < gridSize; ++i) {
    for (std::int32_t j = 0; j < gridSize; ++j) {
      minLeft_ = std::min(minLeft_, j);
      minTop_ = std::min(minTop_, i);
      maxRight_ = std::max(maxRight_, j);
      maxBottom_ = std::max(maxBottom_, i);
    }
  }
  // Half the width of seven cells and the six gaps between them: cube size 1 and spacing 0.1 give
  // (7 + 0.6) * 0.5 = 3.8.
  minMargin_ = (cubesize_ * MIN_MARGIN_BLOCK_SIZE + spacing_ * (MIN_MARGIN_BLOCK_SIZE - 1)) * 0.5f;
  // Half the board's width to the left of the origin, with one gap fewer than cells: 8 cells of
  // size 1 with spacing 0.1 give -0.5 * (8 + 0.7) = -4.35. The top edge is the same distance
  // upwards, hence positive.
  leftmost_ = -0.5f * (cubesize_ * static_cast<float>(maxRight_ - minLeft_ + 1) +
                       spacing_ * static_cast<float>(maxRight_ - minLeft_));
  topmost_ = 0.5f * (cubesize_ * static_cast<float>(maxBottom_ - minTop_ + 1) +
                     spacing_ * static_cast<float>(maxBottom_ - minTop_));
  if (gridSize <= 0) return;

  const GridLooks looks = LoadGridLooks();
  stavo::World& world = stavo::Engine::Current().GetWorld();
  // Needs leftmost_ and topmost_, so it comes after the edges are computed.
  AddBoardPanel(world, looks.board, looks.boardPadding);
  for (std::int32_t i = 0; i < gridSize; ++i) {
    for (std::int32_t j = 0; j < gridSize; ++j) {
      const stavo::Vector3 position =
          GetPositionForGridIndex(j - minLeft_, i - minTop_, leftmost_, topmost_, cubesize_, spacing_);
      // Placed in the grid's own space, so a moved grid keeps the board centred on it.
      stavo::Ref<stavo::SceneObject> cellObject =
          looks.cell.Instantiate(world, GetTransform().TransformPoint(position), stavo::Vector3::Zero(), &GetTransform());
      // Instantiate was given a world position and a zero rotation. Setting the local values puts
      // the cell exactly on its place and keeps it aligned with a grid that is itself rotated.
      cellObject->GetTransform().SetLocalPosition(position);
      cellObject->GetTransform().SetLocalEulerAngles(stavo::Vector3::Zero());
      cellObject->GetComponent<stavo::SpriteRenderer>()->SetSize({cubesize_, cubesize_});
      stavo::Ref<GridBlock> cell = cellObject->AddComponent<GridBlock>();
      // The cell's position is (column, row), while gridBlocks_ is indexed row first.
      cell->Init({j, i}, cubesize_, spacing_, *this);
      gridBlocks_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = cell;
    }
  }
}

void Grid::AddBoardPanel(stavo::World& world, const SpriteLook& look, float padding) {
  stavo::Ref<stavo::SceneObject> panel = world.CreateObject(BaseObjectName);
  panel->GetTransform().SetParent(&GetTransform(), false);
  // The edges are measured from the centre, so each side is doubled: an edge at -4.35 with padding
  // 0.3 gives 2 * 4.65 = 9.3.
  look.AddTo(*panel)->SetSize({2 * (std::abs(leftmost_) + padding), 2 * (std::abs(topmost_) + padding)});
}

// The first centre lies half a cell inside the edge and each further one a cell plus a gap on:
// with left -4.35, cube size 1 and spacing 0.1, column 1 is at -4.35 + 0.5 + 1.1 = -2.75. Rows go
// down from the top in the same way.
stavo::Vector3 Grid::GetPositionForGridIndex(std::int32_t x, std::int32_t y, float left, float top, float cubesize,
                                             float spacing) {
  return {left + cubesize / 2 + (cubesize + spacing) * static_cast<float>(x),
          top - (cubesize + spacing) * static_cast<float>(y) - cubesize / 2, 0};
}

stavo::Ref<GridBlock> Grid::GetGridBlockAtPosition(float x, float y) const {
  const stavo::Vector3 point{x, y, 0};
  for (const auto& hit : stavo::Physics2D::OverlapPointAll({x, y})) {
    stavo::Ref<GridBlock> cell = hit->GetSceneObject().GetComponent<GridBlock>();
    if (!cell) continue;
    // The first hit that is close enough is returned, not the nearest, so the order of the hits
    // decides when several qualify. The point has z 0, so a cell's own z counts towards the
    // distance.
    if ((point - cell->GetTransform().Position()).Magnitude() < MaxCellDistance) return cell;
  }
  return nullptr;
}

stavo::Ref<GridBlock> Grid::GetGridBlockAtGridPosition(IntVector2 position) const {
  return gridBlocks_[static_cast<std::size_t>(position.y)][static_cast<std::size_t>(position.x)];
}

bool Grid::IsOnGrid(std::int32_t x, std::int32_t y) const { return x >= 0 && x < gridSize_ && y >= 0 && y < gridSize_; }

// Small boards fall back on the minimum: 5 cells of size 1 with spacing 0.1 reach only 2.7, so the
// result is 3.8.
float Grid::GetMaxMargin() const { return std::max({std::abs(topmost_), std::abs(leftmost_), minMargin_}); }

void Grid::Destroy() {
  for (const auto& row : gridBlocks_) {
    for (const auto& cell : row) {
      // Refs are still empty when Init failed before building their cells.
      if (cell) cell->Destroy();
    }
  }
}

std::vector<IntVector2> Grid::GetEmptyPosition(std::int32_t count) const {
  std::vector<IntVector2> empty;
  for (const auto& row : gridBlocks_) {
    for (const auto& cell : row) {
      if (cell->CurrentBlockState == BlockState::EMPTY) empty.push_back(cell->gridPosition());
    }
  }
  const auto available = static_cast<std::int32_t>(empty.size());
  if (count > available) {
    TovelGames::Framework::Core::Logging::Logger::Factory::Create<Grid>().Warn(
        "Asked for {0} empty positions but only {1} cells are empty; returning {1}.", count, available);
    count = available;
  }
  std::vector<IntVector2> drawn;
  // A cell drawn before is thrown away and drawn again, so the loop ends only because count was
  // cut to the number of empty cells. A count of zero or less draws nothing, which also keeps
  // Range from being asked for an empty range.
  while (static_cast<std::int32_t>(drawn.size()) < count) {
    const IntVector2 candidate = empty[static_cast<std::size_t>(stavo::Random::Range(0, available))];
    if (std::find(drawn.begin(), drawn.end(), candidate) == drawn.end()) drawn.push_back(candidate);
  }
  return drawn;
}

std::int32_t Grid::getMedianX(const std::vector<stavo::Ref<GridBlock>>& cells) {
  return Median(cells, [](IntVector2 position) { return position.x; });
}

std::int32_t Grid::getMedianY(const std::vector<stavo::Ref<GridBlock>>& cells) {
  return Median(cells, [](IntVector2 position) { return position.y; });
}

}  // namespace Plovix::Game::GridSystem
