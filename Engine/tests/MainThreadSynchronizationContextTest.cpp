// The main thread's synchronisation context: installed while an engine exists, work from any thread
// running in a later frame's drain, and what happens to work once the engine has ended.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/MainThreadSynchronizationContext.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo::testing {
namespace {

class MainThreadContextTest : public EngineTest {};

// Tells on which thread a coroutine goes on after its await. It runs up to the await on the
// caller's thread; the task is taken by value so that it lives in the coroutine's frame while
// suspended.
sys::Task<std::string> OnMainThreadAfter(sys::Task<> input) {
  co_await input;
  co_return MainThread::IsCurrent() ? "main" : "other";
}

TEST_F(MainThreadContextTest, IsTheMainThreadsCurrentContextOnlyWhileAnEngineExists) {
  const auto context = sys::SynchronizationContext::Current();
  ASSERT_NE(std::dynamic_pointer_cast<MainThreadSynchronizationContext>(context), nullptr);
  // Starts out non-null so that the null seen below must have been written by the worker.
  std::shared_ptr<sys::SynchronizationContext> onWorker = context;
  std::thread worker([&] { onWorker = sys::SynchronizationContext::Current(); });
  worker.join();
  EXPECT_EQ(onWorker, nullptr);
  // Ends the engine while the test still holds the context, which can therefore still be called
  // and must refuse new work.
  host_.reset();
  EXPECT_EQ(sys::SynchronizationContext::Current(), nullptr);
  EXPECT_THROW(context->Post([] {}), sys::InvalidOperationException);
}

TEST_F(MainThreadContextTest, WorkPostedFromAnyThreadRunsOnTheMainThreadInTheNextFrame) {
  const auto context = sys::SynchronizationContext::Current();
  std::vector<std::string> ran;
  std::thread worker([&] { context->Post([&] { ran.push_back(MainThread::IsCurrent() ? "main" : "other"); }); });
  // After the join the work is certainly queued, so an empty list proves that posting did not run
  // it on the worker.
  worker.join();
  EXPECT_TRUE(ran.empty());
  Host().Step();
  EXPECT_THAT(ran, ::testing::ElementsAre("main"));
}

TEST_F(MainThreadContextTest, SendFromAWorkerWaitsForTheFrameAndSendOnTheMainThreadRunsInline) {
  const auto context = sys::SynchronizationContext::Current();
  bool inline_ = false;
  // The main thread is the one that drains the queue; if Send queued the work and waited here, it
  // would wait for itself.
  context->Send([&] { inline_ = true; });
  EXPECT_TRUE(inline_);

  std::atomic<bool> sent = false;
  std::string failure;
  std::thread worker([&] {
    context->Send([] {});
    try {
      context->Send([] { throw sys::FormatException("sent"); });
    } catch (const sys::FormatException& error) {
      failure = error.Message();
    }
    sent = true;
  });
  // Frames must run before the join: the worker is blocked in Send until a frame drains its work,
  // so joining first would deadlock.
  ASSERT_TRUE(Host().RunUntil([&] { return sent.load(); }, 1'000'000));
  worker.join();
  EXPECT_EQ(failure, "sent");
}

TEST_F(MainThreadContextTest, AnAwaitOnTheMainThreadResumesThereInALaterFrame) {
  sys::TaskCompletionSource<> source;
  const auto result = OnMainThreadAfter(source.GetTask());
  std::thread worker([source]() mutable { source.SetResult(); });
  worker.join();
  // The result was set on the worker, but the rest of the coroutine is queued for the main thread
  // and needs a frame.
  EXPECT_FALSE(result.IsCompleted());
  Host().Step();
  ASSERT_TRUE(result.IsCompleted());
  EXPECT_EQ(result.Result(), "main");
}

TEST_F(MainThreadContextTest, AContinuationStillQueuedWhenTheEngineEndsIsCanceled) {
  // Even though the first task is already complete, its continuation is queued on the context and
  // not run inline.
  const auto next = sys::Task<>::CompletedTask().ContinueWith([](const sys::Task<>&) {}, sys::SynchronizationContext::Current());
  EXPECT_FALSE(next.IsCompleted());
  host_.reset();
  // Canceling completes the task, so code waiting for it is not left hanging.
  EXPECT_TRUE(next.IsCanceled());
}

}  // namespace
}  // namespace stavo::testing
