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
  const stavo::Vector2 lowerLeft{rect.anchorMin().x * parentSize.x + rect.offsetMin().x,
                                 rect.anchorMin().y * parentSize.y + rect.offsetMin().y};
  const stavo::Vector2 size = rect.size();
  return {lowerLeft.x + size.x * rect.pivot().x, lowerLeft.y + size.y * rect.pivot().y};
}

void ExpectNear(stavo::Vector2 actual, stavo::Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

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

}  // namespace
}  // namespace Plovix::Shell
