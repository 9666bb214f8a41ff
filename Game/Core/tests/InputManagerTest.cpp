// Touches that select, drag and release Selectables, played frame by frame with scripted touches.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/TouchScript.h"
#include "Game/Core/InputSystem/InputManager.h"
#include "Game/Core/InputSystem/Selectable.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerClicks.h"
#include "Engine/UI/RectTransform.h"

namespace Plovix::Game::InputSystem {
namespace {

using stavo::testing::TouchPoint;
using stavo::testing::TouchScript;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputManagerTest : public stavo::testing::EngineTest {
 protected:
  InputManagerTest() {
    // 192 screen pixels per world unit, the world origin at the screen centre.
    stavo::SceneObject& cameraObject = NewObject("Main Camera");
    // Targets lie at z = 0, which puts them 10 units in front of the camera. The raycast distance
    // test relies on this gap.
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    camera_ = cameraObject.AddComponent<stavo::Camera>();
    input_ = NewObject("Input").AddComponent<InputManager>();
    input_->SetCamera(camera_);
  }

  // A unit box at (x, y); with a Selectable whose events go into the journal as "<name>.<event>".
  stavo::Ref<Selectable> Target(const std::string& name, float x, float y) {
    stavo::SceneObject& object = Box(name, x, y);
    stavo::Ref<Selectable> selectable = object.AddComponent<Selectable>();
    // The finger id is read inside the handler, so a Selectable must already know its finger when
    // OnSelect fires. The name is captured by value because the handlers outlive this call.
    selectable->OnSelect.Subscribe([this, name](Selectable& s) {
      journal_.push_back(name + ".Select(" + std::to_string(*s.fingerID()) + ")");
    });
    selectable->OnDeselect.Subscribe([this, name](Selectable&) { journal_.push_back(name + ".Deselect"); });
    selectable->OnDrag.Subscribe([this, name](Selectable&, const DragEventArgs& drag) {
      journal_.push_back(name + ".Drag(" + Text(drag.worldPosition) + " by " + Text(drag.deltaPosition) + ")");
    });
    return selectable;
  }
  stavo::SceneObject& Box(const std::string& name, float x, float y) {
    stavo::SceneObject& object = NewObject(name);
    object.GetTransform().SetPosition({x, y, 0});
    object.AddComponent<stavo::BoxCollider2D>();
    return object;
  }

  // Rounds to whole numbers so that small float errors in the conversion between screen and world
  // do not show up in the journal.
  static std::string Text(stavo::Vector2 v) {
    return std::to_string(std::lround(v.x)) + "," + std::to_string(std::lround(v.y));
  }

  stavo::Ref<stavo::Camera> camera_;
  stavo::Ref<InputManager> input_;
};

// The drag reports its position in world units but its delta in pixels: from (0, 0) to (2, -1) is
// 2 * 192 = 384 and -1 * 192 = -192. The script ends with the frame of the lift, and one more step
// is needed before the manager lets go.
TEST_F(InputManagerTest, AMovedFingerDragsInWorldUnitsWithItsPixelDeltaUntilItLifts) {
  Target("piece", 0, 0);
  TouchScript script;
  script.Down(3, TouchPoint::World(0, 0)).Frame().Move(3, TouchPoint::World(2, -1)).Frame().Up(3);
  script.Play(Host());
  EXPECT_TRUE(input_->isTrackingFinger()) << "the release is seen in the frame after the finger ended";
  Host().Step();
  EXPECT_FALSE(input_->isTrackingFinger());
  EXPECT_THAT(journal_, ElementsAre("piece.Select(3)", "piece.Drag(2,-1 by 384,-192)", "piece.Deselect"));
}

// The touch at (0.2, 0.2) is off the centre but inside the unit box, which reaches 0.5 to each
// side. Frames without movement raise no OnDrag, and a cancelled touch releases the piece just as
// a lifted one does.
TEST_F(InputManagerTest, AStationaryFingerSelectsAndReleasesWithoutDrags) {
  Target("piece", 0, 0);
  TouchScript script;
  script.Down(0, TouchPoint::World(0.2f, 0.2f)).Hold(5).Frame().Cancel(0).Hold(1);
  script.Play(Host());
  EXPECT_THAT(journal_, ElementsAre("piece.Select(0)", "piece.Deselect"));
}

// Fingers 0 and 1 begin in the same frame, so both get a piece. Finger 2 begins in the frame in
// which finger 0 lifts, while pieces are still held, and is passed over.
TEST_F(InputManagerTest, TwoFingersInOneFrameAreFollowedTogetherAndLaterTouchesWait) {
  Target("left", -2, 0);
  Target("right", 2, 0);
  Target("third", 0, 3);
  TouchScript script;
  script.Down(0, TouchPoint::World(-2, 0)).Down(1, TouchPoint::World(2, 0));
  script.Frame().Down(2, TouchPoint::World(0, 3)).Up(0);
  script.Hold(1);
  script.Play(Host());
  EXPECT_THAT(journal_, ElementsAre("left.Select(0)", "right.Select(1)", "left.Deselect"));
  EXPECT_TRUE(input_->isTrackingFinger()) << "the right piece is still held";

  // Finger 2 is still resting on the third piece here. Once nothing is held, only a touch that
  // begins anew can select, which is why finger 4 gets the piece.
  script.Up(1).Hold(1).Down(4, TouchPoint::World(0, 3));
  script.Play(Host());
  EXPECT_THAT(journal_, ElementsAre("left.Select(0)", "right.Select(1)", "left.Deselect", "right.Deselect",
                                    "third.Select(4)"))
      << "finger 2 began while a piece was held and is never looked at again";
}

// Piece and button lie under the same point. The click count shows that the touch went to the
// button and was not simply lost, and the second half repeats the tap with the button inactive to
// show that the piece could be reached all along.
TEST_F(InputManagerTest, AButtonOverThePieceTakesTheTouchThePieceNeverSees) {
  Target("piece", 0, 0);
  stavo::SceneObject& events = NewObject("EventSystem");
  events.AddComponent<stavo::EventSystem>();
  events.AddComponent<stavo::PointerClicks>();
  stavo::SceneObject& canvas = NewObject("Canvas");
  canvas.AddComponent<stavo::Canvas>();
  canvas.AddComponent<stavo::RectTransform>();
  stavo::SceneObject& buttonObject = NewObject("Button");
  buttonObject.GetTransform().SetParent(&canvas.GetTransform(), false);
  buttonObject.AddComponent<stavo::RectTransform>()->SetSizeDelta({300, 300});  // around the screen's centre
  int clicks = 0;
  buttonObject.AddComponent<stavo::Button>()->AddClickListener([&] { ++clicks; });

  TouchScript script;
  script.Down(0, TouchPoint::World(0, 0)).Frame().Up(0).Hold(1);
  script.Play(Host());
  EXPECT_THAT(journal_, IsEmpty());
  EXPECT_EQ(clicks, 1);

  buttonObject.SetActive(false);
  script.Down(1, TouchPoint::World(0, 0)).Frame().Up(1).Hold(1);
  script.Play(Host());
  EXPECT_THAT(journal_, ElementsAre("piece.Select(1)", "piece.Deselect")) << "without the button the piece is touched";
}

// One row of the scan test: what lies under the first finger, and whether the second finger still
// gets its piece. The text also selects the setup in the test body, so the two must match exactly;
// "empty space" matches no branch and leaves the spot bare.
struct FirstTouch {
  const char* what;
  bool secondIsSelected;
};

class InputManagerScanTest : public InputManagerTest, public ::testing::WithParamInterface<FirstTouch> {};

// Both touches begin in one frame and are looked at in order. A touch that hits nothing lets the
// scan go on, while one that hits a collider without an enabled Selectable ends it, so the free
// piece under finger 1 stays unselected.
TEST_P(InputManagerScanTest, TheFirstTouchOfAFrameDecidesWhetherTheNextIsLookedAt) {
  const std::string what = GetParam().what;
  if (what == "plain collider") Box("board", -2, 0);
  if (what == "disabled selectable") Target("locked", -2, 0)->SetIsEnabled(false);
  Target("piece", 2, 0);
  TouchScript script;
  script.Down(0, TouchPoint::World(-2, 0)).Down(1, TouchPoint::World(2, 0));
  script.Play(Host());
  if (GetParam().secondIsSelected) {
    EXPECT_THAT(journal_, ElementsAre("piece.Select(1)"));
  } else {
    EXPECT_THAT(journal_, IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, InputManagerScanTest,
                         ::testing::Values(FirstTouch{"empty space", true}, FirstTouch{"plain collider", false},
                                           FirstTouch{"disabled selectable", false}));

// Finger 0 takes the piece, and finger 1 then hits the same piece, already selected. That ends the
// scan for this frame, so finger 2 gets nothing although the other piece is free.
TEST_F(InputManagerTest, ASelectedPieceUnderASecondFingerStopsTheScan) {
  Target("piece", 0, 0);
  Target("other", 2, 0);
  TouchScript script;
  script.Down(0, TouchPoint::World(0, 0)).Down(1, TouchPoint::World(0, 0)).Down(2, TouchPoint::World(2, 0));
  script.Play(Host());
  EXPECT_THAT(journal_, ElementsAre("piece.Select(0)"));
}

TEST_F(InputManagerTest, SwitchingTheInputOffReleasesTheHeldPieceInTheNextFrame) {
  Target("piece", 0, 0);
  TouchScript script;
  script.Down(0, TouchPoint::World(0, 0)).Frame().Move(0, TouchPoint::World(1, 0));
  script.Play(Host());
  // Switching off does not release the piece within the call; the release comes with the next
  // frame.
  input_->SetIsEnabled(false);
  script.Move(0, TouchPoint::World(2, 0)).Frame().Move(0, TouchPoint::World(3, 0)).Frame().Up(0);
  // Plays just one frame of the script, so the release can be checked while the finger is still
  // down. The move to (2, 0) in that frame adds no drag to the journal.
  script.Step(Host());
  EXPECT_THAT(journal_, ElementsAre("piece.Select(0)", "piece.Drag(1,0 by 192,0)", "piece.Deselect"));
  EXPECT_FALSE(input_->isTrackingFinger());
  script.Play(Host());
  input_->SetIsEnabled(true);
  // Finger 0 is used again on purpose: its earlier touch must leave nothing behind that would keep
  // a new one from selecting.
  script.Down(0, TouchPoint::World(0, 0));
  script.Play(Host());
  EXPECT_EQ(journal_.back(), "piece.Select(0)");
}

TEST_F(InputManagerTest, AHandlerThatThrowsOnReleaseDoesNotLeaveTheInputFollowingAGoneFinger) {
  stavo::Ref<Selectable> piece = Target("piece", 0, 0);
  // Subscribed after the journal's own handler. The id is kept so that this handler alone can be
  // removed again.
  const sys::SubscriptionId failing =
      piece->OnDeselect.Subscribe([](Selectable&) { throw std::runtime_error("a release handler failed"); });
  TouchScript script;
  script.Down(0, TouchPoint::World(0, 0)).Frame().Up(0).Hold(1);
  {
    // The exception does not leave Play but ends up as console text, so the capture has to be in
    // place before the release is played.
    const stavo::ConsoleCapture console;
    script.Play(Host());
    EXPECT_THAT(console.Texts(), ::testing::Contains(::testing::HasSubstr("a release handler failed")));
  }
  // Tracking and selection must both be cleared even though the handler threw; otherwise the touch
  // of finger 1 below could not select the piece.
  EXPECT_FALSE(input_->isTrackingFinger());
  EXPECT_FALSE(piece->isSelected());
  piece->OnDeselect.Unsubscribe(failing);
  script.Down(1, TouchPoint::World(0, 0));
  script.Play(Host());
  EXPECT_EQ(journal_.back(), "piece.Select(1)");
}

// The piece is 10 units from the camera and the ray now ends after 5, so a touch right on the
// piece finds nothing.
TEST_F(InputManagerTest, CollidersBeyondTheRaycastDistanceAreNotHit) {
  Target("piece", 0, 0);
  input_->SetRaycastDistance(5);
  TouchScript script;
  script.Down(0, TouchPoint::World(0, 0));
  script.Play(Host());
  EXPECT_THAT(journal_, IsEmpty());
}

}  // namespace
}  // namespace Plovix::Game::InputSystem
