// Scripted touches: frames played one per host frame, world points through the camera, gesture checks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/TouchScript.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TouchScriptTest : public EngineTest {
 protected:
  // The projected points expected below follow from this setup: a world point (x, y) lands on
  // pixel (540 + 192x, 960 + 192y).
  TouchScriptTest() {
    // 1080 × 1920 pixels over 5.625 × 10 world units: 192 pixels per unit, the world origin at the centre.
    camera_ = NewObject("Main Camera").AddComponent<Camera>();
    camera_->GetTransform().SetPosition({0, 0, -10});
  }

  // "<finger>:<phase>@<x>,<y>" for every touch of this frame.
  static std::vector<std::string> Touches() {
    // Indexed by the numeric value of touch.phase, so the names must stay in the order of the
    // enumerators.
    static const char* const kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::vector<std::string> touches;
    for (int i = 0; i < Input::touchCount(); ++i) {
      const Touch touch = Input::GetTouch(i);
      // The casts drop the fraction, so a position that falls just short of a whole pixel prints
      // one lower.
      touches.push_back(std::to_string(touch.fingerId) + ":" + kPhases[static_cast<int>(touch.phase)] + "@" +
                        std::to_string(static_cast<int>(touch.position.x)) + "," +
                        std::to_string(static_cast<int>(touch.position.y)));
    }
    return touches;
  }

  Ref<Camera> camera_;
};

TEST_F(TouchScriptTest, EachFramePlaysIntoOneHostFrame) {
  TouchScript script;
  // The downs share one frame, the move takes the second, the hold two more and both lifts the
  // last: five.
  script.Down(0, TouchPoint::Screen(100, 200))
      .Down(1, TouchPoint::World(1, 1))
      .Frame()
      .Move(0, TouchPoint::Screen(110, 200))
      .Hold(2)
      .Frame()
      .Up(0)
      .Cancel(1);
  EXPECT_EQ(script.FrameCount(), 5u);

  ASSERT_TRUE(script.Step(Host()));
  // World (1, 1) is 540 + 192 = 732 and 960 + 192 = 1152; finger 0 is given in pixels and needs no
  // camera.
  EXPECT_THAT(Touches(), ElementsAre("0:Began@100,200", "1:Began@732,1152"));
  ASSERT_TRUE(script.Step(Host()));
  // Finger 1 has no event in this frame and is reported as Stationary at its last point.
  EXPECT_THAT(Touches(), ElementsAre("0:Moved@110,200", "1:Stationary@732,1152"));
  script.Step(Host());
  script.Step(Host());
  EXPECT_THAT(Touches(), ElementsAre("0:Stationary@110,200", "1:Stationary@732,1152"));
  EXPECT_EQ(script.FramesLeft(), 1u);
  // Play runs whatever is left, here just the fifth frame, and stops with that frame's touches
  // still readable.
  script.Play(Host());
  EXPECT_THAT(Touches(), ElementsAre("0:Ended@110,200", "1:Canceled@732,1152"));
  EXPECT_FALSE(script.Step(Host()));
  // Ended and Canceled touches last for one frame; after a further host step the list is empty.
  Host().Step();
  EXPECT_THAT(Touches(), IsEmpty());
}

TEST_F(TouchScriptTest, AGlideMovesInEqualStepsOnePerFrame) {
  TouchScript script;
  script.Down(0, TouchPoint::World(0, 0)).Frame().Glide(0, TouchPoint::World(3, 0), 3);
  EXPECT_EQ(script.FrameCount(), 4u);
  // Plays the frame of the touch down, so the loop below collects only the glide's own deltas.
  script.Step(Host());
  std::vector<float> xs;
  while (script.Step(Host())) xs.push_back(Input::GetTouch(0).deltaPosition.x);
  // Three units are 576 pixels, spread over three frames.
  EXPECT_THAT(xs, ElementsAre(192.0f, 192.0f, 192.0f));
  // The finger stands at a world point, and a glide from there to a screen point is refused, as is
  // a glide over zero frames.
  EXPECT_THROW(script.Glide(0, TouchPoint::Screen(1, 1), 2), sys::ArgumentException);
  EXPECT_THROW(script.Glide(0, TouchPoint::World(1, 1), 0), sys::ArgumentException);
}

TEST_F(TouchScriptTest, RejectsGesturesTheInputCannotPlay) {
  TouchScript script;
  // No finger is down yet, so there is nothing to move or lift.
  EXPECT_THROW(script.Move(0, TouchPoint::Screen(1, 1)), sys::InvalidOperationException);
  EXPECT_THROW(script.Up(0), sys::InvalidOperationException);
  script.Down(0, TouchPoint::Screen(1, 1));
  EXPECT_THROW(script.Move(0, TouchPoint::Screen(2, 2)), sys::InvalidOperationException) << "two events in one frame";
  script.Frame();
  // Finger 0 is still down from the first frame, so it cannot touch again before a lift.
  EXPECT_THROW(script.Down(0, TouchPoint::Screen(1, 1)), sys::InvalidOperationException);
  script.Up(0).Frame().Down(0, TouchPoint::Screen(5, 5));
  // Down, up and down make three frames, so the rejected calls above added none.
  EXPECT_EQ(script.FrameCount(), 3u) << "a lifted finger may touch again";
}

TEST_F(TouchScriptTest, AWorldPointWithoutACameraIsAnError) {
  GetEngine().Destroy(camera_->GetSceneObject());
  // Lets the destruction take effect before the script looks for a camera.
  Host().Step();
  TouchScript script;
  script.Down(0, TouchPoint::World(0, 0));
  // The point is projected when its frame is played, so Down accepts it and only Step fails.
  EXPECT_THROW(script.Step(Host()), sys::InvalidOperationException);
}

TEST_F(TouchScriptTest, FramesAddedAfterPlayingGoOnFromWhereTheFingersAre) {
  TouchScript script;
  script.Down(0, TouchPoint::Screen(10, 10)).Hold(1);
  script.Play(Host());
  // Finger 0 stayed down through Play, so it can move without a new Down.
  script.Move(0, TouchPoint::Screen(20, 10)).Hold(1).Up(0);
  EXPECT_EQ(script.FramesLeft(), 3u) << "the move, the held frame and the lift";
  script.Play(Host());
  EXPECT_THAT(Touches(), ElementsAre("0:Ended@20,10"));
}

TEST_F(TouchScriptTest, RewindPlaysTheSameGestureAgain) {
  TouchScript script;
  script.Down(0, TouchPoint::Screen(10, 10)).Frame().Up(0);
  script.Play(Host());
  script.Rewind();
  ASSERT_TRUE(script.Step(Host()));
  EXPECT_THAT(Touches(), ElementsAre("0:Began@10,10"));
}

}  // namespace
}  // namespace stavo::testing
