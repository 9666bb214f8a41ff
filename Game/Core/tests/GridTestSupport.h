/*
 * Lets grid tests run against a stub board whose size, cube size and spacing are just the numbers
 * handed in. MakeGrid builds the board first and then the grid that is initialised with a
 * reference to it, so the fixture keeps ownership of the board. Pieces come from the scene's
 * generator through NewBlock, and ElementOf leads from a piece to its place in the grid.
 */
#pragma once
// A headless scene with a board of the given size and its grid.

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Blocks/Block.h"
#include "Game/Core/Board/IBoard.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/GridSystem/GridElement.h"
#include "Game/Core/tests/GameCoreScene.h"

namespace Plovix::Game::testing {

class TestBoard final : public IBoard {
 public:
  TestBoard(std::int32_t size, float cubeSize, float spacing) : size_(size), cubeSize_(cubeSize), spacing_(spacing) {}

  std::vector<stavo::Ref<IBlock>> history() const override { return {}; }
  std::int32_t gridSize() const override { return size_; }
  float spacing() const override { return spacing_; }
  float cubeSize() const override { return cubeSize_; }

 private:
  std::int32_t size_;
  float cubeSize_;
  float spacing_;
};

class GridSceneTest : public GameCoreScene {
 protected:
  // A second call in one test destroys the board that the first grid was initialised with.
  GridSystem::Grid& MakeGrid(std::int32_t size, float cubeSize = 1.0f, float spacing = 0.1f) {
    board_ = std::make_unique<TestBoard>(size, cubeSize, spacing);
    GridSystem::Grid& grid = *NewObject("Grid").AddComponent<GridSystem::Grid>();
    grid.Init(size, *board_);
    return grid;
  }

  Block& NewBlock(BlockType type = BlockType::ONE) {
    // Casting to a reference makes a generated object that is no Block throw instead of giving
    // null.
    return dynamic_cast<Block&>(*Generator().Generate(type));
  }
  static GridSystem::GridElement& ElementOf(const IBlock& block) {
    return *block.transform().GetSceneObject().GetComponent<GridSystem::GridElement>();
  }

  std::unique_ptr<TestBoard> board_;
};

}  // namespace Plovix::Game::testing
