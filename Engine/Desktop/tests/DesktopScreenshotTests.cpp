// A screenshot of the window: the frame last shown, as the renderer drew it, in a PNG of the window's
// drawable size; and the frame the window shows after one that changed only in part.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstddef>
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

  SceneObject& PlaceCameraAndRedSquare() {
    Engine& engine = Host().GetEngine();
    SceneObject& cameraObject = *engine.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>()->SetBackgroundColor(Color::FromRgb8(0, 0, 64));
    auto texture = std::make_shared<Texture2D>(PixelSurface(16, 16, kRed));
    SceneObject& square = *engine.CreateObject("Square");
    square.AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 16));
    return square;
  }

  SDL_Surface& WindowSurface() { return *SDL_GetWindowSurface(SDL_GetWindowFromID(Host().WindowId())); }
  // What the window's surface shows at a pixel.
  Rgba8 Shown(int x, int y) {
    SDL_Surface& surface = WindowSurface();
    const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * surface.format->BytesPerPixel), surface.format, &r, &g, &b);
    return {r, g, b, 255};
  }
  // The window's pixels that are not the last frame's.
  int ShownUnlikeTheFrame() {
    const PixelSurface& frame = Host().LastFrame();
    int unlike = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) unlike += Shown(x, y) == frame.at(x, y) ? 0 : 1;
    }
    return unlike;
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

// A frame in which only part of the screen changed goes onto the window only in that part, and the
// window then shows exactly what a copy of the whole frame would.
TEST_F(DesktopScreenshotTest, AFrameInWhichPartOfTheScreenChangedShowsThePixelsOfAWholeCopy) {
  Transform& square = PlaceCameraAndRedSquare().GetTransform();
  RunFrame();
  ASSERT_EQ(Shown(270, 480), kRed);
  square.SetLocalPosition({1, 0, 0});
  RunFrame();
  EXPECT_EQ(Shown(270 + 96, 480), kRed) << "the square moved a unit to the right";
  EXPECT_EQ(ShownUnlikeTheFrame(), 0);

  // Painted over, as a covering window would, the window shows the next frame only where it changed.
  SDL_FillRect(&WindowSurface(), nullptr, SDL_MapRGB(WindowSurface().format, 255, 255, 255));
  square.SetLocalPosition({0, 0, 0});
  RunFrame();
  EXPECT_EQ(Shown(270, 480), kRed);
  EXPECT_EQ(Shown(270 + 96, 480), (Rgba8{0, 0, 64, 255})) << "where the square was";
  EXPECT_EQ(Shown(5, 5), (Rgba8{255, 255, 255, 255})) << "what did not change is not copied again";
  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  RunFrame();
  EXPECT_EQ(ShownUnlikeTheFrame(), 0) << "an uncovered window shows all of its frame";
}

}  // namespace
}  // namespace stavo::testing
