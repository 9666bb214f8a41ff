/*
 * The tests render a 200 by 100 screen into a pixel surface and read single pixels to see which
 * parts the tutorial mask leaves clear and which it darkens. The fixture builds the camera, the
 * canvas and the mask layer, and a test calls Initialize before it asks for squares. Time passes
 * only through the host's frames: MaskRects reports back after a few of them, and AnimateIn then
 * shows the layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/UI/TutorialMaskTemplates.h"
#include "Game/Shell/UI/UIMaskComponent.h"

namespace Plovix::Shell {
namespace {

constexpr stavo::Rgba8 kGround{0, 200, 0, 255};
constexpr stavo::Rgba8 kDark{0, 0, 0, 255};

// A 200 × 100 screen: a camera over a green ground, and a screen canvas holding the mask layer.
class UIMaskTest : public stavo::testing::EngineTest {
 protected:
  UIMaskTest() {
    stavo::EngineConfig config = Config();
    config.screen = {200, 100, 0};
    StartHost(std::move(config));
    stavo::SceneObject& cameraObject = NewObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<stavo::Camera>()->SetBackgroundColor(stavo::Color::FromRgb8(0, 200, 0));
    stavo::SceneObject& canvas = NewObject("Canvas");
    canvas.AddComponent<stavo::RectTransform>();
    canvas.AddComponent<stavo::Canvas>();
    mask = TutorialMaskTemplates::AddTutorialMaskLayer(canvas.GetTransform());
  }

  stavo::Rgba8 ScreenAt(int x, int y) const {
    stavo::PixelSurface pixels(200, 100);
    stavo::RenderScreen(pixels);
    // Tests count y upwards from the bottom while the surface's rows run the other way, so y = 70
    // reads row 29.
    return pixels.at(x, 99 - y);
  }

  float Alpha() const { return mask->GetSceneObject().GetComponent<stavo::Image>()->color().a; }
  bool Shown() const { return mask->GetSceneObject().ActiveSelf(); }

  // Renders the rectangles and fades the layer in once they are in place, as the tutorials do.
  void MaskAndShow(std::vector<MaskRect> rects) {
    bool ready = false;
    mask->MaskRects(std::move(rects), [&ready] { ready = true; });
    // The squares are not ready after two frames but are after the third, and the layer stays
    // hidden until AnimateIn.
    Host().RunFrames(2);
    EXPECT_FALSE(ready);
    Host().RunFrames(1);
    ASSERT_TRUE(ready);
    EXPECT_FALSE(Shown());
    mask->AnimateIn({});
    // Six frames are about half a fade, so 13 carry it just past its end.
    Host().RunFrames(13);
  }

  stavo::Ref<UIMaskComponent> mask;
};

TEST_F(UIMaskTest, TheSquaresStayClearAndTheRestTakesTheFillColour) {
  mask->Initialize();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Alpha(), 0);

  // Centred on (50, 50) and (150, 70) of the screen.
  MaskAndShow({{{-50, 0}, {40, 40}}, {{50, 20}, {20, 20}}});

  EXPECT_TRUE(Shown());
  EXPECT_EQ(Alpha(), 1);
  // The first square is 40 wide around (50, 50), so it spans 30 to 70 on both axes; (25, 50) lies
  // outside it.
  EXPECT_EQ(ScreenAt(50, 50), kGround);
  EXPECT_EQ(ScreenAt(45, 55), kGround);
  EXPECT_EQ(ScreenAt(35, 65), kDark) << "the square's clear margin leaves its rim dark";
  EXPECT_EQ(ScreenAt(150, 70), kGround);
  EXPECT_EQ(ScreenAt(100, 50), kDark);
  EXPECT_EQ(ScreenAt(25, 50), kDark);
  EXPECT_EQ(ScreenAt(150, 85), kDark);
  EXPECT_EQ(mask->MaskRenderer()->Masks().size(), 2u);

  // The next mask replaces the squares; with none the whole screen is dark.
  MaskAndShow({});
  EXPECT_TRUE(mask->MaskRenderer()->Masks().empty());
  EXPECT_EQ(ScreenAt(50, 50), kDark);
  EXPECT_EQ(ScreenAt(150, 70), kDark);
}

TEST_F(UIMaskTest, AFadeTakesAFifthOfASecondEasingOutAndANewOneCancelsIt) {
  mask->Initialize();
  int inDone = 0;
  int outDone = 0;
  mask->AnimateIn([&inDone] { ++inDone; });
  EXPECT_TRUE(Shown());
  Host().RunFrames(6);
  // Half the time is sin(45°) of the way.
  EXPECT_NEAR(Alpha(), 0.707f, 0.01f);
  Host().RunFrames(7);
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(inDone, 1);

  // This fade is cut off after three frames by AnimateOut, so its callback must not run and inDone
  // stays at 1.
  mask->AnimateIn([&inDone] { ++inDone; });
  Host().RunFrames(3);
  mask->AnimateOut([&outDone] { ++outDone; });
  Host().RunFrames(11);
  EXPECT_EQ(outDone, 0);
  Host().RunFrames(2);
  EXPECT_EQ(outDone, 1);
  EXPECT_EQ(inDone, 1);
  EXPECT_EQ(Alpha(), 0);
  // Fading out only takes the alpha to 0; the object itself stays active.
  EXPECT_TRUE(Shown());
}

TEST_F(UIMaskTest, AfterClearTheMaskNeedsInitializeAgain) {
  mask->Initialize();
  const stavo::Ref<UIMaskRenderer> first = mask->MaskRenderer();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetSceneObject().GetTransform().Position().x, 2000);
  EXPECT_FALSE(first->GetSceneObject().ActiveSelf());

  mask->Clear();
  // The Ref turns false because Clear destroys the renderer, not just the mask's link to it.
  EXPECT_FALSE(first);
  EXPECT_FALSE(Shown());
  EXPECT_THROW(mask->MaskRects({}, {}), sys::InvalidOperationException);

  mask->Initialize();
  ASSERT_TRUE(mask->MaskRenderer());
  MaskAndShow({{{0, 0}, {20, 20}}});
  EXPECT_EQ(ScreenAt(100, 50), kGround);
  EXPECT_EQ(ScreenAt(20, 20), kDark);
}

}  // namespace
}  // namespace Plovix::Shell
