// What the game sees of the player's mouse, touch screen and keyboard through a real SDL window.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "Engine/Input/InputState.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DesktopInputTest : public DesktopTest {
 protected:
  InputState& Input() { return Host().GetEngine().GetInput(); }
};

// Window pixels count from the top, touches from the bottom, and a mouse position is the middle of
// its pixel: (100, 200) in a window 960 high becomes x = 100 + 0.5 and y = 960 - 200 - 0.5 =
// 759.5.
TEST_F(DesktopInputTest, TheLeftMouseButtonIsFingerZeroWithItsOriginAtTheLowerLeft) {
  ASSERT_EQ(Host().GetEngine().GetScreen().height, 960);
  PushMouseMotion(5, 5);  // not held: no finger
  RunFrame();
  EXPECT_THAT(Touches(), IsEmpty());

  PushMouseButton(true, 100, 200);
  RunFrame();
  EXPECT_THAT(Touches(), ElementsAre("0:Began@100.5,759.5"));
  RunFrame();
  EXPECT_THAT(Touches(), ElementsAre("0:Stationary@100.5,759.5")) << "held without motion";

  PushMouseMotion(110, 210);
  PushMouseMotion(120, 230);  // merged: one move a frame, to the latest position
  RunFrame();
  EXPECT_THAT(Touches(), ElementsAre("0:Moved@120.5,729.5"));
  // The delta covers both merged motions: 120.5 - 100.5 = 20 and 729.5 - 759.5 = -30.
  EXPECT_EQ(Input().GetTouch(0).deltaPosition, (Vector2{20, -30}));

  PushMouseButton(false, 120, 230);
  RunFrame();
  EXPECT_THAT(Touches(), ElementsAre("0:Ended@120.5,729.5"));
  RunFrame();
  EXPECT_THAT(Touches(), IsEmpty());
}

// A finger shows one phase a frame, so the release waits for the frame after the press; otherwise
// the game would miss the click.
TEST_F(DesktopInputTest, AClickWithinOneFrameStillBeginsAndEnds) {
  PushMouseButton(true, 10, 10);
  PushMouseButton(false, 10, 10);
  RunFrame();
  EXPECT_THAT(Touches(), ElementsAre("0:Began@10.5,949.5"));
  RunFrame();
  EXPECT_THAT(Touches(), ElementsAre("0:Ended@10.5,949.5"));
}

TEST_F(DesktopInputTest, TouchScreenFingersTakeTheNextFreeIdsAndFocusLossCancelsEveryFinger) {
  // Finger positions are fractions of the window from its top left: 0.5 * 540 = 270 and (1 - 0.25)
  // * 960 = 720. Id 0 stays with the mouse even while it is up, and the list follows the order of
  // pressing, not the ids.
  PushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
  PushFinger(SDL_FINGERDOWN, 78, 0.0f, 1.0f);
  PushMouseButton(true, 0, 0);
  RunFrame();
  EXPECT_THAT(Touches(), ElementsAre("1:Began@270,720", "2:Began@0,0", "0:Began@0.5,959.5"));

  PushFinger(SDL_FINGERUP, 77, 0.5f, 0.5f);
  RunFrame();
  EXPECT_THAT(Touches(), ElementsAre("1:Ended@270,480", "2:Stationary@0,0", "0:Stationary@0.5,959.5"));

  PushFinger(SDL_FINGERDOWN, 79, 1.0f, 0.0f);  // 1 is free again
  // Fingers 2 and 0 are cancelled at once, but the new finger 1 shows its Began first and its
  // Canceled a frame later.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  RunFrame();
  EXPECT_THAT(Touches(), ElementsAre("2:Canceled@0,0", "0:Canceled@0.5,959.5", "1:Began@540,960"));
  RunFrame();
  EXPECT_THAT(Touches(), ElementsAre("1:Canceled@540,960"));
}

TEST_F(DesktopInputTest, EscapeIsTheBackKeyAndTypedTextReachesTheInputString) {
  PushKey(true, SDLK_ESCAPE);
  PushText("h\xC3\xA9");
  RunFrame();
  EXPECT_TRUE(Input().GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(Input().inputString(), "h\xC3\xA9");

  PushKey(false, SDLK_ESCAPE);
  PushKey(true, SDLK_a);
  // Key events alone add no text, so the input string is empty after this frame.
  for (const SDL_Keycode editing : {SDLK_DELETE, SDLK_HOME, SDLK_END, SDLK_F12}) PushKey(true, editing);
  RunFrame();
  EXPECT_TRUE(Input().GetKeyUp(KeyCode::Escape));
  EXPECT_TRUE(Input().GetKeyDown(KeyCode::A));
  for (const KeyCode editing : {KeyCode::Delete, KeyCode::Home, KeyCode::End, KeyCode::F12}) {
    EXPECT_TRUE(Input().GetKeyDown(editing));
  }
  EXPECT_EQ(Input().inputString(), "");
}

}  // namespace
}  // namespace stavo::testing
