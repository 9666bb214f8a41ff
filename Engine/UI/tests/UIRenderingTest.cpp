// The UI drawn on small screens: radial fills, the mask shader over a render texture, clipping by a
// rectangle mask, a button that takes no clicks drawn dimmed, and the canvas scaler's factor shared by
// layout, drawing and taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ColorBytes.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/NonDrawingGraphic.h"
#include "Engine/UI/PointerClicks.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace stavo::testing {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
// The camera clears to this same colour, so a green pixel means that no UI was drawn there or that
// it was clipped away.
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

// Starts a host with a camera and an empty canvas, to which each test adds elements before reading
// pixels back. On the default 100 × 100 screen, with no scaler, one canvas unit is one pixel, so
// the tests use the same numbers for layout and for pixels.
class UIRenderingTest : public EngineTest {
 protected:
  // The screen size has to be in the config before the host starts. A derived fixture passes its
  // own size here, since the host is already running when its own constructor body begins.
  explicit UIRenderingTest(ScreenFacts screen = {100, 100, 0}) {
    EngineConfig config = Config();
    config.screen = screen;
    StartHost(std::move(config));
    SceneObject& cameraObject = NewObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>()->SetBackgroundColor(Color::FromRgb8(0, 255, 0));
    canvas = &NewObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
  }

  // An element at (x, y) of its parent's lower left, `width` × `height` canvas units.
  SceneObject& Element(const std::string& name, SceneObject& parent, Rect area) {
    // Both anchors and the pivot sit at the parent's lower left. The anchored position is
    // therefore the offset of the element's own lower left corner, and the size delta is its whole
    // size, whatever size the parent has.
    SceneObject& element = NewObject(name);
    element.GetTransform().SetParent(&parent.GetTransform());
    auto rect = element.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({area.x, area.y});
    rect->SetSizeDelta({area.width, area.height});
    return element;
  }

  Image& RedImage(SceneObject& parent, Rect area) {
    Image& image = *Element("Image", parent, area).AddComponent<Image>();
    image.SetColor(Color{1, 0, 0, 1});
    return image;
  }

  // Renders the screen anew on each call, so a change made to the scene just before shows up
  // without stepping the host.
  PixelSurface Screenshot() {
    const ScreenFacts screen = GetEngine().GetScreen();
    PixelSurface pixels(screen.width, screen.height);
    RenderScreen(pixels);
    return pixels;
  }

  // Takes y upwards from the bottom, as the UI layout does, while the surface counts its rows from
  // the top. On a screen 100 high, y = 75 reads row 100 - 1 - 75 = 24.
  Rgba8 ScreenAt(int x, int y) {
    const PixelSurface pixels = Screenshot();
    return pixels.at(x, pixels.height() - 1 - y);
  }

  // Set by the constructor, so a test body can use it without a null check.
  SceneObject* canvas = nullptr;
};

TEST_F(UIRenderingTest, ARadialFillShowsTheSectorFromItsOriginInItsDirection) {
  Image& image = RedImage(*canvas, {0, 0, 100, 100});
  image.SetType(ImageType::Filled);
  image.SetFillMethod(FillMethod::Radial360);
  image.SetFillOrigin(2);  // top
  // A quarter of the circle is 90 degrees. Clockwise from the top it covers the upper right, so of
  // the three points probed only (75, 75) lies in it.
  image.SetFillAmount(0.25f);
  EXPECT_EQ(ScreenAt(75, 75), kRed) << "clockwise from the top: the upper right quarter";
  EXPECT_EQ(ScreenAt(25, 75), kGreen);
  EXPECT_EQ(ScreenAt(75, 25), kGreen);

  image.SetFillClockwise(false);
  EXPECT_EQ(ScreenAt(25, 75), kRed) << "counterclockwise: the upper left quarter";
  EXPECT_EQ(ScreenAt(75, 75), kGreen);

  // An amount outside 0 to 1 is clamped: 7 is kept as 1 and fills the whole circle, so the lower
  // right turns red too. Below, -1 leaves even the centre unfilled.
  image.SetFillAmount(7);
  EXPECT_EQ(image.fillAmount(), 1);
  EXPECT_EQ(ScreenAt(75, 25), kRed);
  image.SetFillAmount(-1);
  EXPECT_EQ(ScreenAt(50, 50), kGreen) << "nothing filled";
}

TEST_F(UIRenderingTest, TheMaskShaderDrawsItsColourExceptWhereTheMaskHoldsASquare) {
  // The mask: a camera far from the scene with a transparent background draws two opaque squares.
  auto maskTexture = std::make_shared<RenderTexture>(100, 100);
  SceneObject& maskCameraObject = NewObject("Mask Camera");
  // The scene of the mask lies 2000 units away, so the main camera near the origin does not see
  // the squares and they reach the screen only through the mask texture.
  maskCameraObject.GetTransform().SetLocalPosition({2000, 2000, -10});
  Camera& maskCamera = *maskCameraObject.AddComponent<Camera>();
  maskCamera.SetBackgroundColor({0, 0, 0, 0});
  maskCamera.SetTargetTexture(maskTexture);
  // Fills the texture while there are no squares yet, which gives the empty mask that the first
  // two checks rely on.
  maskCamera.Render();

  auto material = std::make_shared<Material>(std::string(Material::kMaskShaderName));
  material->SetColor("_Color", Color{0, 0, 0, 1});
  material->SetTexture("_MaskTex", maskTexture);
  material->MarkChanged();
  Image& layer = *Element("Darkening", *canvas, {0, 0, 100, 100}).AddComponent<Image>();
  layer.SetMaterial(material);
  EXPECT_EQ(ScreenAt(10, 10), kBlack) << "no squares: the colour everywhere";
  EXPECT_EQ(ScreenAt(70, 80), kBlack);

  auto square = std::make_shared<Texture2D>(PixelSurface(10, 10, {255, 255, 255, 255}));
  const auto squareSprite = Sprite::Create(square, {0, 0, 10, 10}, {0.5f, 0.5f}, 10);
  // A square is 10 pixels at 10 pixels per unit, so 1 unit wide. The first lies 2.5 units left of
  // and below the mask camera and shows around (25, 25), which is 10 pixels to the unit from the
  // centre at (50, 50). The second, at +2 and +3 units, shows around (70, 80).
  for (const Vector3 at : {Vector3{1997.5f, 1997.5f, 0}, Vector3{2002, 2003, 0}}) {
    SceneObject& piece = NewObject("Square");
    piece.GetTransform().SetLocalPosition(at);
    piece.AddComponent<SpriteRenderer>()->SetSprite(squareSprite);
  }
  // Draws the mask again now that the squares exist, so the texture holds them before the screen
  // is read.
  maskCamera.Render();
  EXPECT_EQ(ScreenAt(25, 25), kGreen) << "clear inside the first square";
  EXPECT_EQ(ScreenAt(70, 80), kGreen) << "clear inside the second square";
  EXPECT_EQ(ScreenAt(10, 10), kBlack) << "the colour outside";
  EXPECT_EQ(ScreenAt(50, 50), kBlack);
}

TEST_F(UIRenderingTest, ARectMaskClipsItsChildrenAndGroupsFadeThem) {
  SceneObject& viewport = Element("Viewport", *canvas, {20, 20, 30, 30});
  viewport.AddComponent<RectMask2D>();
  // The offset of -20 cancels the viewport's own position, so the image would cover the whole
  // screen. What is missing from it is the mask's doing: only 20 to 50 on each axis stays red.
  RedImage(viewport, {-20, -20, 100, 100});
  EXPECT_EQ(ScreenAt(30, 30), kRed);
  EXPECT_EQ(ScreenAt(60, 30), kGreen) << "outside the mask";
  EXPECT_EQ(ScreenAt(10, 10), kGreen);

  // The group sits on the viewport, not on the image, so this also checks that alpha passes down
  // to children. Half of red over half of green gives about 127.5 in both channels, hence the
  // tolerance for rounding.
  viewport.AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  const Rgba8 faded = ScreenAt(30, 30);
  EXPECT_NEAR(faded.r, 128, 2);
  EXPECT_NEAR(faded.g, 128, 2);
}

TEST_F(UIRenderingTest, AButtonThatTakesNoClicksIsDrawnDimmedWithItsCaptionUntilItTakesThemAgain) {
  SceneObject& element = Element("Button", *canvas, {10, 10, 80, 80});
  Button& button = *element.AddComponent<Button>();
  element.AddComponent<Image>()->SetColor(Color{1, 0, 0, 1});
  TextLabel& caption = *Element("Caption", element, {0, 0, 80, 80}).AddComponent<TextLabel>();
  caption.SetFontSize(40);
  caption.SetBold(true);
  // One letter takes its colour from the rich text tag and the other from the label itself, so
  // both ways of colouring the text are put through the dimming.
  caption.SetText("<color=#FFFFFF>W</color>W");
  // Only the caption has blue in it.
  const auto bluest = [](const PixelSurface& pixels) {
    // Takes the maximum over the whole screen, so a single part of the caption left undimmed would
    // keep the result at 255.
    return std::max_element(pixels.data(), pixels.data() + pixels.width() * pixels.height(),
                            [](Rgba8 a, Rgba8 b) { return a.b < b.b; })
        ->b;
  };
  const auto same = [](const PixelSurface& a, const PixelSurface& b) {
    return std::equal(a.data(), a.data() + a.width() * a.height(), b.data(), [](Rgba8 x, Rgba8 y) { return x == y; });
  };
  const PixelSurface enabled = Screenshot();
  ASSERT_EQ(bluest(enabled), 255) << "the white caption, rich-text coloured and plain";

  button.SetInteractable(false);
  const PixelSurface disabled = Screenshot();
  // A point 2 pixels inside the button's lower left corner, converted to a row counted from the
  // top.
  const Rgba8 picture = disabled.at(12, 100 - 1 - 12);
  const Color tint = Button::kDisabledTint;
  // The tint multiplies the picture's colour and its alpha. Red is scaled by both, and the green
  // background shows through by what is left of the alpha.
  EXPECT_NEAR(picture.r, 255 * tint.r * tint.a, 2) << "the red picture, dimmed and half over the green";
  EXPECT_NEAR(picture.g, 255 * (1 - tint.a), 2);
  EXPECT_NEAR(bluest(disabled), 255 * tint.b * tint.a, 2) << "the caption is dimmed too, both its parts";
  EXPECT_EQ(ScreenAt(5, 5), kGreen) << "nothing outside the button changes";

  // The button is still not interactable here. Only the component is off, so switching it on again
  // has to bring the dimmed look back.
  button.SetEnabled(false);
  EXPECT_TRUE(same(Screenshot(), enabled)) << "a button switched off is no control, so nothing to dim";
  button.SetEnabled(true);
  EXPECT_TRUE(same(Screenshot(), disabled));

  button.SetInteractable(true);
  EXPECT_TRUE(same(Screenshot(), enabled)) << "back to its own look";
  // Dimming is applied while drawing and is not written into the label's colour, so there is
  // nothing to restore afterwards.
  EXPECT_EQ(caption.color(), Color::White()) << "the graphics keep their colours";
}

// Adds what a tap needs, an event system and the click handling, on a screen of 200 × 400 pixels
// where canvas units and pixels differ once a scaler is set.
class ScaledCanvasTest : public UIRenderingTest {
 protected:
  ScaledCanvasTest() : UIRenderingTest({200, 400, 0}) {
    SceneObject& events = NewObject("EventSystem");
    events.AddComponent<EventSystem>();
    events.AddComponent<PointerClicks>();
  }

  // Press and release are queued in separate frames, with a step after each, so the host handles
  // the touch's beginning before its end. The point is in screen pixels, not canvas units.
  void Tap(Vector2 point) {
    Host().Input().QueueTouch(0, TouchPhase::Began, point);
    Host().Step();
    Host().Input().QueueTouch(0, TouchPhase::Ended, point);
    Host().Step();
  }
};

TEST_F(ScaledCanvasTest, LayoutDrawingAndTapsShareTheScalersFactor) {
  CanvasScaler& scaler = *canvas->AddComponent<CanvasScaler>();
  scaler.SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  // Width gives 200 / 100 = 2 and height gives 400 / 200 = 2. Both ratios agree, so the factor is
  // 2 whatever the match value is.
  scaler.SetReferenceResolution({100, 200});
  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2);
  scaler.SetMatchWidthOrHeight(0.5f);
  // The ratios are 4 for width and 1 for height. Halfway between them on a log scale is the square
  // root of 4 × 1, which is 2. In the next check 2 and 0.5 cancel out to 1.
  EXPECT_FLOAT_EQ(scaler.ScaleFor({400, 200}), 2) << "four times as wide, as high: halfway on the log scale";
  EXPECT_FLOAT_EQ(scaler.ScaleFor({200, 100}), 1) << "twice as wide and half as high";

  SceneObject& button = Element("Button", *canvas, {10, 10, 40, 40});
  int clicks = 0;
  button.AddComponent<Button>()->AddClickListener([&] { ++clicks; });
  button.AddComponent<Image>()->SetColor(Color{1, 0, 0, 1});
  const auto rect = button.GetComponent<RectTransform>();
  // The factor of 2 turns the lower left from 10 to 20 and the upper right from 10 + 40 = 50 to
  // 100. The points at 95 and 105 below fall on either side of that edge, for drawing and for taps
  // alike.
  EXPECT_EQ(ScreenRectOf(*rect).min, (Vector2{20, 20}));
  EXPECT_EQ(ScreenRectOf(*rect).max, (Vector2{100, 100}));
  EXPECT_EQ(rect->size(), (Vector2{40, 40})) << "sizes stay in canvas units";
  EXPECT_EQ(canvas->GetComponent<RectTransform>()->size(), (Vector2{100, 200}));
  EXPECT_EQ(ScreenAt(95, 95), kRed);
  EXPECT_EQ(ScreenAt(105, 95), kGreen);

  Host().Step();
  Tap({95, 95});
  Tap({105, 95});
  EXPECT_EQ(clicks, 1);

  // Covers the whole canvas and is added after the button, so it lies above it.
  SceneObject& blocker = Element("Blocker", *canvas, {0, 0, 100, 200});
  blocker.AddComponent<NonDrawingGraphic>();
  Tap({95, 95});
  EXPECT_EQ(clicks, 1) << "an invisible graphic above takes the tap";
  EXPECT_EQ(ScreenAt(95, 95), kRed) << "and draws nothing";
  blocker.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Tap({95, 95});
  EXPECT_EQ(clicks, 2) << "unless its group lets the pointer through";
}

}  // namespace
}  // namespace stavo::testing
