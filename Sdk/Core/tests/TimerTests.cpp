/*
 * Exercises timers and heartbeats, by hand where possible and on real threads where not. MockTimer
 * gets its passing time from the test, so its cases need no waiting. ThreadedTimer runs its action
 * on another thread, so those tests wait on promises or poll the captured log. The heartbeat tests
 * queue beats on a manual dispatcher, and the handlers run on the test's own thread when it
 * processes the queue.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "Base/Exception.h"
#include "Sdk/Core/Threading/ManualThreadDispatcher.h"
#include "Sdk/Core/Timers/ManualHeartBeat.h"
#include "Sdk/Core/Timers/MockTimer.h"
#include "Sdk/Core/Timers/ThreadedTimer.h"
#include "Sdk/Core/Timers/TimerHeartBeat.h"
#include "Sdk/Core/tests/PreconditionFailures.h"
#include "Sdk/Core/tests/QLogCapture.h"

namespace Qalvi::Core::Threading {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

sys::TimeSpan Seconds(double seconds) { return sys::TimeSpan::FromSeconds(seconds); }

TEST(MockTimerTest, RunsOnceThePassedTimeExceedsTheDelayAndOnEveryFeedAfterUntilCancelled) {
  int runs = 0;
  MockTimer timer(Seconds(1), [&] { ++runs; });
  timer.FakeUpdateDelay(Seconds(0.6));
  EXPECT_EQ(runs, 0);
  timer.FakeUpdateDelay(Seconds(0.6));
  EXPECT_EQ(runs, 1);
  // The passed time is not cleared by a run: it goes from 1.2 s to 1.3 s, still over the delay, so
  // even this short feed runs the action.
  timer.FakeUpdateDelay(Seconds(0.1));
  EXPECT_EQ(runs, 2);

  timer.Cancel();
  // Created after Cancel, so the single failure expected below belongs to the feed.
  testing::PreconditionFailures failures;
  timer.FakeUpdateDelay(Seconds(5));
  EXPECT_EQ(runs, 2);
  ASSERT_EQ(failures.Texts().size(), 1u);
  EXPECT_THAT(failures.Texts()[0], HasSubstr("timerStopped"));
}

TEST(MockTimerTest, RestartingStartsTheCountAgainWithTheNewDelay) {
  int runs = 0;
  MockTimer timer(Seconds(1), [&] { ++runs; });
  timer.FakeUpdateDelay(Seconds(0.9));
  // The 0.9 s already passed are dropped. If they were kept, the next feed would reach 2.4 s and
  // run the action; instead it stops at 1.5 s, and the one after reaches 2.5 s.
  timer.RestartWithTime(2.0f);
  timer.FakeUpdateDelay(Seconds(1.5));
  EXPECT_EQ(runs, 0);
  timer.FakeUpdateDelay(Seconds(1));
  EXPECT_EQ(runs, 1);
}

TEST(MockTimerTest, DisposedItRefusesEveryOperation) {
  int runs = 0;
  MockTimer timer(Seconds(1), [&] { ++runs; });
  timer.Dispose();
  testing::PreconditionFailures failures;
  timer.RestartWithTime(Seconds(1));
  timer.Cancel();
  timer.FakeUpdateDelay(Seconds(2));
  EXPECT_EQ(runs, 0);
  // Each of the three calls reports one failure and returns without throwing.
  ASSERT_EQ(failures.Texts().size(), 3u);
  for (const auto& text : failures.Texts()) EXPECT_THAT(text, HasSubstr("disposed"));
}

TEST(ThreadedTimerTest, FiresOnAPoolThreadAndAgainAfterARestart) {
  // One promise per run, because setting a promise twice throws. All three locals are declared
  // before the timer, so they are destroyed after it.
  std::promise<std::thread::id> first;
  std::promise<void> second;
  std::atomic<int> runs = 0;
  ThreadedTimer timer(sys::TimeSpan(), [&] {
    if (++runs == 1) {
      first.set_value(std::this_thread::get_id());
    } else {
      second.set_value();
    }
  });
  // Blocks until the first run has happened, so the restart below cannot overtake it.
  EXPECT_NE(first.get_future().get(), std::this_thread::get_id());
  timer.RestartWithTime(sys::TimeSpan::FromMilliseconds(1));
  second.get_future().wait();
  // The counter goes up before the second promise is set, so it already reads 2 once the wait
  // returns.
  EXPECT_EQ(runs, 2);
}

TEST(ThreadedTimerTest, AFailingActionIsLoggedByTheSerialDispatchersLogger) {
  testing::QLogCapture log;
  std::promise<void> thrown;
  ThreadedTimer timer(sys::TimeSpan(), [&] {
    thrown.set_value();
    throw std::runtime_error("boom");
  });
  // The promise is set before the throw, so this wait does not prove that the record exists yet;
  // the loop below polls for it.
  thrown.get_future().wait();
  while (log.Records().empty()) std::this_thread::yield();  // logged just after the action threw
  ASSERT_EQ(log.Records().size(), 1u);
  EXPECT_EQ(log.Records()[0].name, "Qalvi.Core.Threading.SingleThreadDispatcher");
  EXPECT_EQ(log.Records()[0].message, "Exception thrown during execution");
}

TEST(ThreadedTimerTest, AnOutOfRangeDelayIsRefusedAtOnce) {
  // The exception leaves the constructor on the calling thread, before the action could run.
  EXPECT_THROW(ThreadedTimer(sys::TimeSpan::FromMilliseconds(-2), [] {}), sys::ArgumentOutOfRangeException);
}

TEST(TimerHeartBeatTest, TheFirstBeatComesAtOnceOnTheDispatchersThread) {
  const auto dispatcher = std::make_shared<ManualThreadDispatcher>(false);
  TimerHeartBeat beat(dispatcher, sys::TimeSpan::FromMilliseconds(100));
  std::thread::id beatOn;
  // Subscribing after the timer was made is early enough, since the beat reaches handlers when
  // this thread processes the queue.
  beat.HeartBeat().Subscribe([&] { beatOn = std::this_thread::get_id(); });
  while (!dispatcher->HasQueuedActions()) std::this_thread::yield();
  dispatcher->ProcessQueue();
  EXPECT_EQ(beatOn, std::this_thread::get_id());
  beat.Dispose();
}

TEST(TimerHeartBeatTest, BeatsKeepComingUntilDisposed) {
  const auto dispatcher = std::make_shared<ManualThreadDispatcher>(false);
  auto beat = std::make_unique<TimerHeartBeat>(dispatcher, sys::TimeSpan::FromMilliseconds(1));
  // A plain int will do: the handler runs inside ProcessQueue on this thread.
  int beats = 0;
  beat->HeartBeat().Subscribe([&] { ++beats; });
  while (beats < 3) dispatcher->ProcessQueue();
  beat->Dispose();
  EXPECT_GE(beats, 3);
}

TEST(ManualHeartBeatTest, AFailingHandlerEndsTheBeatAndIsLogged) {
  testing::QLogCapture log;
  ManualHeartBeat beat;
  std::vector<std::string> calls;
  beat.HeartBeat().Subscribe([&] {
    calls.push_back("first");
    throw std::runtime_error("boom");
  });
  beat.HeartBeat().Subscribe([&] { calls.push_back("second"); });
  // Pump returns normally: the exception is logged, not passed on, and the second handler is
  // skipped.
  beat.Pump();
  EXPECT_THAT(calls, ElementsAre("first"));
  ASSERT_EQ(log.Records().size(), 1u);
  EXPECT_EQ(log.Records()[0].level, QLogger::LogLevel::Error);
  EXPECT_EQ(log.Records()[0].message, "Encountered exception in event handler: HeartBeat.");
}

}  // namespace
}  // namespace Qalvi::Core::Threading
