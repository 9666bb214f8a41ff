// Tweens stepped frame by frame on a headless host: eases, time bases, delays, completion order,
// cancelling, destroyed targets and waiting from a routine.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Host/Engine.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Tweens/Tweens.h"

namespace stavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// Exact in binary, so frame counts are exact too.
constexpr double kFrame = 0.125;

// A stand-alone colour type for the tween templates, which here work on r, g, b and a; it starts
// as opaque white.
struct TestColor {
  float r = 1, g = 1, b = 1, a = 1;
};

// Gives a tween a component as its target, so that cancelling by object can be checked against its
// components too.
class Painted : public Component {
 public:
  TestColor color;
};

class TweenTest : public EngineTest {
 protected:
  // With 0.125 s per frame a 0.5 s tween takes four frames and a 0.25 s tween two, which the frame
  // counts below rely on.
  TweenTest() { Host().SetFrameDelta(kFrame); }

  // The plain reference is good only while the object lives; a test that destroys its object holds
  // a Ref instead.
  SceneObject& NewObject(std::string name) { return *GetEngine().CreateObject(std::move(name)).Get(); }
};

struct EaseCase {
  Ease ease;
  float atQuarter;
  float atHalf;
};

TEST(EaseTest, CurvesFollowTheStandardFormulasAndEndExactly) {
  // Worked values at a quarter: InQuad is 0.25² = 0.0625, OutCubic is 1 - 0.75³ = 0.578125 and
  // InOutQuart is 8 × 0.25⁴ = 0.03125.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.5f},          {Ease::InQuad, 0.0625f, 0.25f},     {Ease::OutQuad, 0.4375f, 0.75f},
      {Ease::InOutQuad, 0.125f, 0.5f},      {Ease::InCubic, 0.015625f, 0.125f}, {Ease::OutCubic, 0.578125f, 0.875f},
      {Ease::InOutCubic, 0.0625f, 0.5f},    {Ease::InQuart, 0.00390625f, 0.0625f},
      {Ease::OutQuart, 0.68359375f, 0.9375f}, {Ease::InOutQuart, 0.03125f, 0.5f},
      {Ease::InSine, 0.0761205f, 0.2928932f}, {Ease::OutSine, 0.3826834f, 0.7071068f},
      {Ease::InOutSine, 0.1464466f, 0.5f},
  };
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // Both ends are compared exactly, the points between with a tolerance, because a tween must
    // start and finish on its precise values.
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-5f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
  }
}

TEST_F(TweenTest, ValueTweenStepsEveryFrameAndEndsOnTheTargetValue) {
  std::vector<float> steps;
  bool completed = false;
  const TweenHandle tween = Tweens::Value(0, 1, 0.5f, [&](float v) { steps.push_back(v); });
  tween->OnComplete([&] { completed = true; });
  // Three frames reach 0.75, one step short of the end.
  Host().RunFrames(3);
  EXPECT_FALSE(completed);
  // The fourth frame completes the tween; the fifth shows that the setter is not called again,
  // since the list below holds just four values.
  Host().RunFrames(2);
  EXPECT_THAT(steps, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
  EXPECT_TRUE(completed);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_EQ(GetEngine().GetTweens().RunningCount(), 0u);
}

TEST_F(TweenTest, TransformTweensStartWhereTheTargetIsAndWriteTheExactEnd) {
  SceneObject& object = NewObject("piece");
  object.GetTransform().SetPosition({1, 2, 3});
  // Runs four frames, while the scale and the rotation end after two and must then keep their end
  // values.
  Tweens::Move(object, {0.3f, -7.1f, 0}, 0.5f)->SetEase(Ease::InQuad);
  Tweens::Scale(object, {0.7f, 0.7f, 0.7f}, 0.25f)->SetEase(Ease::OutSine);
  Tweens::LocalRotateZ(object, 270, 0.25f)->SetEase(Ease::InOutQuad);
  Host().Step();
  // After one of four frames the progress is 0.25, which InQuad turns into 0.0625 of the way from
  // 2 to -7.1.
  EXPECT_NEAR(object.GetTransform().Position().y, 2 + (-7.1f - 2) * 0.0625f, 1e-5f);
  Host().RunFrames(4);
  // Compared without tolerance: start + (end - start) × 1 can miss 0.3f or -7.1f by rounding, so
  // the last step has to write the target itself.
  EXPECT_EQ(object.GetTransform().Position(), (Vector3{0.3f, -7.1f, 0}));
  EXPECT_EQ(object.GetTransform().LocalScale(), (Vector3{0.7f, 0.7f, 0.7f}));
  EXPECT_EQ(object.GetTransform().LocalEulerAngles().z, 270.0f);
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
  float scaled = 0, unscaled = 0;
  Tweens::Value(0, 1, 0.5f, [&](float v) { scaled = v; });
  Tweens::Value(0, 1, 0.5f, [&](float v) { unscaled = v; })->SetTimeBase(TweenTimeBase::Unscaled);
  // Set before the first frame, so the scaled tween gets no time at all while the unscaled one
  // plays its full 0.5 s.
  GetEngine().GetTime().SetTimeScale(0);
  Host().RunFrames(4);
  EXPECT_EQ(unscaled, 1.0f);
  EXPECT_EQ(scaled, 0.0f);
  GetEngine().GetTime().SetTimeScale(1);
  // The scaled tween still has its whole duration ahead and needs four frames once time runs
  // again.
  Host().RunFrames(4);
  EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartAfterTheDelay) {
  SceneObject& object = NewObject("text");
  // The delay fills frames one and two, the movement frames three and four.
  Tweens::LocalMoveY(object, 4, 0.25f)->SetDelay(0.25f);
  Host().Step();
  object.GetTransform().SetLocalPosition({5, 2, 0});  // moved while the tween waits
  Host().RunFrames(2);
  // Frame three is halfway from the new y of 2 to 4, so y is 3; x stays at 5 because this tween
  // writes y alone.
  EXPECT_EQ(object.GetTransform().LocalPosition(), (Vector3{5, 3, 0}));
  Host().Step();
  EXPECT_EQ(object.GetTransform().LocalPosition(), (Vector3{5, 4, 0}));
}

TEST_F(TweenTest, CompletionsRunInStartOrderAndTweensTheyStartBeginNextFrame) {
  std::vector<std::string> order;
  // Lies outside the tween's range of 0 to 1, so it shows whether the setter has run.
  float chained = -1;
  Tweens::Value(0, 1, 0.25f, [](float) {})->OnComplete([&] {
    order.push_back("first");
    Tweens::Value(0, 1, 0.25f, [&](float v) { chained = v; });
  });
  Tweens::Value(0, 1, 0.25f, [](float) {})->OnComplete([&] { order.push_back("second"); });
  // Both tweens end in the second frame, so their order comes from the order in which they were
  // started.
  Host().RunFrames(2);
  EXPECT_THAT(order, ElementsAre("first", "second"));
  // A tween started from a completion is not stepped in that same frame; its first step, halfway,
  // comes in the next one.
  EXPECT_EQ(chained, -1.0f);
  Host().Step();
  EXPECT_EQ(chained, 0.5f);
}

TEST_F(TweenTest, CancelStopsEveryTweenOnTheObjectAndItsComponentsOnly) {
  SceneObject& object = NewObject("layer");
  SceneObject& other = NewObject("other");
  Painted& painted = *object.AddComponent<Painted>().Get();
  bool completed = false;
  // Three tweens of equal length: on the object, on its component and on another object. Only the
  // last may survive the cancel.
  const TweenHandle move = Tweens::LocalMove(object, {8, 0, 0}, 0.5f);
  move->OnComplete([&] { completed = true; });
  const TweenHandle fade = Tweens::Alpha<TestColor>(
      painted, [&] { return painted.color; }, [&](TestColor c) { painted.color = c; }, 0, 0.5f);
  const TweenHandle untouched = Tweens::LocalMove(other, {8, 0, 0}, 0.5f);
  Host().Step();
  Tweens::Cancel(object);
  // Taken after the cancel, a quarter of the way in, so any later step would show as a difference.
  const Vector3 heldAt = object.GetTransform().LocalPosition();
  const float alphaHeld = painted.color.a;
  // Enough frames for each of the tweens to finish if it were still running.
  Host().RunFrames(4);
  EXPECT_EQ(object.GetTransform().LocalPosition(), heldAt);
  EXPECT_EQ(painted.color.a, alphaHeld);
  EXPECT_TRUE(move->IsCancelled());
  EXPECT_TRUE(fade->IsCancelled());
  // Cancelling does not count as completing, so the callback stays silent.
  EXPECT_FALSE(completed);
  EXPECT_TRUE(untouched->IsComplete());
}

TEST_F(TweenTest, ColourTweenChangesEveryChannelAndAlphaTweenKeepsTheOthers) {
  SceneObject& object = NewObject("sprite");
  Painted& painted = *object.AddComponent<Painted>().Get();
  // Both lambdas refer to the component itself, so each tween reads the colour as it is when the
  // tween starts.
  auto get = [&] { return painted.color; };
  auto set = [&](TestColor c) { painted.color = c; };
  Tweens::Color<TestColor>(painted, get, set, {0, 0.5f, 0.25f, 0.5f}, 0.25f);
  Host().Step();
  // Halfway from white: red 1 to 0 gives 0.5, green 1 to 0.5 gives 0.75, blue 1 to 0.25 gives
  // 0.625 and alpha 1 to 0.5 gives 0.75.
  EXPECT_THAT((std::vector<float>{painted.color.r, painted.color.g, painted.color.b, painted.color.a}),
              ElementsAre(FloatEq(0.5f), FloatEq(0.75f), FloatEq(0.625f), FloatEq(0.75f)));
  // Ends the colour tween, so the alpha tween that follows is the only writer.
  Host().Step();
  Tweens::Alpha<TestColor>(painted, get, set, 1, 0.25f);
  Host().RunFrames(2);
  // Alpha has gone from 0.5 to 1 while the other channels kept the values the colour tween left.
  EXPECT_THAT((std::vector<float>{painted.color.r, painted.color.g, painted.color.b, painted.color.a}),
              ElementsAre(0.0f, 0.5f, 0.25f, 1.0f));
}

TEST_F(TweenTest, TweenOnADestroyedTargetStopsSilently) {
  // Held as a Ref so that the test can ask afterwards whether the object is still alive.
  Ref<SceneObject> object = GetEngine().CreateObject("effect");
  bool completed = false;
  const TweenHandle tween = Tweens::Move(*object.Get(), {1, 1, 1}, 0.5f);
  tween->OnComplete([&] { completed = true; });
  Host().Step();
  GetEngine().Destroy(*object.Get());
  // One frame more than the whole tween takes, so a tween that went on would have completed.
  Host().RunFrames(5);
  EXPECT_FALSE(object.IsAlive());
  EXPECT_TRUE(tween->IsCancelled());
  EXPECT_FALSE(completed);
}

// Routines are started on a component; this one has no other job.
class TweenAwaiter : public Component {};

// The handle is copied into the routine, but the journal is a reference and must outlive it.
Routine AwaitTween(TweenHandle tween, std::vector<std::string>& journal) {
  co_yield Tweens::WaitUntilComplete(tween);
  journal.push_back("resumed @" + std::to_string(Engine::Current().GetTime().frameCount()));
}

TEST_F(TweenTest, WaitUntilCompleteResumesAfterTheTweenAndReplacesItsCompletion) {
  std::vector<std::string> journal;
  const TweenHandle tween = Tweens::Value(0, 1, 0.25f, [](float) {});
  // The wait takes over the tween's completion callback, so this entry must not appear in the
  // journal.
  tween->OnComplete([&] { journal.push_back("replaced completion ran"); });
  TweenAwaiter& awaiter = *NewObject("awaiter").AddComponent<TweenAwaiter>().Get();
  awaiter.StartRoutine(AwaitTween(tween, journal));
  // Read before any frame runs, so the expected frame number does not depend on how many the
  // fixture has used.
  const int start = GetEngine().GetTime().frameCount();
  Host().RunFrames(4);
  // Completes in the tween phase of frame 2; the routine phase of frame 3 resumes it.
  EXPECT_THAT(journal, ElementsAre("resumed @" + std::to_string(start + 3)));
}

TEST_F(TweenTest, WaitUntilCompleteEndsWhenTheTweenIsCancelled) {
  std::vector<std::string> journal;
  SceneObject& object = NewObject("awaiter");
  // Ten seconds are far more than the three frames run here, so only the cancel can end the wait.
  const TweenHandle tween = Tweens::LocalMove(object, {1, 0, 0}, 10);
  object.AddComponent<TweenAwaiter>().Get()->StartRoutine(AwaitTween(tween, journal));
  Host().Step();
  Tweens::Cancel(object);
  Host().RunFrames(2);
  // Exactly one entry: the routine went on after the cancel, and did so once.
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenTest, NegativeOrNonFiniteDurationsAreRejected) {
  EXPECT_THROW(Tweens::Value(0, 1, -1, [](float) {}), sys::ArgumentOutOfRangeException);
  // The duration is valid here, so the exception comes from SetDelay.
  EXPECT_THROW(Tweens::Value(0, 1, 0.5f, [](float) {})->SetDelay(std::numeric_limits<float>::infinity()),
               sys::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace stavo::testing
