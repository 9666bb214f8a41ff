// The software renderer on small surfaces: which sprite shows at a point, 9-slicing, cameras drawing
// into render textures (only when their view changed), and sprites read from assets by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ColorBytes.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/TestEngineConfig.h"

namespace stavo::testing {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// A 100 × 100 screen seen by a camera of half-height 5: ten pixels per world unit, the origin at the
// centre.
class RenderingSceneTest : public EngineTest {
 protected:
  // The screen size has to be in the configuration before the host starts. The camera stands at z
  // -10, so a sprite at z 0 is in front of it and a larger z is farther away. Its green background
  // is what the tests expect wherever no sprite lies.
  RenderingSceneTest() {
    EngineConfig config = Config();
    config.screen = {100, 100, 0};
    StartHost(std::move(config));
    SceneObject& cameraObject = NewObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    camera = cameraObject.AddComponent<Camera>().Get();
    camera->SetBackgroundColor(Color::FromRgb8(0, 255, 0));
  }

  // With the defaults the sprite is 10 texels at 10 per unit, so one world unit and ten screen
  // pixels wide. The pivot in the middle centres it on its object: placed at the origin it covers
  // 45 to 55 both ways.
  static std::shared_ptr<const Sprite> Solid(Rgba8 colour, int size = 10, float pixelsPerUnit = 10) {
    auto texture = std::make_shared<Texture2D>(PixelSurface(size, size, colour));
    return Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)}, {0.5f, 0.5f},
                          pixelsPerUnit);
  }

  // Objects placed later come later in the hierarchy, which decides between sprites that are
  // otherwise equal in the drawing order.
  SpriteRenderer& Place(const std::string& name, std::shared_ptr<const Sprite> sprite, Vector3 position) {
    SceneObject& object = NewObject(name);
    object.GetTransform().SetLocalPosition(position);
    SpriteRenderer& renderer = *object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    return renderer;
  }

  // x from the left, y from the bottom, as screen points count.
  Rgba8 ScreenAt(int x, int y) {
    // A new surface for each call, so the answer comes from the scene as it is now and not from a
    // frame drawn before. Surface rows count from the top, hence 99 - y: the point y = 0 is row
    // 99.
    PixelSurface screen(100, 100);
    RenderScreen(screen);
    return screen.at(x, 99 - y);
  }

  Camera* camera = nullptr;
};

// Red covers x 45 to 55 and blue, half a unit to the right, 50 to 60, so x 52 lies under both and
// shows which one is drawn last. Each step takes away the rule that decided the step before, which
// makes the order of the steps matter.
TEST_F(RenderingSceneTest, TheColourAtAPointFollowsSortingLayerThenOrderThenDistance) {
  SpriteRenderer& red = Place("Red", Solid(kRed), {0, 0, 0});
  SpriteRenderer& blue = Place("Blue", Solid(kBlue), {0.5f, 0, 0});
  red.SetSortingLayerName("Piece");
  blue.SetSortingOrder(10);
  EXPECT_EQ(ScreenAt(52, 50), kRed) << "a later layer draws over any order";
  EXPECT_EQ(ScreenAt(2, 50), kGreen) << "the background outside both";

  blue.SetSortingLayerName("Piece");
  EXPECT_EQ(ScreenAt(52, 50), kBlue) << "within a layer the higher order";
  blue.SetSortingOrder(0);
  // Both now share layer and order; blue is 11 units from the camera and red 10, so red is drawn
  // over it.
  blue.GetTransform().SetLocalPosition({0.5f, 0, 1});
  EXPECT_EQ(ScreenAt(52, 50), kRed) << "at equal order the nearer one";
  blue.GetTransform().SetLocalPosition({0.5f, 0, 0});
  EXPECT_EQ(ScreenAt(52, 50), kBlue) << "at equal distance the later in the hierarchy";

  // Half of blue over half of red gives about 128 in each channel. The tolerance of 2 leaves room
  // for rounding, while the alpha must stay 255 because the pixel underneath was opaque.
  blue.SetColor(Color{1, 1, 1, 0.5f});
  const Rgba8 mixed = ScreenAt(52, 50);
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.b, 128, 2);
  EXPECT_EQ(mixed.a, 255);
  blue.GetSceneObject().SetActive(false);
  EXPECT_EQ(ScreenAt(52, 50), kRed) << "inactive objects are not drawn";
}

TEST_F(RenderingSceneTest, ScaleAndSizeStretchTheSpriteAboutItsPivot) {
  SpriteRenderer& red = Place("Red", Solid(kRed), {0, 0, 0});
  // Twice as wide, red covers x 40 to 60 and still y 45 to 55, so 59 is inside and the point (61,
  // 56) is past both edges.
  red.GetTransform().SetLocalScale({2, 1, 1});
  EXPECT_EQ(ScreenAt(59, 50), kRed);
  EXPECT_EQ(ScreenAt(61, 56), kGreen);
  // The scale applies on top of the size: 1 × 3 units become 2 × 3, on the screen x 40 to 60 and y
  // 35 to 65. The bounds below are the same quad in world units.
  red.SetSize({1, 3});
  EXPECT_EQ(ScreenAt(50, 63), kRed);
  EXPECT_EQ(ScreenAt(71, 50), kGreen);
  EXPECT_EQ(red.bounds().min(), (Vector3{-1, -1.5f, 0}));
  EXPECT_EQ(red.bounds().max(), (Vector3{1, 1.5f, 0}));
}

// An 8 × 8 picture with a 2-texel white frame around a red middle, one texel per screen pixel.
std::shared_ptr<const Sprite> Framed() {
  // The filter is set to Point so that frame and middle meet in a hard edge; blended texels there
  // would not equal either colour exactly. The border of 2 on each side matches the frame's width
  // in texels.
  PixelSurface pixels(8, 8, kWhite);
  for (int y = 2; y < 6; ++y) {
    for (int x = 2; x < 6; ++x) pixels.at(x, y) = kRed;
  }
  auto texture = std::make_shared<Texture2D>(std::move(pixels));
  texture->SetFilterMode(FilterMode::Point);
  auto sprite = Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 10);
  sprite->border = {2, 2, 2, 2};
  return sprite;
}

TEST_F(RenderingSceneTest, ASlicedSpriteKeepsItsBordersWhileTheMiddleStretches) {
  // 6 × 4 world units: the quad spans x 20 .. 80 and y 30 .. 70 on the screen.
  SpriteRenderer& panel = Place("Panel", Framed(), {0, 0, 0});
  // At one pixel per texel the frame keeps its 2 pixels: white at x 20 to 22 and y 68 to 70, red
  // from 22 on and below 68. The points tested lie just to either side of these edges.
  panel.SetSize({6, 4});
  panel.SetDrawMode(SpriteDrawMode::Sliced);
  EXPECT_EQ(ScreenAt(21, 50), kWhite) << "inside the left border";
  EXPECT_EQ(ScreenAt(23, 50), kRed) << "the middle starts two pixels in";
  EXPECT_EQ(ScreenAt(50, 68), kWhite) << "inside the top border";
  EXPECT_EQ(ScreenAt(50, 66), kRed);
  EXPECT_EQ(ScreenAt(78, 31), kWhite) << "a corner";

  // Drawn whole, 8 texels share 60 pixels, 7.5 each, so the 2-texel frame reaches from x 20 to 35
  // and now takes in the point at 23.
  panel.SetDrawMode(SpriteDrawMode::Simple);
  EXPECT_EQ(ScreenAt(23, 50), kWhite) << "stretched whole, the border grows with the quad";
}

TEST_F(RenderingSceneTest, ACameraDrawsIntoItsRenderTextureOnlyWhenAskedAndReadsBack) {
  // At x -200.5 the sprite is far outside the main camera's view, which spans -5 to 5, so only the
  // second camera can show it.
  Place("Red", Solid(kRed), {-200.5f, 0, 0});
  SceneObject& offscreen = NewObject("Offscreen");
  offscreen.GetTransform().SetLocalPosition({-200, 0, -1});
  Camera& shooter = *offscreen.AddComponent<Camera>();
  shooter.SetBackgroundColor(Color::FromRgb8(0, 0, 255));
  // A half-height of 0.5 makes the view one unit tall on 10 pixels, and the aspect of 20 / 10
  // makes it two units wide. It spans x -201 to -199, and the sprite fills the left half.
  shooter.SetOrthographicSize(0.5f);
  auto texture = std::make_shared<RenderTexture>(20, 10);
  shooter.SetTargetTexture(texture);
  EXPECT_FLOAT_EQ(shooter.Aspect(), 2.0f);

  EXPECT_EQ(ScreenAt(50, 50), kGreen) << "the screen never sees the off-screen sprite";
  EXPECT_FALSE(texture->IsCreated()) << "nothing drew into the texture";

  shooter.Render();
  // ReadPixels takes its source from the active render texture, which is shared state. It is
  // cleared again afterwards, since the last read of this test depends on there being none.
  RenderTexture::SetActive(texture);
  Texture2D copy(20, 10, TextureFormat::RGB24);
  copy.ReadPixels({0, 0, 20, 10}, 0, 0);
  copy.Apply();
  RenderTexture::SetActive(nullptr);
  // The sprite (one unit wide at 10 pixels per unit) covers x 0 .. 10 of the 20-pixel view.
  EXPECT_EQ(ToRgba8(copy.GetPixel(3, 5)), kRed);
  EXPECT_EQ(ToRgba8(copy.GetPixel(15, 5)), kBlue);

  Texture2D untouched(4, 4, TextureFormat::RGB24);
  untouched.ReadPixels({0, 0, 4, 4}, 0, 0);
  EXPECT_EQ(ToRgba8(untouched.GetPixel(1, 1)), (Rgba8{0, 0, 0, 255})) << "no active texture: nothing read";
}

// A read of a rectangle that reaches past either picture copies the part inside both, rows counted from
// the bottom, and leaves the rest of the texture as it was.
TEST_F(RenderingSceneTest, AReadOfARectanglePastTheEdgesCopiesOnlyWhatLiesInBothPictures) {
  // Each source pixel carries its own column in red and its row from the top in green, so a copied
  // pixel tells exactly where it came from. The alpha of 128 shows that a read into an RGB24
  // texture comes out opaque.
  auto source = std::make_shared<RenderTexture>(6, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) source->surface().at(x, y) = Rgba8{std::uint8_t(x), std::uint8_t(y), 9, 128};
  }
  RenderTexture::SetActive(source);
  struct Case {
    Rect rectangle;
    int destX, destY;
  };
  // In turn: a rectangle larger than the copy, one starting left of and below the source, one
  // running past its right and top edges, one with a negative destination, and one wholly outside.
  // For the second, fromX is x - 3 and fromY is y - 1, so only column 3 from row 1 up is copied.
  // For the fourth, only the pixels (0, 3) and (1, 3) are, from source columns 2 and 3 of row 1.
  for (const auto& [rectangle, destX, destY] : {Case{{0, 0, 6, 5}, 0, 0}, Case{{-2, -1, 6, 5}, 1, 0},
                                                Case{{3, 2, 9, 9}, 0, 1}, Case{{1, 1, 3, 2}, -1, 3},
                                                Case{{7, 0, 2, 2}, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << rectangle.x << "," << rectangle.y << " at " << destX << "," << destY);
    Texture2D copy(4, 4, TextureFormat::RGB24);
    copy.ReadPixels(rectangle, destX, destY);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        // Texture coordinates from the bottom left, as ReadPixels counts them.
        const int fromX = static_cast<int>(rectangle.x) + x - destX;
        const int fromY = static_cast<int>(rectangle.y) + y - destY;
        // The first four conditions keep the pixel within the rectangle once that is moved to its
        // destination, the last four within the 6 × 5 source; the loops themselves keep it within
        // the copy.
        const bool inside = x - destX >= 0 && x - destX < rectangle.width && y - destY >= 0 &&
                            y - destY < rectangle.height && fromX >= 0 && fromX < 6 && fromY >= 0 && fromY < 5;
        // Source rows count from the top, so row fromY from the bottom is stored as 4 - fromY: the
        // bottom row, 0, carries a green of 4. Pixels not reached keep the opaque black the
        // texture started with.
        const Rgba8 expected = inside ? Rgba8{std::uint8_t(fromX), std::uint8_t(4 - fromY), 9, 255} : Rgba8{0, 0, 0, 255};
        EXPECT_EQ(copy.pixels().at(x, 3 - y), expected) << x << "," << y;
      }
    }
  }
  RenderTexture::SetActive(nullptr);
}

// The screen's frame is drawn only when it would change the surface: each case changes one thing
// between two renderings into the same surface and says whether the second one draws.
TEST_F(RenderingSceneTest, AFrameIsDrawnOnlyWhenSomethingOnTheScreenOrTheSurfaceChanged) {
  auto texture = std::make_shared<Texture2D>(PixelSurface(10, 10, kRed));
  SpriteRenderer& sprite = Place("Sprite", Sprite::Create(texture, {0, 0, 10, 10}, {0.5f, 0.5f}, 10), {0, 0, 0});
  struct Case {
    const char* change;
    std::function<void(PixelSurface&)> make;
    bool draws;
  };
  const Case cases[] = {
      {"nothing", [](PixelSurface&) {}, false},
      {"the sprite moved", [&](PixelSurface&) { sprite.GetTransform().SetLocalPosition({1, 0, 0}); }, true},
      {"the sprite's colour", [&](PixelSurface&) { sprite.SetColor(Color::FromRgb8(0, 0, 255)); }, true},
      {"the texture's pixels in place", [&](PixelSurface&) { texture->SetPixel(5, 5, Color::White()); }, true},
      {"the camera's background", [&](PixelSurface&) { camera->SetBackgroundColor(Color::FromRgb8(9, 9, 9)); }, true},
      {"the surface written to", [](PixelSurface& screen) { screen.at(0, 0) = kWhite; }, true},
  };
  // The changes add up in the scene, but every case starts on a surface of its own, whose first
  // rendering brings it up to date. Only the case's own change can then make the second one draw.
  for (const Case& test : cases) {
    PixelSurface screen(100, 100);
    RenderScreen(screen);
    test.make(screen);
    // Taken after the change, so that a case that writes to the surface itself is not mistaken for
    // a drawing.
    const std::uint64_t before = screen.ContentStamp();
    RenderScreen(screen);
    EXPECT_EQ(screen.ContentStamp() != before, test.draws) << test.change;
    PixelSurface fresh(100, 100);
    RenderScreen(fresh);
    // Read through const references, so that the comparison uses the const data() and does not ask
    // for writable pixels.
    const PixelSurface& drawn = screen;
    const PixelSurface& expected = fresh;
    EXPECT_TRUE(std::equal(drawn.data(), drawn.data() + 100 * 100, expected.data()))
        << test.change << ": the surface holds the frame";
  }
}

// A frame drawn over the last one notes where it changed the surface: the bounds of what differs
// between the two, outside which the pixels are the last frame's. Each case changes one thing (they add
// up) between two renderings into the same surface.
TEST_F(RenderingSceneTest, AFrameDrawnOverTheLastOneNotesWhereItChangedThePixels) {
  auto texture = std::make_shared<Texture2D>(PixelSurface(10, 10, kRed));
  SpriteRenderer& sprite = Place("Sprite", Sprite::Create(texture, {0, 0, 10, 10}, {0.5f, 0.5f}, 10), {0, 0, 0});
  constexpr PixelRect kWhole{0, 0, 100, 100};
  struct Case {
    const char* change;
    std::function<void(PixelSurface&)> make;
    PixelRect changed;
  };
  // The sprite's first place is 45 to 55; one unit to the right it is 55 to 65, and a move has to
  // note both, giving 45 to 65. A changed texel notes the sprite's whole quad, not just the pixels
  // of that texel. The added sprite is centred at x 50 - 30 = 20. With nothing changed the
  // rectangle is empty.
  const Case cases[] = {
      {"nothing", [](PixelSurface&) {}, {}},
      {"the sprite moved", [&](PixelSurface&) { sprite.GetTransform().SetLocalPosition({1, 0, 0}); }, {45, 45, 65, 55}},
      {"the sprite's colour", [&](PixelSurface&) { sprite.SetColor(Color::FromRgb8(0, 0, 255)); }, {55, 45, 65, 55}},
      {"the texture's pixels in place", [&](PixelSurface&) { texture->SetPixel(5, 5, Color::White()); }, {55, 45, 65, 55}},
      {"a sprite added", [&](PixelSurface&) { Place("Added", Solid(kBlue), {-3, 0, 0}); }, {15, 45, 25, 55}},
      {"the camera's background", [&](PixelSurface&) { camera->SetBackgroundColor(Color::FromRgb8(9, 9, 9)); }, kWhole},
      {"the surface written to", [](PixelSurface& screen) { screen.at(0, 0) = kWhite; }, kWhole},
  };
  for (const Case& test : cases) {
    PixelSurface screen(100, 100);
    RenderScreen(screen);
    test.make(screen);
    // Copied after the change and before the second rendering, so that a pixel the case wrote
    // itself counts as part of the last frame. This is what the pixels outside the noted area are
    // compared with.
    const PixelSurface last = screen;
    const std::uint64_t before = screen.ContentStamp();
    RenderScreen(screen);
    const PixelRect changed = screen.ChangedSince(before);
    EXPECT_EQ(changed, test.changed) << test.change << ": " << changed.x0 << "," << changed.y0 << " - " << changed.x1
                                     << "," << changed.y1;
    PixelSurface fresh(100, 100);
    RenderScreen(fresh);
    // Differences are counted and checked once at the end, so a wrong frame gives one failure and
    // not up to ten thousand. The two counts cover both ways to go wrong: a stale pixel that was
    // not redrawn, and a redrawn one that was not noted.
    int unlikeTheFrame = 0;
    int changedOutside = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        const Rgba8 shown = std::as_const(screen).at(x, y);
        unlikeTheFrame += shown == std::as_const(fresh).at(x, y) ? 0 : 1;
        const bool inside = x >= changed.x0 && x < changed.x1 && y >= changed.y0 && y < changed.y1;
        changedOutside += !inside && shown != last.at(x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(unlikeTheFrame, 0) << test.change << ": the surface holds the frame";
    EXPECT_EQ(changedOutside, 0) << test.change << ": outside the noted area the pixels are the last frame's";
  }
}

// Pictures from image files are decoded when a frame first draws them, beside the rest of its
// recording: the frame shows them, and drawing it again draws nothing.
TEST_F(RenderingSceneTest, PicturesDecodedForAFrameAreDrawnAndTheSameFrameIsNotDrawnAgain) {
  const auto red = Texture2D::FromImageBytes(EncodePng(PixelSurface(10, 10, kRed)), "red");
  const auto blue = Texture2D::FromImageBytes(EncodePng(PixelSurface(10, 10, kBlue)), "blue");
  // Makes sure the pictures really start out undecoded; otherwise the checks after the frame would
  // hold without any decoding having taken place.
  ASSERT_NE(red->pendingPixels(), nullptr);
  Place("Red", Sprite::Create(red, {0, 0, 10, 10}, {0.5f, 0.5f}, 10), {-2, 0, 0});
  Place("Blue", Sprite::Create(blue, {0, 0, 10, 10}, {0.5f, 0.5f}, 10), {2, 0, 0});
  PixelSurface screen(100, 100);
  RenderScreen(screen);
  EXPECT_EQ(red->pendingPixels(), nullptr);
  EXPECT_EQ(blue->pendingPixels(), nullptr);
  const PixelSurface& shown = screen;
  // Two units to either side of the centre is 20 pixels, so the sprites are centred at x 30 and
  // 70. The point (50, 10) lies above both and shows the background.
  EXPECT_EQ(shown.at(30, 50), kRed);
  EXPECT_EQ(shown.at(70, 50), kBlue);
  EXPECT_EQ(shown.at(50, 10), kGreen);
  // The decoding changed the state of both textures during the first frame; that must not count as
  // a change to the scene when the next frame is compared with it.
  const std::uint64_t drawn = screen.ContentStamp();
  RenderScreen(screen);
  EXPECT_EQ(screen.ContentStamp(), drawn);
}

// As the screen's frame, a camera's view goes into its texture only when it would change the pixels.
TEST_F(RenderingSceneTest, ACamerasViewIsDrawnIntoItsTextureOnlyWhenSomethingInItOrTheTextureChanged) {
  // White, because the sprite's colour multiplies its texels: with white ones the pixel drawn
  // equals the colour set, which the check at the end of each case relies on.
  SpriteRenderer& sprite = Place("White", Solid(kWhite), {-200.5f, 0, 0});
  SceneObject& offscreen = NewObject("Offscreen");
  offscreen.GetTransform().SetLocalPosition({-200, 0, -1});
  Camera& shooter = *offscreen.AddComponent<Camera>();
  shooter.SetOrthographicSize(0.5f);
  auto texture = std::make_shared<RenderTexture>(20, 10);
  shooter.SetTargetTexture(texture);
  struct Case {
    const char* change;
    std::function<void()> make;
    bool draws;
  };
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"the sprite's colour", [&] { sprite.SetColor(Color::FromRgb8(0, 0, 255)); }, true},
      {"the texture written to", [&] { texture->surface().at(0, 0) = kWhite; }, true},
      {"the texture made anew", [&] {
         texture->Release();
         texture->Create();
       }, true},
  };
  for (const Case& test : cases) {
    // Brings the texture up to date with the changes of earlier cases, so that the second
    // rendering answers for this case's change alone.
    shooter.Render();
    test.make();
    const std::uint64_t before = texture->pixels().ContentStamp();
    shooter.Render();
    EXPECT_EQ(texture->pixels().ContentStamp() != before, test.draws) << test.change;
    // Column 3 lies in the left ten columns, which the sprite covers, so the expected colour
    // follows the sprite through all cases.
    EXPECT_EQ(texture->pixels().at(3, 5), ToRgba8(sprite.GetColor())) << test.change << ": the texture holds the view";
  }
}

TEST_F(RenderingSceneTest, AggregateBoundsCoverEveryRendererBelowInactiveOnesIncluded) {
  SpriteRenderer& root = Place("Board", Solid(kRed), {0, 0, 0});
  SpriteRenderer& child = Place("Cell", Solid(kBlue), {3, 2, 0});
  // The parent sits at the origin without scale or rotation, so the child's position is (3, 2) in
  // local and in world terms alike. Its unit square spans 2.5 to 3.5 by 1.5 to 2.5, which gives
  // the upper corner of the total.
  child.GetTransform().SetParent(&root.GetTransform());
  child.GetSceneObject().SetActive(false);
  const Bounds total = AggregateBounds(root.GetSceneObject());
  EXPECT_EQ(total.min(), (Vector3{-0.5f, -0.5f, 0}));
  EXPECT_EQ(total.max(), (Vector3{3.5f, 2.5f, 0}));
}

TEST(SpritesTest, SpritesAreReadOnceByNameWithTheirSettingsAndAMissingOneWarnsOnce) {
  TemporaryFolder folder;
  const auto assets = folder / "Assets";
  std::filesystem::create_directories(assets / "Sprites");
  // Picture and settings have to be on disk before the host is asked for them. The entry that is a
  // number and not an object must not keep the panel's own settings from being read.
  ASSERT_TRUE(WritePngFile(PixelSurface(40, 20, kRed), assets / "Sprites" / "panel.png"));
  std::ofstream(assets / "Sprites" / "Sprites.json")
      << R"({"panel": {"pivot": [0, 1], "pixelsPerUnit": 20, "border": [1, 2, 3, 4]}, "bad": 3})";
  EngineConfig config = TestConfig(folder / "data");
  config.assetRoot = assets;
  HeadlessHost host(std::move(config));
  ConsoleCapture console;

  const auto panel = Sprites::Load("panel");
  ASSERT_TRUE(panel->texture);
  EXPECT_EQ(panel->name, "panel");
  EXPECT_EQ(panel->rect, (Rect{0, 0, 40, 20}));
  EXPECT_EQ(panel->pivot, (Vector2{0, 1}));
  EXPECT_EQ(panel->pixelsPerUnit, 20);
  EXPECT_EQ(panel->border, (SpriteBorder{1, 2, 3, 4}));
  // 40 × 20 texels at 20 per unit are 2 × 1 units.
  EXPECT_EQ(panel->NaturalSize(), (Vector2{2, 1}));
  EXPECT_EQ(ToRgba8(panel->texture->GetPixel(39, 19)), kRed);
  EXPECT_EQ(Sprites::Load("panel"), panel) << "shared, not read again";

  // A missing name still yields a sprite, one that carries the name but no texture, so the result
  // can be used without a null check.
  const auto missing = Sprites::Load("nowhere");
  EXPECT_EQ(missing->name, "nowhere");
  EXPECT_FALSE(missing->texture);
  Sprites::Load("nowhere");
  // The path leads back to a picture that exists, yet it is treated as one more missing name:
  // sprites are found by name, not by a path out of their folder. With the repeated name adding
  // nothing, two lines remain.
  Sprites::Load("../Assets/Sprites/panel");
  EXPECT_EQ(console.Lines().size(), 2u) << "one warning per missing name";
}

}  // namespace
}  // namespace stavo::testing
