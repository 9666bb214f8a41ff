/*
 * Checks when, where and whether a callback given to ContinueWith runs, and how the task it
 * returns ends. Without a context the callback runs inline, either in ContinueWith or in the call
 * that ends the antecedent. With a context it is posted, and the tests then run, discard or refuse
 * the posted work by hand through ManualContext. The options are checked against the antecedent's
 * final state, and a callback that is not run leaves its task canceled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Base/tests/TaskTestSupport.h"

namespace {

using sys::Task;
using sys::TaskCompletionSource;
using sys::TaskContinuationOptions;
using sys::TaskStatus;
using sys::testing::Error;
using sys::testing::ManualContext;

TEST(TaskContinuation, OnAnEndedTaskRunsInlineBeforeContinueWithReturns) {
  const auto caller = std::this_thread::get_id();
  std::thread::id ranOn;
  // The antecedent has ended already, so the callback runs within this call and can write to ranOn
  // without any locking.
  const auto next = Task<>::FromResult(20).ContinueWith([&](const Task<int>& antecedent) {
    ranOn = std::this_thread::get_id();
    return antecedent.Result() + 1;
  });
  EXPECT_EQ(ranOn, caller);
  ASSERT_TRUE(next.IsCompleted());
  EXPECT_EQ(next.Result(), 21);
}

TEST(TaskContinuation, RunsOnTheThreadThatEndsTheAntecedentAsPartOfEndingIt) {
  TaskCompletionSource<> source;
  std::thread::id ranOn;
  const auto next = source.GetTask().ContinueWith([&](const Task<>&) { ranOn = std::this_thread::get_id(); });
  std::thread::id worker;
  bool endedWhenSetReturned = false;
  std::thread thread([&, source]() mutable {
    worker = std::this_thread::get_id();
    source.SetResult();
    // Read straight after SetResult on the same thread: the continuation is not merely started by
    // then but has ended.
    endedWhenSetReturned = next.IsCompleted();
  });
  thread.join();
  EXPECT_EQ(ranOn, worker);
  EXPECT_TRUE(endedWhenSetReturned);
}

TEST(TaskContinuation, AnOutcomeTravelsAWholeChainInsideTheEndingCall) {
  TaskCompletionSource<int> source;
  std::vector<std::string> order;
  const auto last = source.GetTask()
                        .ContinueWith([&](const Task<int>& t) {
                          order.push_back("first");
                          return t.Result() * 2;
                        })
                        .ContinueWith([&](const Task<int>& t) {
                          order.push_back("second");
                          return std::to_string(t.Result());
                        });
  // Registered on the source after the chain, so it runs last. Ending the first continuation runs
  // the second one inside the same call, before the source gets to its next callback.
  source.GetTask().ContinueWith([&](const Task<int>&) { order.push_back("sibling"); });
  source.SetResult(5);
  EXPECT_THAT(order, ::testing::ElementsAre("first", "second", "sibling"));
  // 5 is doubled to 10 by the first callback and turned into text by the second.
  EXPECT_EQ(last.Result(), "10");
}

TEST(TaskContinuation, SeesTheAntecedentWhateverItsEndAndFaultsWithItsOwnError) {
  // The antecedent's fault is not passed on by itself. The callback receives the faulted task,
  // reads the error and returns normally, so the new task succeeds.
  const auto observed = Task<>::FromException(Error("antecedent")).ContinueWith([](const Task<>& antecedent) {
    return sys::ExceptionMessage(antecedent.FirstException());
  });
  EXPECT_EQ(observed.Result(), "antecedent");
  // The explicit int is needed because a body that only throws would make the return type void,
  // and the task would then have no value to ask for.
  const auto failing = Task<>::CompletedTask().ContinueWith([](const Task<>&) -> int { throw sys::FormatException("own"); });
  EXPECT_TRUE(failing.IsFaulted());
  // Result raises the callback's own exception type, not an aggregate around it.
  EXPECT_THROW((void)failing.Result(), sys::FormatException);
}

TEST(TaskContinuation, ACallbackErrorNeverReachesTheThreadThatEndsTheAntecedent) {
  TaskCompletionSource<> source;
  const auto failing = source.GetTask().ContinueWith([](const Task<>&) { throw sys::FormatException("own"); });
  // The callback runs inside SetResult, so its error has to be caught and stored in the
  // continuation's task, or it would surface here.
  EXPECT_NO_THROW(source.SetResult());
  EXPECT_TRUE(failing.IsFaulted());
  failing.Exception();
}

TEST(TaskContinuation, OptionsChooseTheStatesThatRunItOthersEndCanceled) {
  struct Case {
    TaskContinuationOptions options;
    TaskStatus antecedent;
    bool runs;
  };
  // Each row pairs options and an antecedent state with whether the callback runs. None and
  // ExecuteSynchronously set no condition on the state.
  const std::vector<Case> cases = {
      {TaskContinuationOptions::None, TaskStatus::Faulted, true},
      {TaskContinuationOptions::ExecuteSynchronously, TaskStatus::Canceled, true},
      {TaskContinuationOptions::OnlyOnRanToCompletion, TaskStatus::RanToCompletion, true},
      {TaskContinuationOptions::OnlyOnRanToCompletion, TaskStatus::Faulted, false},
      {TaskContinuationOptions::OnlyOnRanToCompletion, TaskStatus::Canceled, false},
      {TaskContinuationOptions::OnlyOnFaulted, TaskStatus::Faulted, true},
      {TaskContinuationOptions::OnlyOnFaulted, TaskStatus::RanToCompletion, false},
      {TaskContinuationOptions::OnlyOnCanceled, TaskStatus::Canceled, true},
      {TaskContinuationOptions::NotOnCanceled, TaskStatus::Canceled, false},
      {TaskContinuationOptions::NotOnFaulted, TaskStatus::RanToCompletion, true},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message by the numeric values of its options and state.
    SCOPED_TRACE(::testing::Message() << static_cast<unsigned>(c.options) << "/" << static_cast<int>(c.antecedent));
    TaskCompletionSource<> source;
    bool ran = false;
    const auto next = source.GetTask().ContinueWith([&](const Task<>& t) {
      ran = true;
      t.Exception();
    }, c.options);
    if (c.antecedent == TaskStatus::RanToCompletion) source.SetResult();
    if (c.antecedent == TaskStatus::Canceled) source.SetCanceled();
    if (c.antecedent == TaskStatus::Faulted) source.SetException(Error("x"));
    EXPECT_EQ(ran, c.runs);
    // A callback that ran makes its task succeed even after a faulted antecedent; one ruled out by
    // the options leaves it canceled, not pending.
    EXPECT_EQ(next.Status(), c.runs ? TaskStatus::RanToCompletion : TaskStatus::Canceled);
    // Reads the error once more for the rows whose callback did not run and so never looked at it.
    source.GetTask().Exception();
  }
}

TEST(TaskContinuation, AcceptsAMoveOnlyCallback) {
  auto value = std::make_unique<int>(9);
  // Capturing a unique_ptr makes the lambda movable but not copyable, so storing it in a
  // std::function would not compile.
  const auto next = Task<>::CompletedTask().ContinueWith([value = std::move(value)](const Task<>&) { return *value; });
  EXPECT_EQ(next.Result(), 9);
}

// GoogleTest builds a new fixture for each test, so queued work or a refusal set in one test
// cannot reach another.
class TaskContinuationOnContext : public ::testing::Test {
 protected:
  std::shared_ptr<ManualContext> context_ = std::make_shared<ManualContext>();
};

TEST_F(TaskContinuationOnContext, IsPostedAndRunsOnlyWhenTheContextRunsIt) {
  int runs = 0;
  // Even for an ended antecedent the callback only goes into the queue; the value 4 + 1 = 5 exists
  // once RunPending has run it.
  const auto next = Task<>::FromResult(4).ContinueWith([&](const Task<int>& t) { return t.Result() + ++runs; }, context_);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(next.IsCompleted());
  EXPECT_EQ(context_->RunPending(), 1u);
  EXPECT_EQ(next.Result(), 5);
}

TEST_F(TaskContinuationOnContext, SkippedByItsOptionsEndsCanceledWithoutPosting) {
  const auto next = Task<>::CompletedTask().ContinueWith([](const Task<>&) {}, context_,
                                                          TaskContinuationOptions::OnlyOnFaulted);
  EXPECT_TRUE(next.IsCanceled());
  // The options are checked before posting, so a callback that will not run never reaches the
  // context.
  EXPECT_EQ(context_->PendingCount(), 0u);
}

TEST_F(TaskContinuationOnContext, ARefusedPostFaultsTheContinuation) {
  context_->Refuse();
  // The context's refusal does not escape from ContinueWith; it becomes the error of the returned
  // task.
  const auto next = Task<>::CompletedTask().ContinueWith([](const Task<>&) {}, context_);
  ASSERT_TRUE(next.IsFaulted());
  EXPECT_EQ(sys::ExceptionMessage(next.FirstException()), "refused");
}

TEST_F(TaskContinuationOnContext, WorkTheContextDiscardsLeavesTheContinuationCanceled) {
  bool ran = false;
  const auto next = Task<>::CompletedTask().ContinueWith([&](const Task<>&) { ran = true; }, context_);
  // Dropping the queued work has to end the task as well, or whoever waits for it would never
  // wake.
  context_->Discard();
  EXPECT_FALSE(ran);
  EXPECT_TRUE(next.IsCanceled());
}

TEST_F(TaskContinuationOnContext, ANullContextMeansSynchronously) {
  // The pointer type is spelled out so that the overload taking a context is the one called.
  const auto next = Task<>::FromResult(1).ContinueWith([](const Task<int>& t) { return t.Result(); },
                                                       std::shared_ptr<sys::SynchronizationContext>());
  EXPECT_TRUE(next.IsCompleted());
}

}  // namespace
