/*
 * Checks delayed calls by counting engine frames of a fixed length, so that a wait becomes an
 * exact number of steps. Tests schedule lambdas through the service interface, step the host by
 * hand and read the counters that the lambdas raise. Game-time waits follow the engine's time
 * scale while real-time waits ignore it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Core/Time.h"
#include "Source/Framework/Core/Scheduling/TaskSchedulerService.h"
#include "Source/Framework/Core/tests/RuntimeHostTest.h"

namespace TovelGames::Framework::Core {
namespace {

using ::testing::ElementsAre;
using Testing::RuntimeHostTest;

class TaskSchedulerServiceTest : public RuntimeHostTest {
 protected:
  // Delays are in milliseconds, so at 0.1 s a frame a delay of 1500 takes 15 frames.
  TaskSchedulerServiceTest() { Host().SetFrameDelta(0.1); }

  // Frames until `condition` holds (at most `limit`), or -1.
  int FramesUntil(const std::function<bool()>& condition, int limit = 1000) {
    // Steps before it tests, so the smallest result is 1, even for a condition that held from the
    // start.
    for (int frame = 1; frame <= limit; ++frame) {
      Host().Step();
      if (condition()) return frame;
    }
    return -1;
  }

  std::shared_ptr<ITaskSchedulerService> scheduler_ = std::make_shared<TaskSchedulerService>();
};

TEST_F(TaskSchedulerServiceTest, GameTimeWaitsAreHeldByATimeScaleOfZeroRealTimeWaitsAreNot) {
  int gameRuns = 0;
  int realRuns = 0;
  stavo::Time::SetTimeScale(0);
  scheduler_->ScheduleTask(1500, [&] { ++gameRuns; });
  scheduler_->ScheduleTaskRealtime(1500, [&] { ++realRuns; });

  EXPECT_EQ(FramesUntil([&] { return realRuns > 0; }), 15);  // 0.1 s a frame
  Host().RunFrames(100);
  EXPECT_EQ(gameRuns, 0);

  stavo::Time::SetTimeScale(1);
  // The full 15 frames are still needed: the 115 frames spent at scale zero counted nothing
  // towards the wait.
  EXPECT_EQ(FramesUntil([&] { return gameRuns > 0; }), 15);
  Host().RunFrames(100);
  // Another 100 frames do not repeat either call; a scheduled action runs once.
  EXPECT_EQ(gameRuns, 1);
  EXPECT_EQ(realRuns, 1);
}

TEST_F(TaskSchedulerServiceTest, AHalfSpeedGameTakesTwiceAsLong) {
  int runs = 0;
  stavo::Time::SetTimeScale(0.5f);
  scheduler_->ScheduleTask(1000, [&] { ++runs; });
  // Each frame moves game time by 0.1 * 0.5 = 0.05 s, so 1 s takes 20 frames.
  EXPECT_EQ(FramesUntil([&] { return runs > 0; }), 20);
}

TEST_F(TaskSchedulerServiceTest, NoDelayStillMeansALaterFrame) {
  // A negative delay acts like zero: neither call runs inside the scheduling call, and both run in
  // the next frame.
  for (const float delay : {0.0f, -250.0f}) {
    SCOPED_TRACE(delay);
    int runs = 0;
    scheduler_->ScheduleTask(delay, [&] { ++runs; });
    scheduler_->ScheduleTaskRealtime(delay, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    Host().Step();
    EXPECT_EQ(runs, 2);
  }
}

TEST_F(TaskSchedulerServiceTest, CancellingBeforeTheCallPreventsItAndAfterItDoesNothing) {
  int cancelledRuns = 0;
  int runs = 0;
  const auto cancel = scheduler_->ScheduleTask(500, [&] { ++cancelledRuns; });
  const auto cancelLater = scheduler_->ScheduleTaskRealtime(200, [&] { ++runs; });
  // Two frames make 200 ms, so the 500 ms call is still waiting when it is cancelled. The ten
  // frames after that go well past its due time.
  Host().RunFrames(2);
  cancel();
  Host().RunFrames(10);
  cancelLater();
  // Cancelling twice, after the action has run, must be harmless.
  cancelLater();
  Host().RunFrames(10);
  EXPECT_EQ(cancelledRuns, 0);
  EXPECT_EQ(runs, 1);
}

TEST_F(TaskSchedulerServiceTest, AThrowingActionIsLoggedAndOthersStillRun) {
  int runs = 0;
  stavo::ConsoleCapture console;
  // Due in the same frame as the counting action and scheduled before it, so a failure that
  // stopped the frame's remaining calls would leave runs at 0.
  scheduler_->ScheduleTask(100, [] { throw std::runtime_error("scheduled failure"); });
  scheduler_->ScheduleTask(100, [&] { ++runs; });
  Host().RunFrames(3);
  EXPECT_EQ(runs, 1);
  const auto lines = console.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, stavo::LogType::Exception);
  EXPECT_THAT(lines[0].text, ::testing::HasSubstr("scheduled failure"));
}

TEST_F(TaskSchedulerServiceTest, WaitingCallsOutliveTheService) {
  int runs = 0;
  scheduler_->ScheduleTask(300, [&] { ++runs; });
  // Gives up the test's hold on the service while the call still has three frames to wait.
  scheduler_.reset();
  Host().RunFrames(5);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace TovelGames::Framework::Core
