// The list helpers: a child put at its parent's origin, unscaled; all direct children removed.

#include "Game/Shell/Menus/MenuUtils.h"

#include <gtest/gtest.h>

#include "Engine/Testing/EngineTest.h"

namespace Plovix::Shell::MenuSystem {
namespace {

class MenuUtilsTest : public stavo::testing::EngineTest {};

TEST_F(MenuUtilsTest, AChildSitsAtItsParentsOriginUnscaled) {
  stavo::SceneObject& list = NewObject("List");
  // None of these values is neutral, so a missing reset would show. Keeping the row's place in the
  // world would give it the local position (-5, -1.5, 0) and the scale 2.5; AddChild sets zero and
  // one instead.
  list.GetTransform().SetPosition({3, 4, 0});
  list.GetTransform().SetLocalScale({2, 2, 2});
  stavo::SceneObject& row = NewObject("Row");
  row.GetTransform().SetPosition({-7, 1, 0});
  row.GetTransform().SetLocalScale({5, 5, 5});

  MenuUtils::AddChild(list, row);
  EXPECT_EQ(row.GetTransform().Parent(), &list.GetTransform());
  EXPECT_EQ(row.GetTransform().LocalPosition(), stavo::Vector3::Zero());
  EXPECT_EQ(row.GetTransform().LocalScale(), stavo::Vector3::One());
}

TEST_F(MenuUtilsTest, RemovingAllChildrenDestroysTheDirectChildrenWithTheirOwn) {
  stavo::SceneObject& list = NewObject("List");
  // These references do not keep the objects alive: they turn empty once the objects are
  // destroyed.
  const stavo::Ref<stavo::SceneObject> first = NewObject("First");
  const stavo::Ref<stavo::SceneObject> second = NewObject("Second");
  const stavo::Ref<stavo::SceneObject> grandchild = NewObject("Grandchild");
  MenuUtils::AddChild(list, *first);
  MenuUtils::AddChild(list, *second);
  MenuUtils::AddChild(*first, *grandchild);

  // The list itself is returned, so calls can be chained.
  EXPECT_EQ(&MenuUtils::RemoveAllChildren(list), &list);
  // The checks follow a frame, by which time the destruction is complete. The grandchild goes with
  // its parent.
  Host().Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_FALSE(grandchild);
  EXPECT_TRUE(list.GetTransform().Children().empty());
  EXPECT_TRUE(list.IsAlive());
}

}  // namespace
}  // namespace Plovix::Shell::MenuSystem
