// Sprite renderer state, sorting layers by name, and the orthographic camera's conversions.

#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SortingLayers.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

// A channel is divided by 255, so 51 becomes 51 / 255 = 0.2. Alpha is 1 unless WithAlpha replaces
// it.
TEST(ColorTest, EightBitChannelsAreScaledTo01) {
  EXPECT_EQ(Color::FromRgb8(255, 0, 51), (Color{1, 0, 0.2f, 1}));
  EXPECT_EQ(Color::FromRgb8(0, 0, 0).WithAlpha(0.5f).a, 0.5f);
}

TEST(SortingLayersTest, DefaultListAndConfiguration) {
  EXPECT_EQ(SortingLayers::IndexOf("Default"), 0);
  EXPECT_EQ(SortingLayers::IndexOf("Piece"), 2);
  // Names are matched with their case, and a miss is an empty optional instead of an index.
  EXPECT_FALSE(SortingLayers::IndexOf("piece").has_value());
  EXPECT_THROW(SortingLayers::Configure({}), std::invalid_argument);
  EXPECT_THROW(SortingLayers::Configure({"Default", "Default"}), std::invalid_argument);
  // Both rejected lists must leave the earlier one in force, or layer lookups elsewhere would
  // break.
  EXPECT_EQ(SortingLayers::Names().size(), 3u);
}

class RenderingTest : public EngineTest {
 protected:
  // The screen size goes into the config before the host starts. With the camera at z = -10, a
  // screen depth of 10 lands on world z = 0, which the conversion cases rely on.
  RenderingTest() {
    EngineConfig config = Config();
    config.screen = {1000, 2000, 0};
    StartHost(std::move(config));
    SceneObject& object = NewObject("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition({10, 20, -10});
    camera_ = object.AddComponent<Camera>().Get();
  }

  Camera* camera_ = nullptr;
};

TEST_F(RenderingTest, SpriteRendererRejectsUnknownLayerAndKeepsOld) {
  SpriteRenderer& renderer = *NewObject("sprite").AddComponent<SpriteRenderer>();
  renderer.SetSortingLayerName("Piece");
  // The throw must come before anything is stored, so that name and index still agree afterwards.
  EXPECT_THROW(renderer.SetSortingLayerName("Pieces"), std::invalid_argument);
  EXPECT_EQ(renderer.SortingLayerName(), "Piece");
  EXPECT_EQ(renderer.SortingLayerIndex(), 2);
}

TEST_F(RenderingTest, MainPrefersTaggedCamera) {
  NewObject("other").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera_);
  camera_->SetEnabled(false);
  // With the tagged camera disabled, the lookup falls back to the other enabled camera.
  EXPECT_NE(Camera::main(), nullptr);
  EXPECT_NE(Camera::main(), camera_);
}

struct ScreenCase {
  Vector3 screen;
  Vector3 world;
};

TEST_F(RenderingTest, ScreenAndWorldConvertBothWays) {
  // Size 5: the view is 10 high and 5 wide around (10, 20); the screen origin is lower-left.
  const ScreenCase cases[] = {
      {{0, 0, 10}, {7.5f, 15, 0}},
      {{500, 1000, 10}, {10, 20, 0}},
      {{1000, 2000, 10}, {12.5f, 25, 0}},
      {{250, 1500, 10}, {8.75f, 22.5f, 0}},
  };
  // For (250, 1500): 250 / 1000 = 0.25 of the width gives 7.5 + 0.25 * 5 = 8.75, and 1500 / 2000 =
  // 0.75 of the height gives 15 + 0.75 * 10 = 22.5.
  for (const ScreenCase& c : cases) {
    EXPECT_TRUE(Approximately(camera_->ScreenToWorldPoint(c.screen), c.world));
    EXPECT_TRUE(Approximately(camera_->WorldToScreenPoint(c.world), c.screen));
  }
  EXPECT_TRUE(Approximately(camera_->ViewportToWorldPoint({1, 1, 10}), {12.5f, 25, 0}));
  const Ray ray = camera_->ScreenPointToRay({500, 1000, 0});
  EXPECT_TRUE(Approximately(ray.origin, {10, 20, -10}));
  EXPECT_TRUE(Approximately(ray.direction, {0, 0, 1}));
}

TEST_F(RenderingTest, RejectsNonPositiveSizeAndSurvivesEmptyScreen) {
  EXPECT_THROW(camera_->SetOrthographicSize(0), std::invalid_argument);
  camera_->SetScreen({0, 0, 0});
  // An empty screen must not cause a division by zero. The expected corner is that of a square
  // view: 10 - 5 = 5 and 20 - 5 = 15.
  EXPECT_TRUE(Approximately(camera_->ScreenToWorldPoint({0, 0, 10}), {5, 15, 0}));
}

}  // namespace
}  // namespace stavo::testing
