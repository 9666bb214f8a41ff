/*
 * Checks the helpers that resize, place and fade UI rectangles. The recurring rule is that a
 * change of size leaves the pivot where it was, whatever the anchors. To test it, positions are
 * worked out here from anchors, offsets and the reported rectangle, and compared with a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/Utils/RectExtensions.h"
#include "Game/Shell/Utils/UIImageExtension.h"

namespace Plovix::Shell {
namespace {

using UIExtensions::RectExtensions;
using UIExtensionsTest = stavo::testing::EngineTest;

// Where the pivot lies inside the parent, in the parent's units from its lower left.
stavo::Vector2 PivotPoint(const stavo::RectTransform& rect, stavo::Vector2 parentSize) {
  // An anchor is a fraction of the parent and the offset is added to it. In the first case below,
  // after resizing, the left edge is 0.5 * 400 - 2 = 198, and half the width of 64 brings the
  // pivot to 230.
  const stavo::Vector2 lowerLeft{rect.anchorMin().x * parentSize.x + rect.offsetMin().x,
                                 rect.anchorMin().y * parentSize.y + rect.offsetMin().y};
  const stavo::Vector2 size = rect.size();
  return {lowerLeft.x + size.x * rect.pivot().x, lowerLeft.y + size.y * rect.pivot().y};
}

void ExpectNear(stavo::Vector2 actual, stavo::Vector2 expected) {
  // Layout goes through several float operations, so exact equality would be too strict.
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The cases combine point anchors, anchors stretched on both axes and anchors stretched on one,
// each with its own pivot. Stretched anchors are the hard case: to be 64 wide in a parent of 400,
// the offsets must take away 336, and how that is split between the sides depends on the pivot.
TEST_F(UIExtensionsTest, SetSizeKeepsThePivotWhereItWasWhateverTheAnchors) {
  const stavo::Vector2 parentSize{400, 300};
  struct Case {
    stavo::Vector2 anchorMin;
    stavo::Vector2 anchorMax;
    stavo::Vector2 pivot;
  };
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}},
      {{0, 0}, {1, 1}, {0.25f, 0.75f}},
      {{0.2f, 0}, {0.2f, 1}, {1, 0}},
  };
  stavo::SceneObject& parent = NewObject("parent");
  parent.AddComponent<stavo::RectTransform>()->SetSizeDelta(parentSize);
  for (const Case& c : cases) {
    stavo::SceneObject& object = NewObject("square");
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    stavo::RectTransform& rect = *object.AddComponent<stavo::RectTransform>().Get();
    rect.SetAnchorMin(c.anchorMin);
    rect.SetAnchorMax(c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition({30, -20});
    // Taken before the resize, since it is the reference for the check afterwards.
    const stavo::Vector2 pivotBefore = PivotPoint(rect, parentSize);

    RectExtensions::SetSize(rect, {64, 48});

    ExpectNear(RectExtensions::GetSize(rect), {64, 48});
    ExpectNear(PivotPoint(rect, parentSize), pivotBefore);
  }
}

TEST_F(UIExtensionsTest, SetAlphaKeepsTheTint) {
  stavo::Image& image = *NewObject("image").AddComponent<stavo::Image>().Get();
  image.SetColor({0.2f, 0.4f, 0.6f, 1});
  UIImageExtension::SetAlpha(image, 0.25f);
  EXPECT_EQ(image.color(), (stavo::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

// The pivot is the upper left corner, so the panel grows to the right and downwards while its
// anchored position stays at 10, -10. Setting the height after the width must leave the width at
// 160.
TEST_F(UIExtensionsTest, WidthAndHeightChangeOneSideEachAboutThePivot) {
  stavo::RectTransform& rect = *NewObject("panel").AddComponent<stavo::RectTransform>().Get();
  rect.SetSizeDelta({100, 50});
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition({10, -10});

  RectExtensions::SetWidth(rect, 160);
  RectExtensions::SetHeight(rect, 80);

  ExpectNear(RectExtensions::GetSize(rect), {160, 80});
  EXPECT_FLOAT_EQ(RectExtensions::GetWidth(rect), 160);
  EXPECT_FLOAT_EQ(RectExtensions::GetHeight(rect), 80);
  ExpectNear(rect.anchoredPosition(), {10, -10});  // the upper-left pivot stays
}

// Each corner setter puts that corner, as the rectangle itself reports its corners, on the point.
TEST_F(UIExtensionsTest, EachCornerLandsOnThePointGivenWhateverThePivot) {
  using Setter = void (*)(stavo::RectTransform&, stavo::Vector2);
  struct Corner {
    const char* name;
    Setter set;
    stavo::Vector2 of;  // 0 or 1 on each axis
  };
  const Corner corners[] = {{"left bottom", &RectExtensions::SetLeftBottomPosition, {0, 0}},
                            {"left top", &RectExtensions::SetLeftTopPosition, {0, 1}},
                            {"right bottom", &RectExtensions::SetRightBottomPosition, {1, 0}},
                            {"right top", &RectExtensions::SetRightTopPosition, {1, 1}}};
  stavo::SceneObject& parent = NewObject("parent");
  parent.AddComponent<stavo::RectTransform>()->SetSizeDelta({400, 300});
  stavo::SceneObject& object = NewObject("square");
  object.GetTransform().SetParent(&parent.GetTransform(), false);
  stavo::RectTransform& rect = *object.AddComponent<stavo::RectTransform>().Get();
  rect.SetSizeDelta({80, 40});
  // The same rectangle is used for all pivots and corners, so each setter has to work from
  // wherever the previous one left it.
  for (const stavo::Vector2 pivot : {stavo::Vector2{0.5f, 0.5f}, stavo::Vector2{0, 1}, stavo::Vector2{0.25f, 0.8f}}) {
    rect.SetPivot(pivot);
    for (const Corner& corner : corners) {
      SCOPED_TRACE(corner.name);
      corner.set(rect, {30, -20});
      const stavo::Rect own = rect.rect();
      const stavo::Vector2 at = rect.localPosition();
      // The reported rectangle is relative to the pivot, so the local position is added to reach
      // the parent's space. With a centred pivot and size 80 by 40, the right top corner lies 40
      // and 20 from the pivot; to land on 30, -20 the position must be -10, -40.
      ExpectNear({at.x + own.x + corner.of.x * own.width, at.y + own.y + corner.of.y * own.height}, {30, -20});
    }
  }
}

// The order matters for the position: SetX and SetY come after SetPositionOfPivot and replace 15
// and 25 one axis at a time, giving 40, -5. The alpha is set through the rectangle but changes the
// image on the same object, with its tint kept.
TEST_F(UIExtensionsTest, PositionPivotAnchorsScaleAndAlphaAreSetOnTheRectangle) {
  stavo::SceneObject& object = NewObject("badge");
  stavo::RectTransform& rect = *object.AddComponent<stavo::RectTransform>().Get();
  stavo::Image& image = *object.AddComponent<stavo::Image>().Get();
  image.SetColor({0.2f, 0.4f, 0.6f, 1});
  object.GetTransform().SetLocalScale({2, 3, 4});

  RectExtensions::SetPivotAndAnchors(rect, {1, 0});
  RectExtensions::SetDefaultScale(rect);
  RectExtensions::SetAlpha(rect, 0.5f);
  RectExtensions::SetPositionOfPivot(rect, {15, 25});
  RectExtensions::SetX(rect, 40);
  RectExtensions::SetY(rect, -5);

  ExpectNear(rect.pivot(), {1, 0});
  ExpectNear(rect.anchorMin(), {1, 0});
  ExpectNear(rect.anchorMax(), {1, 0});
  EXPECT_EQ(object.GetTransform().LocalScale(), (stavo::Vector3{1, 1, 1}));
  EXPECT_EQ(image.color(), (stavo::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  ExpectNear(rect.localPosition(), {40, -5});
}

}  // namespace
}  // namespace Plovix::Shell
