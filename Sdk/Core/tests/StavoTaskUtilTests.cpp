/*
 * Runs StavoTaskUtil inside a test engine whose frames are stepped by hand, in both directions: a
 * coroutine seen as a task, and a task waited on by a coroutine. A routine's first step runs
 * inside the starting call and later ones in a frame or a pump, which is what the step counts rest
 * on. The runner and its places are static state, so the fixture cleans them up after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Base/TypeRegistry.h"
#include "Engine/Scene/HideFlags.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Core/Tasks/Stavo/StavoTaskRunnerComponent.h"
#include "Sdk/Core/Tasks/Stavo/StavoTaskUtil.h"
#include "Sdk/Core/Time/TimeUtil.h"
#include "Sdk/Core/tests/PreconditionFailures.h"

namespace Qalvi::Core::Tasks {
namespace {

using ::testing::HasSubstr;

// Steps are counted from 1 and before the failure check, so a failing step is counted too and the
// default failAtStep of 0 never matches. Steps(0, ...) ends in its first step; Steps(5, ..., 3)
// yields twice and throws in the third.
StavoCoroutine Steps(int yields, int* stepsRun, int failAtStep = 0) {
  for (int step = 1;; ++step) {
    ++*stepsRun;
    if (step == failAtStep) throw sys::InvalidOperationException("step failed");
    if (step > yields) co_return;
    co_yield nullptr;
  }
}

StavoCoroutine Forever() {
  for (;;) co_yield nullptr;
}

class StavoTaskUtilTest : public stavo::testing::EngineTest {
 protected:
  // Runs before the EngineTest base is destroyed, so the runner goes while the engine still
  // exists.
  ~StavoTaskUtilTest() override { StavoTaskUtil::Cleanup(); }
  int steps_ = 0;
};

TEST_F(StavoTaskUtilTest, TheRunnerIsAHiddenPersistentObject) {
  auto& runner = dynamic_cast<StavoTaskRunnerComponent&>(StavoTaskUtil::Runner());
  EXPECT_EQ(runner.GetSceneObject().Name(), "Stavo Task Runner");
  EXPECT_EQ(runner.GetSceneObject().GetHideFlags(), stavo::HideFlags::HideAndDontSave);
  EXPECT_TRUE(runner.GetSceneObject().IsPersistent());
  EXPECT_EQ(&StavoTaskUtil::Runner(), &runner);
}

TEST_F(StavoTaskUtilTest, ARoutineEndingAtItsFirstStepEndsTheTaskInTheCall) {
  const auto task = StavoTaskUtil::RunStavoCoroutine(Steps(0, &steps_));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_TRUE(task.As<bool>().Result());
}

TEST_F(StavoTaskUtilTest, ARoutineFailingAtItsThirdStepFaultsTheTaskAfterTwoYields) {
  const auto task = StavoTaskUtil::RunStavoCoroutine(Steps(5, &steps_, 3));
  // Step 1 ran in the call above; this frame runs step 2 and the next one runs step 3, which
  // throws.
  Host().Step();
  EXPECT_FALSE(task.IsCompleted());
  Host().Step();
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_EQ(sys::ExceptionMessage(task.FirstException()), "step failed");
  Host().RunFrames(2);
  EXPECT_EQ(steps_, 3) << "not stepped again";
}

TEST_F(StavoTaskUtilTest, TheRoutinesWaitsAreTheEnginesWaits) {
  Host().SetFrameDelta(0.25);
  const auto task = StavoTaskUtil::RunStavoCoroutine([]() -> StavoCoroutine { co_yield stavo::WaitForSeconds{1}; }());
  // Three frames of 0.25 s make 0.75 s; the fourth reaches the 1 s that the routine waits for.
  Host().RunFrames(3);
  EXPECT_FALSE(task.IsCompleted());
  Host().Step();
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(StavoTaskUtilTest, ACanceledTokenCancelsAtOnceAndTheRoutineIsNotAdvancedAgain) {
  sys::CancellationTokenSource source;
  const auto task = StavoTaskUtil::RunStavoCoroutine(Steps(10, &steps_), source.Token());
  Host().Step();
  source.Cancel();
  EXPECT_TRUE(task.IsCanceled());
  Host().RunFrames(3);
  EXPECT_EQ(steps_, 2);
}

TEST_F(StavoTaskUtilTest, AnAlreadyCanceledTokenCancelsDuringTheCall) {
  sys::CancellationTokenSource source;
  source.Cancel();
  const auto task = StavoTaskUtil::RunStavoCoroutine(Steps(10, &steps_), source.Token());
  EXPECT_TRUE(task.IsCanceled());
  // Unlike a cancellation during the run, not even the first step is taken.
  EXPECT_EQ(steps_, 0);
}

TEST_F(StavoTaskUtilTest, BeyondTheLimitANewRoutineIsRefused) {
  std::vector<sys::Task<>> running;
  for (int i = 0; i < StavoTaskUtil::MaxStavoCoroutines; ++i) running.push_back(StavoTaskUtil::RunStavoCoroutine(Forever()));
  Core::testing::PreconditionFailures failures;
  const auto refused = StavoTaskUtil::RunStavoCoroutine(Forever());
  ASSERT_TRUE(refused.IsFaulted());
  EXPECT_EQ(sys::ExceptionMessage(refused.FirstException()), "Too many Stavo coroutines are created.");
  // An ended task gives a handle that is not running even when accepted, so the refusal itself is
  // proved by the second failure text below.
  EXPECT_FALSE(StavoTaskUtil::ToStavoCoroutine(sys::Task<>::CompletedTask()).IsRunning());
  ASSERT_EQ(failures.Texts().size(), 2u);
  EXPECT_THAT(failures.Texts()[0], HasSubstr("Too many Stavo coroutines are created 256"));
  EXPECT_FALSE(running.front().IsCompleted());
}

TEST_F(StavoTaskUtilTest, RoutinesStoppedByCleanupAreCanceledAndFreeTheirPlaces) {
  const auto task = StavoTaskUtil::RunStavoCoroutine(Forever());
  StavoTaskUtil::Cleanup();
  EXPECT_TRUE(task.IsCanceled());
  std::vector<sys::Task<>> running;
  for (int i = 0; i < StavoTaskUtil::MaxStavoCoroutines; ++i) running.push_back(StavoTaskUtil::RunStavoCoroutine(Forever()));
  // A refused routine would have a faulted and so completed task; the last one still running shows
  // that the stopped routine's place was freed.
  EXPECT_FALSE(running.back().IsCompleted());
}

TEST_F(StavoTaskUtilTest, WaitingForAnEndedTaskEndsAtTheFirstStep) {
  const auto handle = StavoTaskUtil::ToStavoCoroutine(sys::Task<>::CompletedTask());
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(StavoTaskUtilTest, WaitingEndsWithTheTask) {
  sys::TaskCompletionSource<> source;
  const auto handle = StavoTaskUtil::ToStavoCoroutine(source.GetTask());
  Host().RunFrames(3);
  EXPECT_TRUE(handle.IsRunning());
  source.SetResult();
  Host().Step();
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(StavoTaskUtilTest, WaitingEndsInTheFirstFrameLaterThanTheTimeout) {
  const sys::DateTime start(2024, 1, 1, 0, 0, 0, 0, sys::DateTimeKind::Utc);
  Util::TimeUtil::OverrideDateTimeUtc(start);
  sys::TaskCompletionSource<> never;
  const auto handle = StavoTaskUtil::ToStavoCoroutine(never.GetTask(), sys::TimeSpan::FromSeconds(1));
  Util::TimeUtil::OverrideDateTimeUtc(start + sys::TimeSpan::FromSeconds(1));
  // Exactly 1 s has passed, which does not count as later; 1.01 s does.
  Host().Step();
  EXPECT_TRUE(handle.IsRunning()) << "not later than the timeout yet";
  Util::TimeUtil::OverrideDateTimeUtc(start + sys::TimeSpan::FromSeconds(1.01));
  Host().Step();
  EXPECT_FALSE(handle.IsRunning());
  // The override outlives the test, so it is removed here. The checks above are EXPECTs, which let
  // the test reach this line even when they fail.
  Util::TimeUtil::OverrideDateTimeUtc(std::nullopt);
}

TEST_F(StavoTaskUtilTest, PumpingAdvancesEveryRegisteredRoutineByOneStep) {
  StavoTaskUtil::RunStavoCoroutine(Steps(10, &steps_));
  StavoTaskUtil::PumpStavoCoroutines();
  // The call itself ran step 1 and the pump ran step 2; no engine frame is involved.
  EXPECT_EQ(steps_, 2);
}

TEST_F(StavoTaskUtilTest, CleanupIsRegisteredUnderTheClassName) {
  const auto cleanup = sys::TypeRegistry::Process().FindStaticOperation<void()>("Qalvi.Core.Tasks.StavoTaskUtil", "Cleanup");
  ASSERT_TRUE(cleanup);
  auto& runner = dynamic_cast<StavoTaskRunnerComponent&>(StavoTaskUtil::Runner());
  const stavo::Ref<stavo::SceneObject> object(runner.GetSceneObject());
  // Called through the looked-up operation, so a changed class or method name shows up in this
  // test. The Ref turns false once the runner's object is destroyed.
  cleanup();
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Qalvi::Core::Tasks
