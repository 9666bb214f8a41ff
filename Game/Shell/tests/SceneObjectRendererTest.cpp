/*
 * Checks the queue that draws scene objects into textures off screen, by reading pixels of small
 * 80 by 40 images. A request goes through set-up, drawing and cleaning up at successive ends of
 * frame, and its callback hands over the texture, so the tests step the host an exact number of
 * frames and then look at the pixels and at the state of the objects. Copies are kept in a cache
 * by object name, which later requests and several tests rely on.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/ColorBytes.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/UI/RenderConf.h"
#include "Game/Shell/UI/SceneObjectRenderer.h"

namespace Plovix::Shell {
namespace {

using ::testing::Contains;

constexpr int kWidth = 80;
constexpr int kHeight = 40;
constexpr stavo::Rgba8 kRed{255, 0, 0, 255};
constexpr stavo::Rgba8 kBlue{0, 0, 255, 255};
constexpr stavo::Rgba8 kGreen{0, 255, 0, 255};
constexpr stavo::Rgba8 kWhite{255, 255, 255, 255};
constexpr stavo::Rgba8 kBlack{0, 0, 0, 255};

// Game logic on a board; the renderer must switch it off.
class BoardLogic final : public stavo::Component {};

// One finished request, with the frame in which its callback ran, so that timing can be checked as
// well as pixels.
struct Rendered {
  std::shared_ptr<stavo::Texture2D> texture;
  int frame = 0;

  stavo::Rgba8 Centre() const { return At(kWidth / 2, kHeight / 2); }
  // Lies outside a board, which covers only the middle of the image, so it shows the background
  // colour there.
  stavo::Rgba8 Corner() const { return At(1, 1); }
  // Converts to whole bytes, so colours can be compared for equality without a tolerance.
  stavo::Rgba8 At(int x, int y) const { return stavo::ToRgba8(texture->GetPixel(x, y)); }
};

class SceneObjectRendererTest : public stavo::testing::EngineTest {
 protected:
  // A board of one red square, 4 world units wide, with its own logic.
  stavo::SceneObject& Board(const std::string& name = "Grid") {
    stavo::SceneObject& board = NewObject(name);
    // Away from the origin, so a test can tell whether the original was moved. The square then
    // spans 1 to 5 in x and 0 to 4 in y.
    board.GetTransform().SetPosition({3, 2, 0});
    stavo::SpriteRenderer& square = *board.AddComponent<stavo::SpriteRenderer>().Get();
    square.SetSprite(std::make_shared<stavo::Sprite>());
    square.SetSize({4, 4});
    square.SetColor({1, 0, 0, 1});
    board.AddComponent<BoardLogic>();
    return board;
  }

  // A UI panel of one image stretched over its parent.
  stavo::SceneObject& Panel(const std::string& name, stavo::Color color) {
    stavo::SceneObject& panel = NewObject(name);
    auto rect = panel.AddComponent<stavo::RectTransform>();
    // Anchors at the parent's opposite corners with no size of its own make the panel follow its
    // parent's size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    panel.AddComponent<stavo::Image>()->SetColor(color);
    return panel;
  }

  // The callback keeps a reference to the vector, so the vector must live as long as the request
  // can still be drawn. Each finished request appends one entry, in the order of completion.
  RenderConf Request(stavo::SceneObject& object, std::vector<Rendered>& into) {
    return RenderConf(stavo::Ref<stavo::SceneObject>(object), kWidth, kHeight,
                      [&into](std::shared_ptr<stavo::Texture2D> texture) {
                        into.push_back({std::move(texture), stavo::Time::frameCount()});
                      });
  }

  std::vector<std::string> Texts() const { return console_.Texts(); }

  // Searches the root objects only. A copy that still hangs under the renderer's own root is
  // therefore not found, and the result is null.
  stavo::SceneObject* CopyOf(const std::string& name) {
    for (const auto& object : GetEngine().GetWorld().RootObjects()) {
      if (object->Name() == name + "(Clone)") return object.Get();
    }
    return nullptr;
  }

  stavo::ConsoleCapture console_;
};

TEST_F(SceneObjectRendererTest, RequestsWaitForTheFirstFrameAndEachSpansTwoEndsOfFrame) {
  SceneObjectRenderer renderer;
  stavo::SceneObject& board = Board();
  std::vector<Rendered> rendered;
  // The renderer is new, so its work begins with the next frame, not the current one.
  const int firstFrame = stavo::Time::frameCount() + 1;
  renderer.AddRenderToQueue(Request(board, rendered));
  RenderConf second = Request(board, rendered);
  second.BackgroundColor = stavo::Color{0, 0, 0, 1};
  renderer.AddRenderToQueue(std::move(second));
  // Left without a background on purpose, to see what it takes over from the second request.
  RenderConf third = Request(board, rendered);
  renderer.AddRenderToQueue(std::move(third));

  // Three requests at two frames each take six frames; the rest is slack that would also reveal an
  // extra callback.
  Host().RunFrames(8);

  ASSERT_EQ(rendered.size(), 3u);
  // Set up at the end of the first frame, drawn at the end of the next, cleaned up one frame later.
  EXPECT_EQ(rendered[0].frame, firstFrame + 1);
  EXPECT_EQ(rendered[1].frame, firstFrame + 3);
  EXPECT_EQ(rendered[2].frame, firstFrame + 5);
  for (const Rendered& texture : rendered) {
    EXPECT_EQ(texture.texture->width(), kWidth);
    EXPECT_EQ(texture.texture->height(), kHeight);
    EXPECT_EQ(texture.Centre(), kRed);
  }
  EXPECT_EQ(rendered[0].Corner(), kWhite);
  EXPECT_EQ(rendered[1].Corner(), kBlack);
  // A request without a background keeps the one set before.
  EXPECT_EQ(rendered[2].Corner(), kBlack);
}

TEST_F(SceneObjectRendererTest, ACopyIsCachedAndDrawnAgainWhileTheOriginalStaysPut) {
  SceneObjectRenderer renderer;
  stavo::SceneObject& board = Board();
  std::vector<Rendered> rendered;
  renderer.AddRenderToQueue(Request(board, rendered));
  RenderConf again = Request(board, rendered);
  // Without cloning, the board itself would be drawn, but the copy cached by the first request is
  // found under its name and used instead.
  again.CloneMainObject = false;
  renderer.AddRenderToQueue(std::move(again));

  Host().RunFrames(6);

  ASSERT_EQ(rendered.size(), 2u);
  EXPECT_EQ(rendered[1].Centre(), kRed);
  EXPECT_TRUE(renderer.CacheContainsObjWithName("Grid"));
  EXPECT_THAT(Texts(), Contains("[SceneObjectRenderer] Cached object detected! Using that..."));
  EXPECT_EQ(board.GetTransform().Parent(), nullptr);
  EXPECT_TRUE(stavo::Approximately(board.GetTransform().Position(), {3, 2, 0}));
  EXPECT_TRUE(board.GetComponent<BoardLogic>()->IsEnabled());
  // One copy, drawn both times; it runs none of the board's logic. The second request neither copies
  // nor cleans up, so the copy stays on the off-screen root.
  const auto squares = GetEngine().FindObjectsOfType<stavo::SpriteRenderer>();
  // The original and one copy. A third square would mean that the second request had copied the
  // board again.
  ASSERT_EQ(squares.size(), 2u);
  const stavo::SceneObject& copy = squares[1]->GetSceneObject();
  EXPECT_EQ(copy.Name(), "Grid(Clone)");
  EXPECT_EQ(copy.GetTransform().Parent(), &renderer.RootObject()->GetTransform());
  // The copy has no such component left at all, whereas a board that is drawn itself keeps it
  // switched off.
  EXPECT_FALSE(copy.GetComponent<BoardLogic>());
}

TEST_F(SceneObjectRendererTest, ABoardDrawnItselfLosesItsLogicAndIsHiddenAfterwards) {
  SceneObjectRenderer renderer;
  stavo::SceneObject& board = Board();
  std::vector<Rendered> rendered;
  RenderConf request = Request(board, rendered);
  request.CloneMainObject = false;
  request.CleanUpMainObject = true;
  request.PositionOffset = stavo::Vector3{0, 0, 1};
  request.Scale = stavo::Vector3{0.5f, 0.5f, 1};
  renderer.AddRenderToQueue(std::move(request));

  // The first frame sets the board up and the second draws it. Cleaning up comes one frame later,
  // so the board can still be inspected in its drawing position.
  Host().RunFrames(2);
  ASSERT_EQ(rendered.size(), 1u);
  EXPECT_EQ(board.GetTransform().Parent(), &renderer.RootObject()->GetTransform());
  EXPECT_TRUE(stavo::Approximately(board.GetTransform().LocalPosition(), {0, 0, 1}));
  EXPECT_EQ(board.Layer(), stavo::SceneObject::kUiLayer);
  EXPECT_FALSE(board.GetComponent<BoardLogic>()->IsEnabled());
  EXPECT_TRUE(board.GetComponent<stavo::SpriteRenderer>()->IsEnabled());
  EXPECT_EQ(rendered[0].Centre(), kRed);
  // Half the size: two world units are 40 / 13.8 × 2 ≈ 5.8 pixels, so 4 pixels off the centre is white.
  EXPECT_EQ(rendered[0].At(kWidth / 2 + 4, kHeight / 2), kWhite);

  // The clean-up frame takes the board off the renderer's root and hides it, but does not destroy
  // it.
  Host().RunFrames(1);
  EXPECT_EQ(board.GetTransform().Parent(), nullptr);
  EXPECT_FALSE(board.ActiveSelf());
}

TEST_F(SceneObjectRendererTest, AUIPanelIsDrawnThroughTheCanvas) {
  SceneObjectRenderer renderer;
  // Gets the renderer past its wait for the first frame. A request added after that is drawn with
  // a single further frame.
  Host().RunFrames(1);
  stavo::SceneObject& panel = Panel("SharePanel", {0, 0, 1, 1});
  std::vector<Rendered> rendered;
  renderer.AddRenderToQueue(Request(panel, rendered));

  Host().RunFrames(1);

  ASSERT_EQ(rendered.size(), 1u);
  EXPECT_EQ(rendered[0].Centre(), kBlue);
  // The stretched panel fills the whole image, so even the corner is blue where a board would
  // leave background.
  EXPECT_EQ(rendered[0].Corner(), kBlue);
  EXPECT_THAT(Texts(), Contains("[SceneObjectRenderer] Game object to be rendered is a UI object!"));
}

TEST_F(SceneObjectRendererTest, OverlaysAreStretchedOverTheBoardAndPutAwayAfterwards) {
  SceneObjectRenderer renderer;
  Host().RunFrames(1);
  stavo::SceneObject& board = Board();
  stavo::SceneObject& overlay = NewObject("Overlay");
  overlay.AddComponent<stavo::RectTransform>();
  stavo::SceneObject& band = Panel("Band", {0, 1, 0, 1});
  band.GetTransform().SetParent(&overlay.GetTransform());
  // Limits the band to the left quarter of the overlay, which is 20 of the 80 pixels.
  band.GetComponent<stavo::RectTransform>()->SetAnchorMax({0.25f, 1});
  overlay.GetComponent<stavo::RectTransform>()->SetAnchorMin({0, 0});
  overlay.GetComponent<stavo::RectTransform>()->SetAnchorMax({1, 1});
  std::vector<Rendered> rendered;
  RenderConf request = Request(board, rendered);
  request.OverlayObjs = {stavo::Ref<stavo::SceneObject>(overlay)};
  request.CleanUpOverlayObjects = true;
  renderer.AddRenderToQueue(std::move(request));

  Host().RunFrames(1);
  ASSERT_EQ(rendered.size(), 1u);
  EXPECT_EQ(rendered[0].Centre(), kRed);
  // Column 10 lies inside the band and column 70 outside it, while the red centre shows that the
  // overlay does not hide the board.
  EXPECT_EQ(rendered[0].At(kWidth / 8, kHeight / 2), kGreen);
  EXPECT_EQ(rendered[0].At(kWidth * 7 / 8, kHeight / 2), kWhite);

  Host().RunFrames(1);
  EXPECT_FALSE(overlay.ActiveSelf());
  EXPECT_EQ(overlay.GetTransform().Parent(), nullptr);
}

TEST_F(SceneObjectRendererTest, GoneObjectsNeverStallTheQueue) {
  SceneObjectRenderer renderer;
  stavo::SceneObject& board = Board();
  stavo::SceneObject& doomed = Board("Doomed");
  std::vector<Rendered> rendered;
  renderer.AddRenderToQueue(Request(board, rendered));
  // Three frames cover set-up, drawing and cleaning up, after which the copy is back among the
  // root objects, where CopyOf can find it.
  Host().RunFrames(3);
  ASSERT_EQ(rendered.size(), 1u);

  // The cached copy is destroyed: the next request copies the board again. A request whose object is
  // destroyed while it waits is skipped, and the one after it still renders.
  ASSERT_NE(CopyOf("Grid"), nullptr);
  GetEngine().DestroyImmediate(*CopyOf("Grid"));
  renderer.AddRenderToQueue(Request(board, rendered));
  renderer.AddRenderToQueue(Request(doomed, rendered));
  renderer.AddRenderToQueue(Request(board, rendered));
  // Destroyed while its request is still second in the queue, behind a request that has yet to be
  // drawn.
  GetEngine().DestroyImmediate(doomed);

  Host().RunFrames(6);

  // One entry from before plus the two live requests. The skipped request never calls its
  // callback, so nobody waiting on it is told.
  ASSERT_EQ(rendered.size(), 3u);
  EXPECT_EQ(rendered[1].Centre(), kRed);
  EXPECT_EQ(rendered[2].Centre(), kRed);
  EXPECT_TRUE(renderer.CacheContainsObjWithName("Grid"));
  EXPECT_THAT(Texts(), Contains("[SceneObjectRenderer] The object to render was destroyed while its request "
                                "waited; the request is skipped"));
}

TEST_F(SceneObjectRendererTest, TheCacheWarnsOfDoubleEntriesAndUnknownRemovals) {
  SceneObjectRenderer renderer;
  const stavo::Ref<stavo::SceneObject> first = GetEngine().CreateObject("Panel");
  const stavo::Ref<stavo::SceneObject> second = GetEngine().CreateObject("Panel");
  renderer.CacheObject(*first);
  // The name is already taken, so this call only warns and the first object stays in the entry.
  renderer.CacheObject(*second);
  renderer.CacheObject(*second, "Other");
  renderer.RemoveCachedObject(NewObject("Unknown"));
  // By name: the entry under "Panel" holds the first object.
  renderer.RemoveCachedObject(*second);
  // Destruction takes effect with a frame, so the objects are checked after it.
  Host().RunFrames(1);

  EXPECT_FALSE(first.IsAlive());
  EXPECT_TRUE(second.IsAlive());
  EXPECT_FALSE(renderer.CacheContainsObjWithName("Panel"));
  EXPECT_TRUE(renderer.CacheContainsObjWithName("Other"));
  // Clearing destroys the cached objects too, which finally ends the second one through its entry
  // under the other name.
  renderer.ClearAllCachedObjects();
  Host().RunFrames(1);
  EXPECT_FALSE(second.IsAlive());
  EXPECT_FALSE(renderer.CacheContainsObjWithName("Other"));
  EXPECT_THAT(Texts(), ::testing::IsSupersetOf(
                           {"[SceneObjectRenderer] Trying to add an object (Panel) that is already in the cache!",
                            "[SceneObjectRenderer] Trying to remove an object (Unknown) that has not yet been cached"}));
}

TEST_F(SceneObjectRendererTest, ASizeThatIsNotPositiveIsRefused) {
  SceneObjectRenderer renderer;
  stavo::SceneObject& board = Board();
  // A width of zero is enough for the refusal, although the height is valid. The error reaches the
  // caller directly instead of turning up when the queue is worked off.
  EXPECT_THROW(renderer.AddRenderToQueue(RenderConf(stavo::Ref<stavo::SceneObject>(board), 0, 10, {})),
               sys::ArgumentException);
}

TEST_F(SceneObjectRendererTest, AggregateBoundsCoverInactiveChildren) {
  stavo::SceneObject& board = Board();
  stavo::SceneObject& child = Board("Far");
  child.GetTransform().SetParent(&board.GetTransform());
  // Set after the parent, as a position in the world. The child spans 11 to 15 in x, so joined
  // with the board's 1 to 5 the bounds run from 1 to 15.
  child.GetTransform().SetPosition({13, 2, 0});
  // Switched off, so a search that passes over inactive objects would end the bounds at 5.
  child.SetActive(false);
  const stavo::Bounds bounds = SceneObjectRenderer::GetAggragateBounds(board);
  EXPECT_TRUE(stavo::Approximately(bounds.min(), {1, 0, 0}));
  EXPECT_TRUE(stavo::Approximately(bounds.max(), {15, 4, 0}));
}

}  // namespace
}  // namespace Plovix::Shell
