/*
 * Drives the real mask through the highlight helpers and judges the result by rendered pixels. The
 * fixture starts a small host with a camera over a plain ground and a canvas; a test then sets
 * highlights, runs frames for the animations and samples the screen. One test uses a real mask
 * layer, the other an empty reference.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "Engine/Core/Console.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/Tutorial/TutorialHighlights.h"
#include "Game/Shell/UI/TutorialMaskTemplates.h"

namespace Plovix::Game {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;
// Must equal the camera's background colour set in the fixture, since pixels are compared exactly.
constexpr stavo::Rgba8 kGround{0, 200, 0, 255};
constexpr stavo::Rgba8 kDark{0, 0, 0, 255};

// The game screen's mask as the tutorials drive it, on a 200 × 100 screen over a green ground.
class TutorialHighlightsTest : public stavo::testing::EngineTest {
 protected:
  TutorialHighlightsTest() {
    stavo::EngineConfig config = Config();
    config.screen = {kWidth, kHeight, 0};
    StartHost(std::move(config));
    stavo::SceneObject& cameraObject = NewObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    stavo::Camera& camera = *cameraObject.AddComponent<stavo::Camera>().Get();
    // Half the view's height in world units: 18 units over 100 pixels give about 5.6 pixels a
    // unit.
    camera.SetOrthographicSize(9);
    camera.SetBackgroundColor(stavo::Color::FromRgb8(0, 200, 0));
    canvas = &NewObject("Canvas");
    canvas->AddComponent<stavo::RectTransform>();
    canvas->AddComponent<stavo::Canvas>();
  }

  stavo::Rgba8 ScreenAt(int x, int y) const {
    stavo::PixelSurface pixels(kWidth, kHeight);
    stavo::RenderScreen(pixels);
    // y counts from the bottom here and from the top in the surface, so y = 5 reads row 94.
    return pixels.at(x, kHeight - 1 - y);
  }

  stavo::SceneObject* canvas = nullptr;
};

TEST_F(TutorialHighlightsTest, TheRealMaskDarkensAllButTheHighlightedCellAndGoesAwayAtTheEnd) {
  const stavo::Ref<Shell::IUIMask> mask = Shell::TutorialMaskTemplates::AddTutorialMaskLayer(canvas->GetTransform());
  TutorialHighlights::InitializeMask(mask);
  // A board cell at the world origin: 100 reference pixels are 13.5 of this screen's 100, of which the
  // mask square's soft rim leaves the middle 6.3 clear, about the 5.6 of a cell here with its spacing.
  TutorialHighlights::SetHighlights(mask, {}, {{{0, 0, 0}, TutorialHighlights::BoardCellSize}});
  Host().RunFrames(40);

  EXPECT_EQ(ScreenAt(kWidth / 2, kHeight / 2), kGround);
  EXPECT_EQ(ScreenAt(kWidth / 2 + 2, kHeight / 2 - 2), kGround);
  // The clear middle reaches about 3.15 pixels to each side of the centre, so an offset of 2 shows
  // ground and one of 6 must already be dark.
  EXPECT_EQ(ScreenAt(kWidth / 2 + 6, kHeight / 2), kDark);
  EXPECT_EQ(ScreenAt(5, 5), kDark);

  TutorialHighlights::HideMask(mask);
  // The layer is switched off only after the fade, so these frames must pass before its state is
  // checked.
  Host().RunFrames(15);
  EXPECT_EQ(ScreenAt(5, 5), kGround);
  const stavo::Ref<Shell::UIMaskComponent> layer = mask.As<Shell::UIMaskComponent>();
  EXPECT_FALSE(layer->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(layer->MaskRenderer());
}

TEST_F(TutorialHighlightsTest, WithoutAMaskTheTutorialRunsUnmaskedAfterOneWarning) {
  // Created before the calls so that it catches the warning they write.
  stavo::ConsoleCapture console;
  const stavo::Ref<Shell::IUIMask> none;
  EXPECT_NO_THROW({
    TutorialHighlights::InitializeMask(none);
    TutorialHighlights::SetHighlights(none, {{0, 0, 0}}, {});
    TutorialHighlights::HideMask(none);
    Host().RunFrames(5);
  });
  EXPECT_EQ(ScreenAt(5, 5), kGround);
  EXPECT_THAT(console.Texts(), ::testing::Contains(::testing::HasSubstr("the tutorial runs unmasked")));
}

}  // namespace
}  // namespace Plovix::Game
