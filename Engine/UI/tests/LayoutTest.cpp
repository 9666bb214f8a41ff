// Layout groups place their children from their preferred sizes, fitters size rectangles to them, and
// a tree is laid out parent first in the late update whatever order its parts were made in.

#include <gtest/gtest.h>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/tests/UiTest.h"

namespace stavo {
namespace {

using testing::FixedPreferredSize;
using testing::RectSpec;

class LayoutTest : public testing::UiTest {
 protected:
  // A 500-wide column at the top of the screen; each entry of `heights` is a child that prefers (80, h).
  Ref<VerticalLayoutGroup> Column(std::initializer_list<float> heights) {
    column = NewRect("Column", {{0, 1}, {0, 1}, {0, 1}, {500, 10}, {0, -100}});
    for (const float height : heights) {
      auto child = NewRect("Child", {}, column.Get());
      child->GetSceneObject().AddComponent<FixedPreferredSize>(Vector2{80, height});
      children.push_back(child);
    }
    return column->GetSceneObject().AddComponent<VerticalLayoutGroup>();
  }

  Ref<RectTransform> column;
  std::vector<Ref<RectTransform>> children;
};

TEST_F(LayoutTest, AFittedColumnStacksItsChildrenDownwardsFromItsFixedTop) {
  auto group = Column({30, 40, 50});
  group->SetPadding({5, 15, 10, 20});
  group->SetSpacing(4);
  group->SetChildForceExpandHeight(false);
  column->GetSceneObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Host().Step();

  EXPECT_FLOAT_EQ(group->preferredHeight(), 10 + 30 + 4 + 40 + 4 + 50 + 20);
  EXPECT_FLOAT_EQ(column->size().y, 158);
  EXPECT_FLOAT_EQ(column->top(), 100);
  const float tops[] = {10, 44, 88};
  for (std::size_t index = 0; index < children.size(); ++index) {
    const RectTransform& child = *children[index];
    EXPECT_FLOAT_EQ(child.top(), tops[index]) << index;
    EXPECT_FLOAT_EQ(child.left(), 5) << index;
    EXPECT_FLOAT_EQ(child.size().x, 480) << index;  // force-expanded across the column inside its padding
  }

  // A child that grows is taken in at the next frame.
  children[1]->GetSceneObject().GetComponent<FixedPreferredSize>()->SetSize({80, 140});
  Host().Step();
  EXPECT_FLOAT_EQ(column->size().y, 258);
  EXPECT_FLOAT_EQ(children[2]->top(), 188);
}

TEST_F(LayoutTest, SpareRoomIsSharedOutWithForceExpandOrHoldsTheAlignedBlock) {
  auto row = NewRect("Row", {{0, 0}, {0, 0}, {0, 0}, {400, 100}});
  auto first = NewRect("First", {{}, {}, {}, {60, 60}}, row.Get());
  auto second = NewRect("Second", {{}, {}, {}, {100, 60}}, row.Get());
  first->GetSceneObject().AddComponent<FixedPreferredSize>(Vector2{60, 20});
  second->GetSceneObject().AddComponent<FixedPreferredSize>(Vector2{100, 20});
  auto group = row->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
  group->SetSpacing(20);

  // Controlled and force-expanded: the 220 units to spare go half to each child.
  RebuildLayoutImmediate(row->GetSceneObject());
  EXPECT_FLOAT_EQ(first->size().x, 170);
  EXPECT_FLOAT_EQ(second->left(), 190);
  EXPECT_FLOAT_EQ(second->size().y, 100);

  // Neither controlled nor expanded: the sizes stay, the block sits in the middle of the row.
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  group->SetChildAlignment(LayoutAlignment::MiddleCenter);
  first->SetSizeDelta({60, 60});
  second->SetSizeDelta({100, 60});
  RebuildLayoutImmediate(row->GetSceneObject());
  EXPECT_FLOAT_EQ(first->left(), 110);
  EXPECT_FLOAT_EQ(second->left(), 190);
  EXPECT_FLOAT_EQ(second->size().x, 100);
  EXPECT_FLOAT_EQ(second->top(), 20);
}

TEST_F(LayoutTest, NestedGroupsAndAFitterAreLaidOutAsOneTreeWhateverTheirCreationOrder) {
  // The inner group and its leaf are made before the outer group that stacks them.
  auto holder = NewRect("Holder", {{0, 1}, {0, 1}, {0, 1}, {300, 10}});
  auto inner = NewRect("Inner", {}, holder.Get());
  auto leaf = NewRect("Leaf", {}, inner.Get());
  leaf->GetSceneObject().AddComponent<FixedPreferredSize>(Vector2{50, 70});
  inner->GetSceneObject().AddComponent<VerticalLayoutGroup>()->SetPadding({0, 0, 5, 5});
  auto sibling = NewRect("Sibling", {}, holder.Get());
  sibling->GetSceneObject().AddComponent<FixedPreferredSize>(Vector2{50, 30});
  auto outer = holder->GetSceneObject().AddComponent<VerticalLayoutGroup>();
  outer->SetChildForceExpandHeight(false);
  holder->GetSceneObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Host().Step();

  EXPECT_FLOAT_EQ(inner->size().y, 80);
  EXPECT_FLOAT_EQ(sibling->top(), 80);
  EXPECT_FLOAT_EQ(holder->size().y, 110);
}

TEST_F(LayoutTest, AGridFillsItsRowsFromTheTopLeftAndAFitterGrowsItWithTheRows) {
  auto grid = NewRect("Grid", {{0, 1}, {0, 1}, {0, 1}, {500, 10}, {0, -100}});
  for (int i = 0; i < 7; ++i) children.push_back(NewRect("Cell", {}, grid.Get()));
  auto group = grid->GetSceneObject().AddComponent<GridLayoutGroup>();
  group->SetColumnCount(3);
  group->SetCellSize({100, 50});
  group->SetSpacing({20, 10});
  group->SetPadding({0, 0, 30, 40});
  grid->GetSceneObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Host().Step();

  EXPECT_FLOAT_EQ(grid->size().y, 30 + 3 * 50 + 2 * 10 + 40) << "seven cells make three rows";
  // The three columns (340 wide) are centred in the 500 of the grid.
  const float left = 80;
  for (std::size_t index = 0; index < children.size(); ++index) {
    const RectTransform& cell = *children[index];
    EXPECT_FLOAT_EQ(cell.left(), left + static_cast<float>(index % 3) * 120) << index;
    EXPECT_FLOAT_EQ(cell.top(), 30 + static_cast<float>(index / 3) * 60) << index;
    EXPECT_FLOAT_EQ(cell.size().x, 100) << index;
    EXPECT_FLOAT_EQ(cell.size().y, 50) << index;
  }
}

}  // namespace
}  // namespace stavo
