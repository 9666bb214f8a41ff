/*
 * Runs RetryHelper against scripted attempts and hand-ended waits, so back-off is checked without
 * real time passing. The fixture queues outcomes for the attempts, and its delay callback records
 * each requested wait and parks it in pending_ until a test ends it or the helper's token cancels
 * it. Tests script the outcomes first, start the run, and then end, force or stop the waits before
 * reading the result. The last test checks TimeSpanText apart from the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Sdk/Core/Tasks/RetryHelper.h"
#include "Sdk/Core/Tasks/TimeSpanText.h"
#include "Sdk/Core/tests/RecordingLogger.h"

namespace Qalvi::Core::Tasks::shop {
struct Store {
  sys::Task<Util::Result<>> Fetch();
};
}  // namespace Qalvi::Core::Tasks::shop

namespace Qalvi::Core::Tasks {
namespace {

using QLogger::LogLevel;
using sys::Task;
using sys::TaskCompletionSource;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Util::Result;

sys::TimeSpan Seconds(double seconds) { return sys::TimeSpan::FromSeconds(seconds); }

// Attempts answer from a script; waits end when the test says so (or at once when forced).
class RetryHelperTest : public ::testing::Test {
 protected:
  // The callbacks capture this, so a helper must not be run after its fixture is gone. The base
  // wait of 1 s and the cap of 5 s are fixed; tests vary the retry count and the multiplier.
  RetryHelper<Result<>> Helper(std::int32_t maxRetries, double multiplier = 2.0) {
    return RetryHelper<Result<>>(
        [this] {
          ++attempts_;
          // An empty script means success, so Fail(n) makes attempt n + 1 succeed if the helper
          // gets that far.
          if (outcomes_.empty()) return Task<>::FromResult(Result<>::Success());
          auto next = outcomes_.front();
          outcomes_.pop_front();
          return next;
        },
        NameOfFunction<&shop::Store::Fetch>(), maxRetries, Seconds(1), multiplier, Seconds(5), &logger_, nullptr,
        [this](sys::TimeSpan delay, sys::CancellationToken token, const auto&) {
          waits_.push_back(delay);
          TaskCompletionSource<> wait;
          // Copies of the source share one task, so cancelling through the token ends the same
          // wait that pending_ holds.
          token.Register([wait]() mutable { wait.TrySetCanceled(); });
          pending_.push_back(wait);
          return Task<>(wait.GetTask());
        });
  }
  void Fail(int times) {
    for (int i = 0; i < times; ++i) outcomes_.push_back(Task<>::FromResult(Result<>::Error(std::string("busy"))));
  }
  // Ends every wait in turn, the ones that the retries make included.
  void EndWaits() {
    while (!pending_.empty()) {
      auto wait = pending_.front();
      // Popped before it is completed, because ending a wait can run the next attempt within that
      // call and push a further wait.
      pending_.pop_front();
      // A forced wait is already canceled but still queued; TrySetResult passes over it.
      wait.TrySetResult();
    }
  }
  std::vector<std::string> Lines(LogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& line : logger_.Lines()) {
      if (line.level == level) texts.push_back(line.text);
    }
    return texts;
  }

  testing::RecordingLogger logger_;
  std::deque<Task<Result<>>> outcomes_;
  std::deque<TaskCompletionSource<>> pending_;
  std::vector<sys::TimeSpan> waits_;
  int attempts_ = 0;
};

TEST_F(RetryHelperTest, WithoutRetriesTheOneAttemptIsTheOutcome) {
  Fail(1);
  const auto run = Helper(0).RunTask();
  ASSERT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_FALSE(run.Result().IsSuccessful());
  EXPECT_EQ(attempts_, 1);
  EXPECT_THAT(logger_.Lines(), IsEmpty());
}

TEST_F(RetryHelperTest, ASuccessfulFirstAttemptLogsNothing) {
  EXPECT_TRUE(Helper(5).RunTask().Result().IsSuccessful());
  EXPECT_THAT(logger_.Lines(), IsEmpty());
}

TEST_F(RetryHelperTest, FailuresAreRetriedAfterGrowingWaitsUpToTheCap) {
  // One exception and three failed results are scripted, so the fifth attempt finds the script
  // empty and succeeds after four of the five allowed retries.
  outcomes_.push_back(Task<>::FromException<Result<>>(std::make_exception_ptr(sys::InvalidOperationException("down"))));
  Fail(3);
  auto helper = Helper(5);
  const auto run = helper.RunTask();
  EndWaits();
  ASSERT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_TRUE(run.Result().IsSuccessful());
  EXPECT_EQ(attempts_, 5);
  // 1 s doubles to 2 and 4; the next step would be 8 and is cut to the 5 s cap.
  EXPECT_THAT(waits_, ElementsAre(Seconds(1), Seconds(2), Seconds(4), Seconds(5)));
  const auto warnings = Lines(LogLevel::Warn);
  ASSERT_EQ(warnings.size(), 4u);
  EXPECT_EQ(warnings[0], "Qalvi.Core.Tasks.shop.Store.Fetch: Faulted, will retry in 1 seconds.");
  EXPECT_EQ(warnings[1].rfind("Qalvi.Core.Tasks.shop.Store.Fetch: Failed, will retry in 2 seconds.  Error: ", 0), 0u);
  EXPECT_THAT(Lines(LogLevel::Info),
              ElementsAre("Qalvi.Core.Tasks.shop.Store.Fetch: retrying number 1 with delay time of 00:00:01",
                          "Qalvi.Core.Tasks.shop.Store.Fetch: retrying number 2 with delay time of 00:00:02",
                          "Qalvi.Core.Tasks.shop.Store.Fetch: retrying number 3 with delay time of 00:00:04",
                          "Qalvi.Core.Tasks.shop.Store.Fetch: retrying number 4 with delay time of 00:00:05"));
}

TEST_F(RetryHelperTest, AfterTheLastRetryTheUnsuccessfulResultIsTheOutcome) {
  Fail(10);
  // Two retries mean three attempts, so seven of the ten scripted failures stay unused.
  auto helper = Helper(2);
  const auto run = helper.RunTask();
  EndWaits();
  EXPECT_EQ(attempts_, 3);
  EXPECT_FALSE(run.Result().IsSuccessful());
}

TEST_F(RetryHelperTest, ACanceledAttemptEndsTheRunAtOnce) {
  outcomes_.push_back(Task<>::FromCanceled<Result<>>());
  EXPECT_TRUE(Helper(5).RunTask().IsCanceled());
  EXPECT_EQ(attempts_, 1);
  EXPECT_THAT(logger_.Lines(), IsEmpty());
}

TEST_F(RetryHelperTest, ForcingARetryEndsTheWaitAndKeepsTheBackOff) {
  Fail(2);
  auto helper = Helper(5);
  const auto run = helper.RunTask();
  // Cancels the 1 s wait. Attempt 2 runs and fails within this call, and the next wait is 2 s
  // rather than 1 s again.
  helper.ForceRetryNow();
  EXPECT_EQ(attempts_, 2);
  EXPECT_EQ(Lines(LogLevel::Info).size(), 1u);
  EXPECT_THAT(waits_, ElementsAre(Seconds(1), Seconds(2)));
  EndWaits();
  EXPECT_TRUE(run.Result().IsSuccessful());
}

TEST_F(RetryHelperTest, StopLetsTheAttemptAfterTheWaitBeTheOutcome) {
  Fail(3);
  auto helper = Helper(5);
  const auto run = helper.RunTask();
  // Called during the first wait: attempt 2 still runs, but its failure is final although four
  // retries are left.
  helper.Stop();
  EndWaits();
  EXPECT_EQ(attempts_, 2);
  EXPECT_FALSE(run.Result().IsSuccessful());
}

TEST_F(RetryHelperTest, LinearBackOffIsWarnedAboutAndKeepsTheWaitConstant) {
  Fail(2);
  auto helper = Helper(5, 1.0);
  // Read before RunTask, which shows that the warning comes from construction.
  EXPECT_THAT(Lines(LogLevel::Warn), ElementsAre("Linear back-off is not recommended"));
  helper.RunTask();
  EndWaits();
  EXPECT_THAT(waits_, ElementsAre(Seconds(1), Seconds(1)));
}

TEST(TimeSpanTextTest, WritesTheConstantForm) {
  struct Case {
    sys::TimeSpan span;
    const char* text;
  };
  // Fractions take seven digits and days appear only when present: 90061 s is 86400 + 3600 + 60 +
  // 1, one day and 01:01:01.
  for (const Case& c : {Case{sys::TimeSpan(), "00:00:00"}, Case{Seconds(1.5), "00:00:01.5000000"},
                        Case{Seconds(-1), "-00:00:01"}, Case{Seconds(90061), "1.01:01:01"}}) {
    EXPECT_EQ(TimeSpanText(c.span), c.text);
  }
}

}  // namespace
}  // namespace Qalvi::Core::Tasks
