/*
 * Checks two helpers that put work on the engine's main thread: TaskContinuationUtil, for
 * continuations and posted actions, and TaskDelayer, for timed ones. The work runs only while the
 * host is stepped, so each test starts something and then steps until its effect shows. Exceptions
 * thrown by such work don't reach the test; they are looked for as error lines in the captured
 * console.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Host/LoadHooks.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Sdk/Ads/Engine/TaskDelayer.h"

namespace Qalvi::QADE {
namespace {

// An engine that boots with the application's own main-thread capture hook.
class TaskHelpersTests : public stavo::testing::EngineTest {
 protected:
  // Takes over just the one hook from the registered ones, so the host boots without the
  // application's other load hooks.
  TaskHelpersTests() {
    stavo::EngineConfig config = Config();
    for (const stavo::LoadHook& hook : stavo::RegisteredLoadHooks()) {
      if (hook.name == "TaskContinuationUtil.Initialize") config.loadHooks.push_back(hook);
    }
    // Guards the name comparison above: if the hook were renamed or not linked in, the count would
    // be 0 and this line would say so.
    EXPECT_EQ(config.loadHooks.size(), 1U);
    StartHost(std::move(config));
  }

  bool StepUntil(const std::function<bool()>& done) { return stavo::testing::StepUntil(Host(), done); }

  // Keeps only lines of type Error, so ordinary log output doesn't disturb the counts.
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> errors;
    for (const stavo::ConsoleLine& line : console_.Lines()) {
      if (line.type == stavo::LogType::Error) errors.push_back(line.text);
    }
    return errors;
  }

  stavo::ConsoleCapture console_;
};

TEST_F(TaskHelpersTests, AContinuationOfAPoolTaskRunsOnTheMainThreadAndItsFaultIsWrittenOnce) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<bool> ran{false};
  std::thread::id ranOn;

  // The antecedent runs on a pool thread and yields 7; the continuation records its own thread
  // before it throws, so both the thread and the fault can be checked.
  const auto next = TaskContinuationUtil::ContinueWithOnMainThread(
      sys::Task<>::Run([] { return 7; }), [&](const sys::Task<int>& antecedent) {
        ranOn = std::this_thread::get_id();
        ran = antecedent.Result() == 7;
        throw std::runtime_error("continuation broke");
      });

  ASSERT_TRUE(StepUntil([&] { return next.IsCompleted(); }));
  EXPECT_TRUE(ran);
  EXPECT_EQ(ranOn, mainThread);
  const auto errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_NE(errors[0].find("continuation broke"), std::string::npos) << errors[0];
  // The fault is written in its aggregate form, with the thrown exception listed as inner
  // exception 0.
  EXPECT_NE(errors[0].find("Inner Exception #0"), std::string::npos) << errors[0];
}

TEST_F(TaskHelpersTests, AMainThreadTaskRunsInALaterFrame) {
  std::atomic<int> runs{0};
  // The join makes sure the action has been handed over before the count is read. A count of 0
  // then shows that it was queued and not run on the calling thread.
  std::thread([&] { TaskContinuationUtil::MainThreadTask([&] { ++runs; }); }).join();
  EXPECT_EQ(runs, 0);

  ASSERT_TRUE(StepUntil([&] { return runs == 1; }));
}

TEST_F(TaskHelpersTests, ADelayOfNoTimeStillRunsInALaterFrame) {
  int runs = 0;
  TaskDelayer delayer(0.0, [&] { ++runs; });
  // Even a delay of 0.0 doesn't run the action inside the constructor.
  EXPECT_EQ(runs, 0);

  ASSERT_TRUE(StepUntil([&] { return runs == 1; }));
  delayer.Cancel();
  Host().RunFrames(3);
  EXPECT_EQ(runs, 1) << "a cancel after the run changes nothing";
}

TEST_F(TaskHelpersTests, ACancelledOrDroppedDelayerNeverRuns) {
  int runs = 0;
  TaskDelayer cancelled(0.0, [&] { ++runs; });
  cancelled.Cancel();
  // Cancelling or disposing twice is allowed.
  cancelled.Cancel();
  {
    TaskDelayer disposedThenDropped(0.0, [&] { ++runs; });
    disposedThenDropped.Dispose();
    disposedThenDropped.Dispose();
  }
  // Its delay is longer than the 0.0 of the others, so they would have run first. Had one of them
  // done so, the sum would be 101 and the wait for exactly 100 would fail.
  TaskDelayer witness(0.05, [&] { runs += 100; });

  ASSERT_TRUE(StepUntil([&] { return runs == 100; }));
  Host().RunFrames(3);
  EXPECT_EQ(runs, 100);
}

TEST_F(TaskHelpersTests, AFailingDelayedActionIsWrittenAsAnError) {
  // The action only throws and leaves no count behind, so the wait below is for the error line
  // itself.
  TaskDelayer delayer(0.0, [] { throw std::runtime_error("timer action broke"); });

  ASSERT_TRUE(StepUntil([&] { return !ErrorLines().empty(); }));
  EXPECT_NE(ErrorLines()[0].find("timer action broke"), std::string::npos);
}

}  // namespace
}  // namespace Qalvi::QADE
