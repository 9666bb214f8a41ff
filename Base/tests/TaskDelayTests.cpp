/*
 * Checks the lengths Task::Delay accepts and how a delay ends, by time or by its token. Lengths
 * are given in milliseconds or as a TimeSpan, with -1 for a delay that time never ends. Long
 * delays are always ended by canceling, so no test has to sit one out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "Base/Tasks/Task.h"

namespace {

using sys::CancellationTokenSource;
using sys::Task;
using sys::TimeSpan;

// Held in 64 bits so that adding one gives the first refused length instead of overflowing.
constexpr std::int64_t kMaxMilliseconds = std::numeric_limits<std::int32_t>::max();

TEST(TaskDelay, RefusesLengthsOutsideMinusOneToInt32Max) {
  for (const std::int64_t refused : {std::int64_t{-2}, kMaxMilliseconds + 1, std::numeric_limits<std::int64_t>::min()}) {
    SCOPED_TRACE(refused);
    EXPECT_THROW(Task<>::Delay(refused), sys::ArgumentOutOfRangeException);
  }
  EXPECT_THROW(Task<>::Delay(TimeSpan::FromMilliseconds(-2)), sys::ArgumentOutOfRangeException);
  // A double holds 2147483648 exactly, so this is just one millisecond past the limit.
  EXPECT_THROW(Task<>::Delay(TimeSpan::FromMilliseconds(static_cast<double>(kMaxMilliseconds) + 1)),
               sys::ArgumentOutOfRangeException);
}

TEST(TaskDelay, AcceptsTheBoundsThemselves) {
  CancellationTokenSource source;
  // The token is what lets the test end these two delays, as neither would end in any reasonable
  // time.
  const auto endless = Task<>::Delay(-1, source.Token());
  const auto longest = Task<>::Delay(kMaxMilliseconds, source.Token());
  EXPECT_FALSE(endless.IsCompleted());
  EXPECT_FALSE(longest.IsCompleted());
  source.Cancel();
  EXPECT_TRUE(endless.IsCanceled());
  EXPECT_TRUE(longest.IsCanceled());
}

TEST(TaskDelay, ZeroHasAlreadyRunToCompletion) {
  EXPECT_TRUE(Task<>::Delay(0).IsCompletedSuccessfully());
  EXPECT_TRUE(Task<>::Delay(TimeSpan()).IsCompletedSuccessfully());
}

TEST(TaskDelay, RunsToCompletionOnAnotherThreadOnceTheTimeHasPassed) {
  std::thread::id endedOn;
  const auto delay = Task<>::Delay(TimeSpan::FromMilliseconds(2));
  const auto next = delay.ContinueWith([&](const Task<>&) { endedOn = std::this_thread::get_id(); });
  // Waits for the continuation, not the delay, because endedOn is written by the callback.
  next.Wait();
  EXPECT_TRUE(delay.IsCompletedSuccessfully());
  EXPECT_NE(endedOn, std::this_thread::get_id());
}

TEST(TaskDelay, AnAlreadyCanceledTokenCancelsAtOnce) {
  CancellationTokenSource source;
  source.Cancel();
  EXPECT_TRUE(Task<>::Delay(1000, source.Token()).IsCanceled());
  // The token is looked at before the length: even a zero delay, otherwise complete at once, comes
  // back canceled.
  EXPECT_TRUE(Task<>::Delay(0, source.Token()).IsCanceled());
}

TEST(TaskDelay, CancelingTheTokenEndsAPendingDelayCanceledOnTheCancelingThread) {
  CancellationTokenSource source;
  const auto delay = Task<>::Delay(60'000, source.Token());
  std::thread::id endedOn;
  delay.ContinueWith([&](const Task<>&) { endedOn = std::this_thread::get_id(); });
  // Cancel ends the delay and runs its continuation before returning, so the checks below need no
  // waiting.
  source.Cancel();
  EXPECT_TRUE(delay.IsCanceled());
  EXPECT_EQ(endedOn, std::this_thread::get_id());
  EXPECT_THROW(delay.Wait(), sys::TaskCanceledException);
}

TEST(TaskDelay, ManyDelaysFromManyThreadsAllEnd) {
  std::vector<Task<>> delays;
  std::mutex mutex;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      CancellationTokenSource source;
      for (int n = 0; n < 25; ++n) {
        // Lengths of 0, 1 and 2 milliseconds mix delays that are complete at once with timed ones,
        // and every second delay can also be canceled.
        auto delay = Task<>::Delay(n % 3, n % 2 == 0 ? source.Token() : sys::CancellationToken());
        // Guards only the shared vector; the delays themselves are created by the four threads at
        // the same time.
        std::lock_guard lock(mutex);
        delays.push_back(delay);
      }
      // Threads 0 and 2 cancel while some delays may be pending. In the others the source goes out
      // of scope without a cancel, and their delays still have to end by time.
      if (t % 2 == 0) source.Cancel();
    });
  }
  for (auto& thread : threads) thread.join();
  for (const auto& delay : delays) {
    const auto ended = delay.ContinueWith([](const Task<>&) {});  // waits without raising a cancellation
    // The time limit turns a delay that never ends into a failure instead of a hanging test.
    EXPECT_TRUE(ended.Wait(TimeSpan::FromSeconds(60)));
  }
}

}  // namespace
