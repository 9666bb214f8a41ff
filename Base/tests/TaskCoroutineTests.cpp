/*
 * Checks coroutines that return Task: when they suspend, where they resume and how their end shows
 * in the task. A coroutine runs in its caller until it awaits a task that has not ended. It then
 * resumes inline on the thread that ends that task, or through the context that was current when
 * it suspended.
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

using sys::SynchronizationContextScope;
using sys::Task;
using sys::TaskCompletionSource;
using sys::testing::Error;
using sys::testing::ManualContext;

// The journal shows which side of the await has been reached. The input task is taken by value and
// so lives in the coroutine's frame, but the journal is a reference and must outlive the
// coroutine.
Task<int> AddOne(Task<int> input, std::vector<std::string>& journal) {
  journal.push_back("before");
  const int value = co_await input;
  journal.push_back("after");
  co_return value + 1;
}

Task<> Forward(Task<> input) { co_await input; }

TEST(TaskCoroutine, RunsAtOnceAndPassesAnEndedTaskWithoutSuspending) {
  std::vector<std::string> journal;
  const auto result = AddOne(Task<>::FromResult(1), journal);
  EXPECT_THAT(journal, ::testing::ElementsAre("before", "after"));
  ASSERT_TRUE(result.IsCompleted());
  EXPECT_EQ(result.Result(), 2);
}

TEST(TaskCoroutine, WithoutAContextResumesInlineOnTheThreadThatEndsTheTask) {
  TaskCompletionSource<int> source;
  std::vector<std::string> journal;
  const auto result = AddOne(source.GetTask(), journal);
  EXPECT_THAT(journal, ::testing::ElementsAre("before"));
  std::thread worker([source]() mutable { source.SetResult(41); });
  // Resumption happens inside SetResult on the worker, so after the join the journal is complete
  // and can be read here.
  worker.join();
  EXPECT_THAT(journal, ::testing::ElementsAre("before", "after"));
  EXPECT_EQ(result.Result(), 42);
}

class TaskCoroutineOnContext : public ::testing::Test {
 protected:
  std::shared_ptr<ManualContext> context_ = std::make_shared<ManualContext>();
};

TEST_F(TaskCoroutineOnContext, ResumesThroughTheContextCurrentWhenItSuspended) {
  TaskCompletionSource<int> source;
  std::vector<std::string> journal;
  Task<int> result;
  {
    // The context is current only within this block. The coroutine suspends inside it and so
    // remembers the context, though the block is long over when the worker sets the result.
    SynchronizationContextScope scope(context_);
    result = AddOne(source.GetTask(), journal);
  }
  std::thread worker([source]() mutable { source.SetResult(1); });
  worker.join();
  EXPECT_THAT(journal, ::testing::ElementsAre("before")) << "waits for the context";
  EXPECT_EQ(context_->RunPending(), 1u);
  EXPECT_THAT(journal, ::testing::ElementsAre("before", "after"));
  EXPECT_EQ(result.Result(), 2);
}

TEST_F(TaskCoroutineOnContext, AResumptionTheContextDiscardsCancelsTheCoroutineAndFreesIt) {
  auto alive = std::make_shared<int>(0);
  std::weak_ptr<int> watch = alive;
  TaskCompletionSource<> source;
  Task<> result;
  {
    SynchronizationContextScope scope(context_);
    // The lambda captures nothing, because the closure is a temporary that is gone while the
    // coroutine is suspended. Parameters are kept in the frame, which here holds the only strong
    // reference to the integer.
    result = [](Task<> input, std::shared_ptr<int> held) -> Task<> {
      co_await input;
      ++*held;
    }(source.GetTask(), std::move(alive));
  }
  source.SetResult();
  context_->Discard();
  EXPECT_TRUE(result.IsCanceled());
  EXPECT_TRUE(watch.expired()) << "the coroutine's frame is gone";
}

TEST_F(TaskCoroutineOnContext, ARefusedResumptionRaisesAtTheAwait) {
  TaskCompletionSource<> source;
  Task<> result;
  {
    SynchronizationContextScope scope(context_);
    result = Forward(source.GetTask());
  }
  // The refusal starts after the coroutine has suspended, so it hits the resumption: the error is
  // raised at the co_await and, uncaught there, faults the task.
  context_->Refuse();
  source.SetResult();
  ASSERT_TRUE(result.IsFaulted());
  EXPECT_EQ(sys::ExceptionMessage(result.FirstException()), "refused");
}

TEST(TaskCoroutine, AnEscapingErrorFaultsTheTaskAndACancellationCancelsIt) {
  TaskCompletionSource<> faulting;
  const auto faulted = Forward(faulting.GetTask());
  faulting.SetException(Error("inner"));
  ASSERT_TRUE(faulted.IsFaulted());
  EXPECT_EQ(sys::ExceptionMessage(faulted.FirstException()), "inner");

  EXPECT_TRUE(Forward(Task<>::FromCanceled()).IsCanceled());
  const auto thrown = []() -> Task<int> {
    throw sys::OperationCanceledException();
    // Never reached, but its presence makes the lambda a coroutine. Without it the exception would
    // leave the call directly instead of ending up in a task.
    co_return 0;
  }();
  EXPECT_TRUE(thrown.IsCanceled());
}

TEST(TaskCoroutine, AwaitsChainAcrossCoroutines) {
  TaskCompletionSource<int> source;
  std::vector<std::string> journal;
  const auto outer = [](Task<int> inner) -> Task<std::string> { co_return std::to_string(co_await inner); }(
      AddOne(source.GetTask(), journal));
  // Setting 6 resumes AddOne, and its result of 7 resumes the outer coroutine, all before this
  // call returns.
  source.SetResult(6);
  EXPECT_EQ(outer.Result(), "7");
}

}  // namespace
