// UI rectangles against their parents: corners, edges and sizes set along one axis keep the rest; a
// local position places the pivot from the parent's pivot.

#include "Engine/UI/RectTransform.h"

#include <gtest/gtest.h>

#include "Engine/Host/Engine.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo {
namespace {

// Rectangles are built from anchors, pivot, anchored position and size delta, and the values
// derived from them are compared with figures worked out by hand. A rectangle without a parent
// measures itself against the screen, one with a parent against that parent. The tests go from the
// edges of a single rectangle to sizes stretched between anchors, then to local and world
// positions that have to be turned back into anchored ones.
class RectTransformTest : public testing::EngineTest {
 protected:
  Ref<RectTransform> NewRect(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& object = NewObject(name);
    if (parent) object.GetTransform().SetParent(&parent->GetTransform(), false);
    return object.AddComponent<RectTransform>();
  }
};

TEST_F(RectTransformTest, CornersFollowThePivotAndSettingOneKeepsTheOther) {
  const auto rect = NewRect("Panel");
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({10, -20});
  rect->SetSizeDelta({200, 100});
  // With the pivot at the top left, the lower corner is (10, -20 - 100) and the upper one (10 +
  // 200, -20). The top value is the upper corner's y with its sign turned, so -20 reads as 20.
  EXPECT_EQ(rect->offsetMin(), (Vector2{10, -120}));
  EXPECT_EQ(rect->offsetMax(), (Vector2{210, -20}));
  EXPECT_EQ(rect->left(), 10);
  EXPECT_EQ(rect->top(), 20);

  // The right edge stays at 210, so the width becomes 210 - 50 = 160.
  rect->SetLeft(50);
  EXPECT_EQ(rect->offsetMax(), (Vector2{210, -20})) << "the right edge stays";
  EXPECT_EQ(rect->sizeDelta(), (Vector2{160, 100}));
  // A top of -180 puts the upper edge at y 180; with the lower edge kept at -120 the height is
  // 300.
  rect->SetTop(-180);
  EXPECT_EQ(rect->offsetMin(), (Vector2{50, -120})) << "the bottom edge stays";
  EXPECT_EQ(rect->top(), -180);
  EXPECT_EQ(rect->sizeDelta(), (Vector2{160, 300}));
  EXPECT_EQ(rect->anchoredPosition(), (Vector2{50, 180})) << "the pivot sits at the new top-left corner";
}

TEST_F(RectTransformTest, SizeCountsTheStretchBetweenTheAnchorsOfTheParentOrTheScreen) {
  const auto root = NewRect("Canvas");
  root->SetAnchorMin({0, 0});
  root->SetAnchorMax({1, 1});
  root->SetSizeDelta({0, 0});
  const ScreenFacts screen = GetEngine().GetScreen();
  EXPECT_EQ(root->size(), (Vector2{static_cast<float>(screen.width), static_cast<float>(screen.height)}));

  const auto child = NewRect("Bar", &root->GetSceneObject());
  child->SetAnchorMin({0, 0.5f});
  child->SetAnchorMax({0.5f, 0.5f});
  child->SetSizeDelta({-40, 80});
  // The anchors span half the screen's width, to which the size delta adds -40. Vertically they
  // coincide, so the height is the size delta alone.
  EXPECT_EQ(child->size(), (Vector2{screen.width * 0.5f - 40, 80}));

  child->SetAnchoredPosition({7, 9});
  // The size asked for is the final one: the size delta has to make up the difference to the
  // anchors' span, while anchors and anchored position stay as they were.
  child->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
  child->SetSizeWithCurrentAnchors(RectAxis::Vertical, 60);
  EXPECT_EQ(child->size(), (Vector2{300, 60}));
  EXPECT_EQ(child->anchorMin(), (Vector2{0, 0.5f}));
  EXPECT_EQ(child->anchorMax(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(child->anchoredPosition(), (Vector2{7, 9}));
}

TEST_F(RectTransformTest, ALocalPositionIsThePivotsPlaceFromTheParentsPivotWhateverTheAnchors) {
  const auto parent = NewRect("Panel");
  parent->SetSizeDelta({400, 200});
  struct Case {
    Vector2 anchorMin, anchorMax, pivot;
    // The anchored position that puts the pivot 30 right of and 10 below the parent's centre.
    Vector2 anchored;
  };
  // The anchored position is measured from a point that the pivot picks between the anchors. For
  // the top-left anchor that point is (-200, 100) from the centre of the 400 x 200 panel, giving
  // (30 + 200, -10 - 100). For the stretched case with pivot (0, 0) it is the lower-left corner
  // (-200, -100), giving (230, 90).
  for (const Case& test : {Case{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -10}},
                           Case{{0, 1}, {0, 1}, {0.5f, 0.5f}, {230, -110}},
                           Case{{0, 0}, {1, 1}, {0, 0}, {230, 90}}}) {
    const auto child = NewRect("Child", &parent->GetSceneObject());
    child->SetAnchorMin(test.anchorMin);
    child->SetAnchorMax(test.anchorMax);
    child->SetPivot(test.pivot);
    SetLocalPosition(child->GetSceneObject(), {30, -10, 5});
    EXPECT_EQ(child->anchoredPosition(), test.anchored);
    EXPECT_EQ(LocalPositionOf(child->GetSceneObject()), (Vector3{30, -10, 5})) << "the depth stays on the transform";
  }

  SceneObject& sprite = NewObject("Sprite");
  SetLocalPosition(sprite, {1, 2, 3});
  EXPECT_EQ(sprite.GetTransform().LocalPosition(), (Vector3{1, 2, 3})) << "an object without a rectangle moves itself";
}

TEST_F(RectTransformTest, OverTheScreenAWorldPositionPutsThePivotOnThatPixel) {
  const auto parent = NewRect("Panel");
  parent->SetSizeDelta({400, 200});
  const auto child = NewRect("Child", &parent->GetSceneObject());
  child->SetAnchorMin({0, 1});
  child->SetAnchorMax({1, 1});
  child->SetPivot({0, 0});
  child->SetSizeDelta({-100, 50});

  // The anchors lie along the panel's top edge, so the position has to be converted through the
  // parent's place on the screen before it can be stored.
  SetWorldPosition(child->GetSceneObject(), {120, 80, 0});

  EXPECT_EQ(ScreenRectOf(*child).min, (Vector2{120, 80})) << "the pivot is the lower-left corner";
  EXPECT_EQ(WorldPositionOf(child->GetSceneObject()), (Vector3{120, 80, 0}));
}

}  // namespace
}  // namespace stavo
