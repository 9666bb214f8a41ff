// Blocks placed into and taken out of cells: the cell state, the element's events and their order,
// the snap to the cell's centre and the sorting layers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Core/Blocks/BlockExtensions.h"
#include "Game/Core/GridSystem/GridElementExtensions.h"
#include "Game/Core/tests/GridTestSupport.h"

namespace Plovix::Game::GridSystem {
namespace {

using ::testing::ElementsAre;
using ::testing::Each;

// Each test starts with an empty five by five grid; blocks are made by the tests as they need
// them.
class GridBlockTest : public testing::GridSceneTest {
 protected:
  GridBlockTest() : grid_(MakeGrid(5)) {}

  // Dereferences the lookup without a check, so the position must lie on the grid.
  GridBlock& Cell(std::int32_t x, std::int32_t y) { return *grid_.GetGridBlockAtGridPosition({x, y}); }
  // Every sprite layer of the block: its own sprite, its shadow and its dots.
  static std::vector<std::string> Layers(const Block& block) {
    std::vector<std::string> layers;
    for (const auto& renderer : block.GetSceneObject().GetComponentsInChildren<stavo::SpriteRenderer>(true)) {
      layers.push_back(renderer->SortingLayerName());
    }
    return layers;
  }

  Grid& grid_;
};

TEST_F(GridBlockTest, PlacingRaisesPlacedBeforeTheCellIsSetAndSnapsTheBlockToTheCell) {
  Block& block = NewBlock(BlockType::THREE);
  // Moved well away from the cell, so that the zero local position checked below can only come
  // from the snap.
  block.GetTransform().SetPosition({7, 7, 0});
  GridElement& element = ElementOf(block);
  std::vector<std::string> journal;
  // Both handlers note whether the element knows its cell at the moment of the event. It does not
  // in either: placed is raised before the link is set and removed after it is cleared, so a
  // handler cannot reach the cell through the element.
  element.OnElementPlaced.Subscribe([&](GridElement& sender) {
    journal.push_back(std::string("placed, cell set: ") + (sender.gridBlock() ? "yes" : "no"));
  });
  element.OnElementRemoved.Subscribe([&](GridElement& sender) {
    journal.push_back(std::string("removed, cell set: ") + (sender.gridBlock() ? "yes" : "no"));
  });

  GridBlock& cell = Cell(1, 2);
  ASSERT_TRUE(cell.AddElement(element));
  EXPECT_TRUE(cell.HasElement());
  EXPECT_EQ(cell.CurrentBlockState, BlockState::FULL);
  EXPECT_EQ(cell.element(), stavo::Ref<GridElement>(element));
  EXPECT_EQ(element.gridBlock(), stavo::Ref<GridBlock>(cell));
  EXPECT_EQ(block.GetTransform().Parent(), &cell.GetTransform());
  EXPECT_EQ(block.GetTransform().LocalPosition(), stavo::Vector3::Zero());

  cell.RemoveElement();
  EXPECT_FALSE(cell.HasElement());
  EXPECT_FALSE(cell.element());
  EXPECT_FALSE(element.gridBlock());
  EXPECT_THAT(journal, ElementsAre("placed, cell set: no", "removed, cell set: no"));
  // The caller owns the block's object: it is still there.
  EXPECT_TRUE(block.IsAlive());
}

TEST_F(GridBlockTest, BlocksAndElementsFindEachOther) {
  Block& block = NewBlock(BlockType::TWO);
  const stavo::Ref<GridElement> element = BlockExtensions::GetGridElement(block);
  ASSERT_TRUE(element);
  // The cast moves the pointer to the block's IBlock part, so that both sides are compared as the
  // same type.
  EXPECT_EQ(GridElementExtensions::GetBlock(*element).Get(), static_cast<IBlock*>(&block));
  // An element on an object without a block gives an empty reference, so callers have to test the
  // result.
  EXPECT_FALSE(GridElementExtensions::GetBlock(*NewObject("Bare").AddComponent<GridElement>()));
}

TEST_F(GridBlockTest, AFullOrDisabledCellRefusesABlock) {
  Block& first = NewBlock();
  Block& second = NewBlock();
  GridBlock& cell = Cell(0, 0);
  ASSERT_TRUE(cell.AddElement(ElementOf(first)));
  // The refusal has to leave both sides alone: the first block stays in the cell and the second
  // gets no cell.
  EXPECT_FALSE(cell.AddElement(ElementOf(second)));
  EXPECT_EQ(cell.element(), stavo::Ref<GridElement>(ElementOf(first)));
  EXPECT_FALSE(ElementOf(second).gridBlock());

  GridBlock& disabled = Cell(1, 0);
  disabled.isDisabled = true;
  // This cell is empty, so only the flag can be the cause of the refusal. The block must not be
  // left hanging under a cell that refused it, hence the check of its parent.
  EXPECT_FALSE(disabled.AddElement(ElementOf(second)));
  EXPECT_FALSE(disabled.HasElement());
  EXPECT_EQ(second.GetTransform().Parent(), nullptr);
}

TEST_F(GridBlockTest, ASimulatedFullCellHasNoElementAndIsResetByItsState) {
  GridBlock& cell = Cell(2, 2);
  // HasElement goes by the cell's state, not by its element. Code that finds HasElement true must
  // therefore still test element() before using it.
  cell.ChangeBlockStateToFull();
  EXPECT_TRUE(cell.HasElement());
  EXPECT_FALSE(cell.element());
  EXPECT_FALSE(cell.AddElement(ElementOf(NewBlock())));
  // No element is there to remove, so the state is set back directly.
  cell.ChangeBlockStateToEmpty();
  EXPECT_FALSE(cell.HasElement());
  // Removing from an empty cell changes nothing.
  cell.RemoveElement();
  EXPECT_EQ(cell.CurrentBlockState, BlockState::EMPTY);
}

TEST_F(GridBlockTest, ABlockSortsWithThePiecesUntilPlacedAndWithTheBoardAfterwards) {
  Block& block = NewBlock(BlockType::FOUR);
  EXPECT_EQ(Layers(block).size(), 6u);  // sprite, shadow, four dots
  EXPECT_THAT(Layers(block), Each(std::string("Piece")));
  GridBlock& cell = Cell(4, 4);
  cell.AddElement(ElementOf(block));
  EXPECT_THAT(Layers(block), Each(std::string("Block")));
  cell.RemoveElement();
  // Taking the block out does not bring back the piece layer; a block that was once placed keeps
  // sorting with the board.
  EXPECT_THAT(Layers(block), Each(std::string("Block")));
}

TEST_F(GridBlockTest, DestroyingACellClearsItAndDestroysItsObjectWithTheBlock) {
  Block& block = NewBlock();
  GridBlock& cell = Cell(3, 3);
  cell.AddElement(ElementOf(block));
  // These references turn false once their object is destroyed, so they can be tested after the
  // frame where a plain C++ reference could not.
  const stavo::Ref<GridBlock> handle(cell);
  const stavo::Ref<Block> blockHandle(block);
  cell.Destroy();
  // The link is cleared at once, while the objects last until the frame step. This check has to
  // come before the step, because afterwards the block is gone and must not be touched. The block
  // goes too because placing made it a child of the cell.
  EXPECT_FALSE(ElementOf(block).gridBlock());
  Host().Step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(blockHandle);
}

}  // namespace
}  // namespace Plovix::Game::GridSystem
