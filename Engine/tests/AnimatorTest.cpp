// Animators stepped frame by frame on a headless host: triggers, bools, end events and the return to
// "Idle", time bases, manual updates, and controller assets.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Base/Exception.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An eighth of a second is exact in binary, so clip times add up without rounding and the tests
// can compare them with plain equality. A clip of 0.5 lasts 4 frames.
constexpr double kFrame = 0.125;

// "OnAnimationEnd" has no time and fires at the end of its clip. "Merge" and "Trash" have no
// transition out, so leaving them rests on the return to "Idle" of a clip that does not loop.
constexpr const char* kMergeController = R"({
  "states": [
    {"name": "Idle", "loop": true, "length": 1},
    {"name": "Merge", "length": 0.5, "events": [{"time": 0.25, "method": "OnHalfway"}, {"method": "OnAnimationEnd"}]},
    {"name": "Trash", "length": 0.25},
    {"name": "Spin", "length": 1, "loop": true, "events": [{"time": 0, "method": "OnTurn"}]}
  ],
  "transitions": [
    {"from": "Idle", "to": "Merge", "trigger": "Merge"},
    {"from": "Any", "to": "Spin", "bool": "Rotate", "value": true},
    {"from": "Spin", "to": "Idle", "bool": "Rotate", "value": false}
  ]
})";

// Notes the animation events it receives with the frame and the animator's state at that moment.
class EventListener : public Component {
 public:
  explicit EventListener(Journal& journal) : journal_(journal) {}

 protected:
  // Looks up the animator when a message arrives, not here, so the two components can be added in
  // either order. An entry reads like "OnTurn @3 in Spin". The state in it shows whether an event
  // fired before or after a change of state.
  void Awake() override {
    for (const char* method : {"OnHalfway", "OnAnimationEnd", "OnTurn"}) {
      RegisterMessage(method, [this, method](const sys::Object&) {
        journal_.push_back(std::string(method) + " @" + std::to_string(Engine::Current().GetTime().frameCount()) +
                           " in " + GetSceneObject().GetComponent<Animator>().Get()->CurrentState());
      });
    }
  }

 private:
  // Refers to the fixture's journal. Listeners of several animators write to the same one.
  Journal& journal_;
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() { Host().SetFrameDelta(kFrame); }

  Animator& NewAnimator() {
    SceneObject& object = *GetEngine().CreateObject("animated").Get();
    Animator& animator = *object.AddComponent<Animator>(AnimatorController::Parse(kMergeController)).Get();
    object.AddComponent<EventListener>(journal_);
    return animator;
  }
  int Frame() { return GetEngine().GetTime().frameCount(); }
  std::string At(const std::string& what, int frame) { return what + " @" + std::to_string(frame); }

  Journal journal_;
};

TEST_F(AnimatorTest, TriggerPlaysTheClipWhoseEndEventFiresOnceThenReturnsToIdleInTheSameUpdate) {
  Animator& animator = NewAnimator();
  EXPECT_EQ(animator.CurrentState(), "Idle");
  Host().Step();
  animator.SetTrigger("Merge");
  // Events are expected relative to this frame, as a step has already run and the count does not
  // start from zero.
  const int start = Frame();
  Host().Step();  // the transition check takes the trigger; the clip moves from the next update on
  EXPECT_EQ(animator.CurrentState(0), "Merge");
  // The clip stands at 0 in frame start + 1. It reaches 0.25 in start + 3, where "OnHalfway"
  // fires, and 0.5 in start + 5, where the end event fires while the state is still "Merge".
  Host().RunFrames(4);
  EXPECT_THAT(journal_, ElementsAre(At("OnHalfway", start + 3) + " in Merge", At("OnAnimationEnd", start + 5) + " in Merge"));
  EXPECT_TRUE(animator.IsInState("Idle"));
  // A full second more adds no entries, so the used trigger does not start the clip again.
  Host().RunFrames(8);
  EXPECT_EQ(journal_.size(), 2u);
}

TEST_F(AnimatorTest, PlayRestartsAStateAndAClipWithoutEventsStillReturnsToIdle) {
  Animator& animator = NewAnimator();
  // Play enters the state at once, unlike a trigger, so the very next step moves the clip: 0.125
  // of 0.25 is half.
  animator.Play("Trash");
  Host().Step();
  EXPECT_EQ(animator.NormalizedTime(), 0.5f);
  // Goes back to time 0. Without the restart the next step would reach 0.25 and end the clip,
  // whereas now it takes two steps.
  animator.Play("Trash");
  Host().Step();
  EXPECT_EQ(animator.CurrentState(), "Trash");
  Host().Step();
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, BoolEntersALoopingStateWhoseEventsFireEveryCycleUntilTheBoolClears) {
  Animator& animator = NewAnimator();
  animator.SetBool("Rotate", true);
  const int start = Frame();
  Host().RunFrames(10);  // enters at frame 1, then 9 updates of 1/8 s
  // The event at time 0 fires in the first update after entering, start + 2. The clip of 1 second
  // wraps 8 frames after entry, at start + 9, and the event fires again. The next turn would come
  // at start + 17, beyond the frames run.
  EXPECT_THAT(journal_, ElementsAre(At("OnTurn", start + 2) + " in Spin", At("OnTurn", start + 9) + " in Spin"));
  animator.SetBool("Rotate", false);
  Host().Step();
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ScaledAnimatorsFreezeAtTimeScaleZeroWhileManualAndUnscaledOnesMove) {
  Animator& scaled = NewAnimator();
  Animator& unscaled = NewAnimator();
  Animator& manual = NewAnimator();
  unscaled.SetUpdateMode(AnimatorUpdateMode::Unscaled);
  manual.SetUpdateMode(AnimatorUpdateMode::Manual);
  for (Animator* animator : {&scaled, &unscaled, &manual}) animator->Play("Merge");
  GetEngine().GetTime().SetTimeScale(0);
  // Two frames give the unscaled animator 2 × 0.125 = 0.25 and the scaled one nothing. The manual
  // one ends at exactly 0.375, so the frames did not move it and only Advance did.
  Host().RunFrames(2);
  manual.Advance(0.375f);
  EXPECT_EQ(scaled.StateTime(), 0.0f);
  EXPECT_EQ(unscaled.StateTime(), 0.25f);
  EXPECT_EQ(manual.StateTime(), 0.375f);
}

TEST_F(AnimatorTest, SpeedScalesTheClipAndDisabledAnimatorsHold) {
  Animator& fast = NewAnimator();
  Animator& disabled = NewAnimator();
  fast.SetSpeed(2);
  fast.Play("Merge");
  disabled.Play("Merge");
  disabled.SetEnabled(false);
  Host().Step();
  // One frame of 0.125 at double speed. The disabled animator has entered "Merge" too but stays at
  // its start.
  EXPECT_EQ(fast.StateTime(), 0.25f);
  EXPECT_EQ(disabled.StateTime(), 0.0f);
  EXPECT_THROW(fast.SetSpeed(-1), sys::ArgumentOutOfRangeException);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersAreReportedWithoutChangingTheState) {
  Animator& animator = NewAnimator();
  // Has to exist before the call whose console line it catches. An unknown state is only reported
  // there, while a layer out of range throws.
  ConsoleCapture console;
  animator.Play("Nope");
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_FALSE(console.Lines().empty());
  EXPECT_THROW(animator.CurrentState(1), sys::ArgumentOutOfRangeException);
}

TEST_F(AnimatorTest, ControllerLoadsFromAnAssetAndMalformedOnesAreRejectedWithTheirFault) {
  {
    // The temporary stream closes at the end of this statement, so the asset is complete on disk
    // before it is loaded.
    std::ofstream(folder_.Path() / "Finger.json") << kMergeController;
  }
  const Resources resources(folder_.Path());
  EXPECT_EQ(AnimatorController::Load(resources, "Finger").states.size(), 4u);
  // A missing asset and a malformed one throw different exceptions, so callers can tell them
  // apart.
  EXPECT_THROW(AnimatorController::Load(resources, "Missing"), sys::ArgumentException);

  // After the first two come a negative length, a state name used twice, a transition to a state
  // that does not exist and a transition with neither trigger nor bool.
  const char* malformed[] = {
      "not json",
      R"({"states": []})",                                                     // no "Idle"
      R"({"states": [{"name": "Idle", "length": -1}]})",
      R"({"states": [{"name": "Idle"}, {"name": "Idle"}]})",
      R"({"states": [{"name": "Idle"}], "transitions": [{"from": "Idle", "to": "Gone", "trigger": "T"}]})",
      R"({"states": [{"name": "Idle"}], "transitions": [{"from": "Idle", "to": "Idle"}]})",
  };
  for (const char* json : malformed) {
    SCOPED_TRACE(json);
    EXPECT_THROW(AnimatorController::Parse(json), sys::FormatException);
  }
}

}  // namespace
}  // namespace stavo::testing
