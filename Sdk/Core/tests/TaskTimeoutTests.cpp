/*
 * Races tasks against a time limit and checks which side wins, what the action is told and how the
 * returned task ends. The delay reports its end through a manual dispatcher, so a timeout takes
 * effect when the test drains that queue, while a task that ends in time is handled inside the
 * completing call. The callback form, the form that hands back the task, and the forms that yield
 * an optional value differ in how they show faults and timeouts, and the tests pin those
 * differences.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Base/Exception.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Tasks/QTaskExtensions.h"
#include "Sdk/Core/Threading/ManualThreadDispatcher.h"
#include "Sdk/Core/tests/TaskErrors.h"

namespace Qalvi::Core::Tasks {
namespace {

using sys::Task;
using sys::TaskCompletionSource;

// An hour does not pass during a test, so with this limit the task or a forced end wins the race.
const sys::TimeSpan kLong = sys::TimeSpan::FromSeconds(3600);
// Short enough to run out for real; the tests using it leave their task open until then.
const sys::TimeSpan kShort = sys::TimeSpan::FromMilliseconds(1);

using Core::testing::Error;

// The time is counted on a dispatcher that runs only when the test drains it.
class TaskTimeoutTest : public ::testing::Test {
 protected:
  // Waits until the timer has handed its end to the dispatcher, then runs it here.
  void LetTheTimeRunOut() {
    while (!dispatcher_->HasQueuedActions()) std::this_thread::yield();
    // The queued end runs on the test's own thread, so its effects are in place when this returns.
    dispatcher_->ProcessQueue();
  }

  // Created with false, the dispatcher has no owner thread: even calls from the test thread are
  // queued until ProcessQueue.
  std::shared_ptr<Threading::ManualThreadDispatcher> dispatcher_ =
      std::make_shared<Threading::ManualThreadDispatcher>(false);
  // Gets one entry per run of the action, true for a timeout, so its size also shows that the
  // action ran just once.
  std::vector<bool> calls_;
  std::function<void(const Task<>&, bool)> record_ = [this](const Task<>&, bool timedOut) { calls_.push_back(timedOut); };
};

TEST_F(TaskTimeoutTest, WithoutATimeoutTheActionRunsOnceTheTaskEndsAndTheResultEndsNormally) {
  // A default TimeSpan means no limit here. The task's fault does not reach the result, unlike the
  // case with a limit, where a fault in time faults the result.
  const auto result = QTaskExtensions::CallbackWithTimeout(Task<>::FromException(Error("failed")), record_,
                                                           sys::TimeSpan(), dispatcher_);
  EXPECT_THAT(calls_, ::testing::ElementsAre(false));
  EXPECT_TRUE(result.IsCompletedSuccessfully());
}

TEST_F(TaskTimeoutTest, ATaskEndingInTimeCancelsThePendingDelay) {
  TaskCompletionSource<int> source;
  std::vector<int> values;
  const auto result = QTaskExtensions::CallbackWithTimeout<int>(
      source.GetTask(),
      [&](const Task<int>& ended, bool timedOut) {
        values.push_back(ended.Result());
        calls_.push_back(timedOut);
      },
      kLong, dispatcher_);
  // The action runs inside this call, without the dispatcher being drained.
  source.SetResult(7);
  EXPECT_THAT(calls_, ::testing::ElementsAre(false));
  EXPECT_THAT(values, ::testing::ElementsAre(7));
  EXPECT_TRUE(result.IsCompletedSuccessfully());
  // The hour cannot have passed, so the queued entry comes from canceling the delay.
  EXPECT_TRUE(dispatcher_->HasQueuedActions()) << "the canceled delay reports to its dispatcher";
}

TEST_F(TaskTimeoutTest, ATaskFaultingInTimeFaultsTheResultWithItsError) {
  TaskCompletionSource<> source;
  const auto result = QTaskExtensions::CallbackWithTimeout(source.GetTask(), record_, kLong, dispatcher_);
  // The action is still called, with timedOut false, before the error shows on the result.
  source.SetException(Error("failed"));
  EXPECT_THAT(calls_, ::testing::ElementsAre(false));
  ASSERT_TRUE(result.IsFaulted());
  EXPECT_EQ(sys::ExceptionMessage(result.FirstException()), "failed");
}

TEST_F(TaskTimeoutTest, WhenTheTimeRunsOutTheActionRunsOnTheDispatcherAndTheResultIsCanceled) {
  TaskCompletionSource<> source;
  const auto result = QTaskExtensions::CallbackWithTimeout(source.GetTask(), record_, kShort, dispatcher_);
  LetTheTimeRunOut();
  EXPECT_THAT(calls_, ::testing::ElementsAre(true));
  EXPECT_TRUE(result.IsCanceled());
  // The task ends after the race is decided: the action is not called a second time and the result
  // stays canceled.
  source.SetResult();
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_TRUE(result.IsCanceled());
}

TEST_F(TaskTimeoutTest, ForcingTheTimeoutEndsTheRaceAtOnce) {
  TaskCompletionSource<> source;
  sys::CancellationTokenSource force;
  const auto result = QTaskExtensions::CallbackWithTimeout(source.GetTask(), record_, kLong, dispatcher_, force.Token());
  // The forced end counts as a timeout and does not go through the dispatcher: the action has run
  // before ProcessQueue is ever called.
  force.Cancel();
  EXPECT_THAT(calls_, ::testing::ElementsAre(true));
  EXPECT_TRUE(result.IsCanceled());
}

TEST_F(TaskTimeoutTest, AFailingActionFaultsTheResult) {
  // The task has already ended, so the action runs during the call. Its exception is stored in the
  // result instead of reaching the caller.
  const auto result = QTaskExtensions::CallbackWithTimeout(
      Task<>::CompletedTask(), [](const Task<>&, bool) { throw sys::InvalidOperationException("action failed"); },
      kLong, dispatcher_);
  ASSERT_TRUE(result.IsFaulted());
  EXPECT_EQ(sys::ExceptionMessage(result.FirstException()), "action failed");
}

TEST_F(TaskTimeoutTest, TimeoutHandsOnATaskThatFaultedInTime) {
  TaskCompletionSource<> source;
  const auto result = QTaskExtensions::Timeout(source.GetTask(), kLong, dispatcher_);
  source.SetException(Error("failed"));
  // The outer task succeeds because the inner one ended in time, however it ended. A caller must
  // look at the inner task to learn of the fault.
  ASSERT_TRUE(result.IsCompletedSuccessfully());
  EXPECT_TRUE(result.Result() == source.GetTask());
  EXPECT_TRUE(result.Result().IsFaulted());
}

TEST_F(TaskTimeoutTest, TimeoutIsCanceledWhenTheTimeRunsOut) {
  TaskCompletionSource<int> source;
  const auto result = QTaskExtensions::Timeout(source.GetTask(), kShort, dispatcher_);
  LetTheTimeRunOut();
  // There is no task to hand back after a timeout, so the outer task itself is canceled.
  EXPECT_TRUE(result.IsCanceled());
}

TEST_F(TaskTimeoutTest, WithTimeoutRefusesANegativeTimeoutWithoutCancelingAnything) {
  sys::CancellationTokenSource caller;
  // The bad limit is reported through a faulted task rather than thrown, and it is checked even
  // though the task has already ended.
  const auto result = QTaskExtensions::WithTimeout(Task<>::FromResult(std::make_shared<int>(1)),
                                                   sys::TimeSpan::FromSeconds(-1), caller, dispatcher_);
  ASSERT_TRUE(result.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(result.FirstException()), sys::ArgumentOutOfRangeException);
  EXPECT_EQ(sys::ExceptionMessage(result.FirstException()), "wrong timeout: -00:00:01 (Parameter 'timeout')");
  EXPECT_FALSE(caller.IsCancellationRequested());
}

TEST_F(TaskTimeoutTest, WithTimeoutGivesTheValueOfATaskEndingInTime) {
  // A null pointer that arrives in time counts as not set, the same answer a timeout gives. The
  // caller's source tells them apart, as it is canceled only by the timeout.
  struct Case {
    std::shared_ptr<int> value;
    bool set;
  };
  for (const Case& c : {Case{std::make_shared<int>(5), true}, Case{nullptr, false}}) {
    sys::CancellationTokenSource caller;
    TaskCompletionSource<std::shared_ptr<int>> source;
    const auto result = QTaskExtensions::WithTimeout(source.GetTask(), kLong, caller, dispatcher_);
    source.SetResult(c.value);
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_EQ(result.Result().IsSet(), c.set);
    EXPECT_EQ(result.Result().Value(), c.value);
    EXPECT_FALSE(caller.IsCancellationRequested());
  }
}

TEST_F(TaskTimeoutTest, WithTimeoutGivesNoneAndCancelsTheCallersSourceWhenTheTimeRunsOut) {
  sys::CancellationTokenSource caller;
  TaskCompletionSource<std::shared_ptr<int>> source;
  const auto result = QTaskExtensions::WithTimeout(source.GetTask(), kShort, caller, dispatcher_);
  LetTheTimeRunOut();
  // A timeout is a normal, empty result here, not a canceled task. Canceling the caller's source
  // is what lets the work behind the task be told to stop.
  ASSERT_TRUE(result.IsCompletedSuccessfully());
  EXPECT_FALSE(result.Result().IsSet());
  EXPECT_TRUE(caller.IsCancellationRequested());
}

TEST_F(TaskTimeoutTest, WithTimeoutStructHoldsValueTypes) {
  // Zero is a real value and must not be confused with an empty optional.
  EXPECT_EQ(QTaskExtensions::WithTimeoutStruct(Task<>::FromResult(0), sys::TimeSpan()).Result(), std::optional<int>(0));
  const auto faulted = QTaskExtensions::WithTimeoutStruct(Task<>::FromException<int>(Error("failed")), kLong, {}, dispatcher_);
  // A fault in time gives an empty optional, so the error cannot be read from this result.
  EXPECT_EQ(faulted.Result(), std::nullopt);
}

}  // namespace
}  // namespace Qalvi::Core::Tasks
