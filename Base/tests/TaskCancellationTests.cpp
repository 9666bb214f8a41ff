/*
 * Checks how a CancellationTokenSource and its tokens run registered callbacks. A callback waits
 * until Cancel runs it, or runs inside Register if cancellation was already requested; until then
 * its registration can withdraw it. The tests look at order, thread, repeated cancels, throwing
 * callbacks and registration racing with Cancel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Base/Tasks/CancellationToken.h"
#include "Base/Tasks/TaskExceptions.h"

namespace {

using sys::CancellationToken;
using sys::CancellationTokenSource;

TEST(TaskCancellation, CallbacksRegisteredBeforeRunOnTheCancelingThreadNewestFirst) {
  CancellationTokenSource source;
  const auto token = source.Token();
  std::vector<std::string> calls;
  std::thread::id ranOn;
  // The returned registration is dropped here, and the callback still runs later: letting go of a
  // registration does not withdraw it.
  token.Register([&] { calls.push_back("older"); });
  token.Register([&] {
    calls.push_back("newer");
    ranOn = std::this_thread::get_id();
  });
  EXPECT_TRUE(calls.empty());
  std::thread::id canceler;
  // The thread cancels through its own copy of the source, yet the token taken from the original
  // sees it, since copies share one state.
  std::thread thread([&, source]() mutable {
    canceler = std::this_thread::get_id();
    source.Cancel();
  });
  // The join must come before the reads below, as the vector and the thread ids are plain
  // variables written by the other thread.
  thread.join();
  EXPECT_THAT(calls, ::testing::ElementsAre("newer", "older"));
  EXPECT_EQ(ranOn, canceler);
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(TaskCancellation, ACallbackRegisteredAfterCancelRunsAtOnce) {
  CancellationTokenSource source;
  source.Cancel();
  int calls = 0;
  source.Token().Register([&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST(TaskCancellation, CancelRunsCallbacksOnceAndUnregisteredOnesNever) {
  CancellationTokenSource source;
  int kept = 0;
  int removed = 0;
  source.Token().Register([&] { ++kept; });
  auto registration = source.Token().Register([&] { ++removed; });
  EXPECT_TRUE(registration.Unregister());
  // Nothing is left to withdraw the second time, so the result is false.
  EXPECT_FALSE(registration.Unregister());
  source.Cancel();
  source.Cancel();
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(removed, 0);
}

TEST(TaskCancellation, EveryCallbackRunsAndTheirErrorsArriveTogether) {
  CancellationTokenSource source;
  int calls = 0;
  source.Token().Register([&] {
    ++calls;
    throw sys::FormatException("a");
  });
  source.Token().Register([&] {
    ++calls;
    throw sys::FormatException("b");
  });
  try {
    // Cancel throws only after both callbacks have run; the first error does not keep the other
    // from its turn.
    source.Cancel();
    FAIL() << "no exception";
  } catch (const sys::AggregateException& errors) {
    EXPECT_EQ(errors.InnerExceptions().size(), 2u);
  }
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(TaskCancellation, TheNoneTokenIsNeverCanceled) {
  const CancellationToken none;
  EXPECT_FALSE(none.CanBeCanceled());
  EXPECT_FALSE(none.IsCancellationRequested());
  bool ran = false;
  // A token without a source drops the callback, and the registration it returns has nothing to
  // withdraw.
  auto registration = none.Register([&] { ran = true; });
  EXPECT_FALSE(registration.Unregister());
  EXPECT_FALSE(ran);
  EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
  EXPECT_TRUE(CancellationToken::None() == none);
}

TEST(TaskCancellation, ThrowIfCancellationRequestedRaisesOnceCanceled) {
  CancellationTokenSource source;
  const auto token = source.Token();
  EXPECT_TRUE(token.CanBeCanceled());
  EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
  source.Cancel();
  EXPECT_THROW(token.ThrowIfCancellationRequested(), sys::OperationCanceledException);
}

TEST(TaskCancellation, RegisteringAndCancelingFromManyThreadsRunsEachCallbackOnce) {
  CancellationTokenSource source;
  std::atomic<int> calls = 0;
  std::vector<std::thread> registrars;
  for (int i = 0; i < 4; ++i) {
    registrars.emplace_back([&, token = source.Token()] {
      // A callback registered before the cancel runs on the canceling thread, a later one at once
      // on the registering thread, so the counter must be atomic. A lost or repeated callback
      // would change the total of 4 * 200 = 800.
      for (int n = 0; n < 200; ++n) token.Register([&] { ++calls; });
    });
  }
  std::thread canceler([source]() mutable { source.Cancel(); });
  for (auto& thread : registrars) thread.join();
  // Cancel may still be running callbacks when the registering threads are done, so this thread is
  // joined too before counting.
  canceler.join();
  EXPECT_EQ(calls.load(), 800);
}

}  // namespace
