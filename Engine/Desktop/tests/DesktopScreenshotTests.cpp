// A screenshot of the window: the frame last shown, as the renderer drew it, in a PNG of the window's
// drawable size.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "DesktopTest.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/FileContents.h"

namespace stavo::testing {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};

class DesktopScreenshotTest : public DesktopTest {
 protected:
  DesktopScreenshotTest() { StartHost({.drawFrame = RenderScreen}); }

  void PlaceCameraAndRedSquare() {
    Engine& engine = Host().GetEngine();
    SceneObject& cameraObject = *engine.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>()->SetBackgroundColor(Color::FromRgb8(0, 0, 64));
    auto texture = std::make_shared<Texture2D>(PixelSurface(16, 16, kRed));
    SceneObject& square = *engine.CreateObject("Square");
    square.AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 16));
  }
};

TEST_F(DesktopScreenshotTest, IsAPngOfTheDrawableShowingTheSceneAsLastDrawn) {
  EXPECT_FALSE(Host().SaveScreenshot(folder_ / "before.png")) << "no frame yet";
  PlaceCameraAndRedSquare();
  RunFrame();

  const auto file = folder_ / "shot.png";
  ASSERT_TRUE(Host().SaveScreenshot(file));
  const std::string bytes = ReadFile(file);
  const auto picture = DecodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width(), 540);
  EXPECT_EQ(picture->height(), 960);
  EXPECT_EQ(picture->at(270, 480), kRed) << "the sprite at the camera's centre";
  EXPECT_EQ(picture->at(5, 5), (Rgba8{0, 0, 64, 255})) << "the camera's background around it";

  WriteFile(folder_ / "a file", "");
  EXPECT_FALSE(Host().SaveScreenshot(folder_ / "a file" / "shot.png")) << "a folder that cannot exist";
}

}  // namespace
}  // namespace stavo::testing
