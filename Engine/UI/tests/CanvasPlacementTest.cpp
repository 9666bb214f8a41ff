// Where UI elements lie for code that places things over them: world corners per render mode, the
// element's own rectangle and its pixel-adjusted form.

#include <gtest/gtest.h>

#include <array>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScreenRect.h"
#include "UiTest.h"

namespace stavo {
namespace {

using Corners = std::array<Vector3, 4>;

// Fixes the screen at 1080 × 1920 so that the expected corners can be written as plain pixel
// numbers.
class CanvasPlacementTest : public testing::UiTest {
 protected:
  CanvasPlacementTest() { GetEngine().SetScreen({1080, 1920, 420}); }

  // A full-screen root canvas of `mode` with one 200×100 element whose lower-left corner is 100, 1700
  // canvas units from the canvas's lower left.
  Ref<RectTransform> ElementOn(CanvasRenderMode mode, Camera* camera = nullptr) {
    canvasRect_ = NewRect("Canvas", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}});
    canvas_ = canvasRect_->GetSceneObject().AddComponent<Canvas>();
    canvas_->SetRenderMode(mode);
    canvas_->SetWorldCamera(camera);
    // Anchors and pivot are all at the lower left, so the position is directly the offset of the
    // element's lower-left corner.
    return NewRect("Icon", {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {100, 1700}}, canvasRect_.Get());
  }

  Camera& NewCamera() {
    SceneObject& object = NewObject("Camera");
    object.GetTransform().SetPosition({0, 0, -10});
    auto camera = object.AddComponent<Camera>();
    // Half the height of the view: 19.2 units over 1920 pixels make 100 pixels a unit, and 1080
    // pixels across show 10.8 units.
    camera->SetOrthographicSize(9.6f);
    return *camera;
  }

  static Corners ScreenPointsOf(const Camera& camera, const Corners& corners) {
    Corners points;
    for (std::size_t i = 0; i < corners.size(); ++i) points[i] = camera.WorldToScreenPoint(corners[i]);
    return points;
  }

  static void ExpectNear(const Corners& actual, const Corners& expected) {
    // Compares x and y only, as the depth of a projected point differs between the render modes.
    for (std::size_t i = 0; i < actual.size(); ++i) {
      EXPECT_NEAR(actual[i].x, expected[i].x, 0.01) << "corner " << i;
      EXPECT_NEAR(actual[i].y, expected[i].y, 0.01) << "corner " << i;
    }
  }

  Ref<RectTransform> canvasRect_;
  Ref<Canvas> canvas_;
};

// Bottom-left, top-left, top-right, bottom-right on the screen.
const Corners kIconOnScreen{{{100, 1700, 0}, {100, 1800, 0}, {300, 1800, 0}, {300, 1700, 0}}};

TEST_F(CanvasPlacementTest, WithoutADrawingCameraTheWorldCornersAreScreenPixelsInTheirOrder) {
  for (const CanvasRenderMode mode :
       {CanvasRenderMode::ScreenSpaceOverlay, CanvasRenderMode::ScreenSpaceCamera, CanvasRenderMode::WorldSpace}) {
    const auto icon = ElementOn(mode);
    if (mode == CanvasRenderMode::WorldSpace) {
      // A world canvas without a camera lies where its world units fall as pixels.
      canvasRect_->SetSizeDelta({1080, 1920});
      canvasRect_->SetPivot({0, 0});
    }
    ExpectNear(icon->GetWorldCorners(), kIconOnScreen);
    // The element's own rectangle is measured from its pivot, here the lower-left corner, so it
    // starts at 0, 0 wherever the element lies.
    EXPECT_EQ(icon->rect(), (Rect{0, 0, 200, 100}));
    GetEngine().Destroy(canvasRect_->GetSceneObject());
    // The step lets the destruction take effect before the next mode builds its canvas.
    Host().Step();
  }
}

TEST_F(CanvasPlacementTest, OnACameraDrawnCanvasTheCornersAreWorldPointsTheCameraShowsAtTheElement) {
  Camera& camera = NewCamera();
  const auto icon = ElementOn(CanvasRenderMode::ScreenSpaceCamera, &camera);
  const Corners corners = icon->GetWorldCorners();
  // 100 pixels of a 1920-pixel view 19.2 units high are one unit; the view's centre is the camera's.
  EXPECT_NEAR(corners[0].x, -4.4, 0.001);
  // Up from the centre: (1700 − 960) / 100 = 7.4, just as (100 − 540) / 100 = −4.4 across.
  EXPECT_NEAR(corners[0].y, 7.4, 0.001);
  // The camera is not rotated, so the canvas plane lies at its z plus the plane distance.
  EXPECT_NEAR(corners[0].z, camera.GetTransform().Position().z + canvas_->planeDistance(), 0.001);
  ExpectNear(ScreenPointsOf(camera, corners), kIconOnScreen);
}

TEST_F(CanvasPlacementTest, AWorldCanvasIsDrawnWhereItsCameraSeesItsRectangle) {
  Camera& camera = NewCamera();
  const auto icon = ElementOn(CanvasRenderMode::WorldSpace, &camera);
  // 10.8 × 19.2 world units around the origin fill the camera's view.
  canvasRect_->SetSizeDelta({1080, 1920});
  canvasRect_->GetTransform().SetLocalScale({0.01f, 0.01f, 1});
  canvasRect_->GetTransform().SetPosition({0, 0, 5});

  const ScreenRect area = canvas_->ScreenArea();
  EXPECT_NEAR(area.min.x, 0, 0.01);
  EXPECT_NEAR(area.max.y, 1920, 0.01);
  // One canvas unit is 0.01 world units, which is also what the camera shows in one pixel, so the
  // factor comes out as 1.
  EXPECT_NEAR(canvas_->scaleFactor(), 1, 0.001);
  const Corners corners = icon->GetWorldCorners();
  // Index 1 is the top-left corner, at 1800 pixels: (1800 − 960) / 100 = 8.4.
  EXPECT_NEAR(corners[1].x, -4.4, 0.001);
  EXPECT_NEAR(corners[1].y, 8.4, 0.001);
  EXPECT_NEAR(corners[1].z, 5, 0.001);
  ExpectNear(ScreenPointsOf(camera, corners), kIconOnScreen);

  // The camera draws it there.
  icon->GetSceneObject().AddComponent<Image>()->SetColor(Color{1, 0, 0, 1});
  PixelSurface screen(1080, 1920);
  RenderScreen(screen);
  // The surface counts rows from the top and the UI from the bottom, so a height of 1750 is row
  // 169.
  const auto at = [&screen](int x, int y) { return screen.at(x, 1919 - y); };
  // One point inside the image, then one 50 pixels below its lower edge at 1700 and one 50 pixels
  // right of its edge at 300.
  EXPECT_EQ(at(200, 1750), (Rgba8{255, 0, 0, 255}));
  EXPECT_NE(at(200, 1650), (Rgba8{255, 0, 0, 255}));
  EXPECT_NE(at(350, 1750), (Rgba8{255, 0, 0, 255}));
}

TEST_F(CanvasPlacementTest, APixelAdjustedRectHasItsEdgesOnWholePixelsInCanvasUnits) {
  struct Case {
    float scale;
    Vector2 position;
    Vector2 size;
    Rect adjusted;
  };
  // Each edge is rounded by itself and the result is given relative to the pivot. In the second
  // case the left edge 100.4 goes to 100, hence −0.4, and the right edge 299.9 to 300, a width of
  // 200; the lower edge 1700.6 goes to 1701 and the upper 1800.4 to 1800, a height of 99. In the
  // third the right edge is 150.3 × 2 = 300.6 pixels, rounded to 301, and 201 pixels are 100.5
  // units.
  const Case cases[] = {
      {1, {100, 1700}, {200, 100}, {0, 0, 200, 100}},
      {1, {100.4f, 1700.6f}, {199.5f, 99.8f}, {-0.4f, 0.4f, 200, 99}},
      {2, {50, 850}, {100.3f, 50}, {0, 0, 100.5f, 50}},
  };
  for (const Case& c : cases) {
    const auto icon = ElementOn(CanvasRenderMode::ScreenSpaceOverlay);
    auto scaler = canvasRect_->GetSceneObject().AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(c.scale);
    icon->SetAnchoredPosition(c.position);
    icon->SetSizeDelta(c.size);
    const Rect adjusted = PixelAdjustRect(*icon, *canvas_);
    // The position's x differs in each case, so it names the failing one.
    EXPECT_NEAR(adjusted.x, c.adjusted.x, 0.001) << c.position.x;
    EXPECT_NEAR(adjusted.y, c.adjusted.y, 0.001) << c.position.x;
    EXPECT_NEAR(adjusted.width, c.adjusted.width, 0.001) << c.position.x;
    EXPECT_NEAR(adjusted.height, c.adjusted.height, 0.001) << c.position.x;
    GetEngine().Destroy(canvasRect_->GetSceneObject());
    Host().Step();
  }
}

}  // namespace
}  // namespace stavo
