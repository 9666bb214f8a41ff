// Scripted input: touch phases and deltas over frames, multi-touch off, keys, the back key and typed text.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Engine/Input/Input.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

class InputTest : public EngineTest {
 protected:
  InputState& Script() { return Host().Input(); }
  // "<finger>:<phase>" for every touch of this frame.
  static std::vector<std::string> Touches() {
    // The names are looked up by the numeric value of the phase, so their order must follow the
    // declaration order of TouchPhase. A phase added to the enum needs an entry here too, or the
    // lookup reads the wrong name or runs past the array.
    static const char* const kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::vector<std::string> touches;
    for (int i = 0; i < Input::touchCount(); ++i) {
      const Touch touch = Input::GetTouch(i);
      touches.push_back(std::to_string(touch.fingerId) + ":" + kPhases[static_cast<int>(touch.phase)]);
    }
    return touches;
  }
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(InputTest, AQueuedGesturePlaysOutOneEventPerFingerAndFrame) {
  Script().QueueTouch(0, TouchPhase::Began, {100, 200});
  Script().QueueTouch(0, TouchPhase::Moved, {110, 190});
  Script().QueueTouch(0, TouchPhase::Ended, {115, 190});
  Host().Step();
  EXPECT_THAT(Touches(), ElementsAre("0:Began"));
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 200}));
  Host().Step();
  EXPECT_THAT(Touches(), ElementsAre("0:Moved"));
  // The delta is measured from the position of the frame before: (110, 190) minus (100, 200) gives
  // (10, -10).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, -10}));
  Host().Step();
  EXPECT_THAT(Touches(), ElementsAre("0:Ended"));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 0}));
  // A finger is still listed in the frame that reports its end and is gone in the one after, so
  // the queue needs a fourth step to show empty.
  Host().Step();
  EXPECT_THAT(Touches(), IsEmpty());
}

TEST_F(InputTest, AFingerWithoutEventsIsStationary) {
  Script().QueueTouch(3, TouchPhase::Began, {1, 1});
  // The first frame delivers Began; the second has no event left for the finger, which is what
  // turns it stationary.
  Host().RunFrames(2);
  EXPECT_THAT(Touches(), ElementsAre("3:Stationary"));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));
  // GetTouch takes an index into this frame's touches, not a finger id: finger 3 sits at index 0,
  // and index 1 is already out of range.
  EXPECT_THROW(Input::GetTouch(1), sys::ArgumentOutOfRangeException);
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheEarliestFingerIsSeenAndTheNextBeginsWhenItLifts) {
  Input::SetMultiTouchEnabled(false);
  Script().QueueTouch(0, TouchPhase::Began, {0, 0});
  Script().QueueTouch(1, TouchPhase::Began, {50, 50});
  Host().Step();
  EXPECT_THAT(Touches(), ElementsAre("0:Began"));
  Script().QueueTouch(1, TouchPhase::Moved, {60, 60});
  Script().QueueTouch(0, TouchPhase::Ended, {0, 0});
  Host().Step();
  EXPECT_THAT(Touches(), ElementsAre("0:Ended"));
  Host().Step();
  EXPECT_THAT(Touches(), ElementsAre("1:Began"));
  // Finger 1 moved to (60, 60) while it was hidden. Its late Began reports that latest position,
  // not the (50, 50) where it first touched.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{60, 60}));
  Input::SetMultiTouchEnabled(true);
  Script().QueueTouch(2, TouchPhase::Began, {5, 5});
  Host().Step();
  EXPECT_THAT(Touches(), ElementsAre("1:Stationary", "2:Began"));
}

TEST_F(InputTest, TheBackKeyGoesDownForOneFrame) {
  // One queued press spreads over frames: down in the first, up in the second, nothing in the
  // third.
  Script().QueueKeyPress(KeyCode::Escape);
  Host().Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Host().Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Host().Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, AHeldKeyIsDownOnlyInItsFirstFrame) {
  Script().QueueKeyDown(KeyCode::Space);
  Script().QueueKeyDown(KeyCode::Space);
  Host().Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  Host().Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space)) << "a second down while held is no new press";
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  // An unknown key code is refused when it is queued, before a frame can see it.
  EXPECT_THROW(Script().QueueKeyDown(static_cast<KeyCode>(9999)), sys::ArgumentOutOfRangeException);
}

TEST_F(InputTest, TextTypedBetweenFramesJoinsUpAndLastsOneFrame) {
  Script().PushText("h");
  // These two bytes are one UTF-8 character and are pushed together; the pieces are joined byte by
  // byte in the order they were pushed.
  Script().PushText("\xC3\xA9");
  Host().Step();
  EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
  Host().Step();
  EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
}  // namespace stavo::testing
