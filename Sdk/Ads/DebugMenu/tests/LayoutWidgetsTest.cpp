// The safe-area panel moves its anchors in the frame the safe area changes and leaves them alone
// otherwise; a picture resized by sampling takes the source's bilinear samples at its pixels' corners.

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Console.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/RectTransform.h"
#include "Sdk/Ads/DebugMenu/SafeAreaPanel.h"
#include "Sdk/Ads/DebugMenu/Utils.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Rect;
using stavo::Vector2;

class SafeAreaPanelTest : public stavo::testing::EngineTest {
 protected:
  SafeAreaPanelTest() {
    stavo::SceneObject& object = NewObject("Safe");
    rect = object.AddComponent<stavo::RectTransform>();
    object.AddComponent<SafeAreaPanel>();
  }

  stavo::Ref<stavo::RectTransform> rect;
};

TEST_F(SafeAreaPanelTest, AnchorsFollowTheSafeAreaOnlyWhenItChanges) {
  // The whole 1080 x 1920 screen at first.
  EXPECT_EQ(rect->anchorMin(), (Vector2{0, 0}));
  EXPECT_EQ(rect->anchorMax(), (Vector2{1, 1}));

  rect->SetAnchorMin({0.25f, 0.25f});
  Host().Step();
  EXPECT_EQ(rect->anchorMin(), (Vector2{0.25f, 0.25f})) << "an unchanged safe area moved the anchors";

  GetEngine().SetSafeArea(Rect{108, 96, 864, 1632});  // a notch and a home bar
  Host().Step();
  EXPECT_EQ(rect->anchorMin(), (Vector2{0.1f, 0.05f}));
  EXPECT_EQ(rect->anchorMax(), (Vector2{0.9f, 0.9f}));
}

TEST_F(SafeAreaPanelTest, AnObjectWithoutARectangleIsReportedAndDestroyed) {
  stavo::ConsoleCapture console;
  stavo::SceneObject& bare = NewObject("Bare");
  bare.AddComponent<SafeAreaPanel>();
  Host().Step();
  EXPECT_FALSE(GetEngine().Find("Bare"));
  ASSERT_FALSE(console.Texts().empty());
  EXPECT_EQ(console.Texts().back(), "[] Cannot apply safe area - no RectTransform found on Bare");
}

// Source pixel (x, y) has red x / 3 and green y / 3.
TEST(ResizeTexture2DTest, EachPixelIsTheSourcesBilinearSampleAtItsCorner) {
  stavo::Texture2D source(4, 4, stavo::TextureFormat::RGB24);
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) source.SetPixel(x, y, {x / 3.0f, y / 3.0f, 0, 1});
  }
  const auto resized = Utils::ResizeTexture2D(source, 2, 2);
  ASSERT_EQ(resized->width(), 2);
  ASSERT_EQ(resized->height(), 2);
  EXPECT_EQ(resized->format(), stavo::TextureFormat::RGB24);
  struct Case {
    int x, y;
    float red, green;  // sampled at (0, 0), (0.5, 0), (0, 0.5), (0.5, 0.5)
  };
  for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 0, 0.5f, 0}, Case{0, 1, 0, 0.5f}, Case{1, 1, 0.5f, 0.5f}}) {
    const stavo::Color pixel = resized->GetPixel(c.x, c.y);
    EXPECT_NEAR(pixel.r, c.red, 0.01f) << c.x << "," << c.y;
    EXPECT_NEAR(pixel.g, c.green, 0.01f) << c.x << "," << c.y;
  }
  EXPECT_NEAR(source.GetPixel(3, 3).r, 1, 0.01f) << "the source changed";
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
