/*
 * Drives a task manager step by step through Update and checks in which steps its tasks run. A
 * task's result decides what follows: whether it leaves the list, keeps its waiting threshold or
 * moves on to the next one, with thresholds counted in frames or in seconds. ScriptedRunnable
 * returns prepared results and notes the current step through a pointer to the fixture's counter,
 * so the counter must move before each Update. Other tests cover completion events, logging of
 * failures, cancelling, and changes to the list while a step is in progress.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskManager.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskRunnableAbstract.h"

namespace TovelGames::Framework::Core {
namespace {

using State = FrameControlledTaskExecutionState;
using TaskOptions = FrameControlledTaskOptions;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Answers from a script (the last answer repeats) and notes the step of every run.
class ScriptedRunnable : public FrameControlledTaskRunnableAbstract {
 public:
  ScriptedRunnable(std::vector<State> script, TaskOptions options = TaskOptions::None,
                   std::optional<std::vector<std::int64_t>> thresholds = std::nullopt)
      : script_(std::move(script)), options_(options), thresholds_(std::move(thresholds)) {}

  std::string Subject() const override { return "Scripted"; }
  FrameControlledTaskOptions Options() const override { return options_; }
  std::optional<std::vector<std::int64_t>> GetIteratorThresholdList() const override { return thresholds_; }
  State Run() override {
    // Needs currentStep to be set before the first run; the fixture's Runnable helper does this.
    // The run is noted before anything can throw, so a failed run is listed as well.
    runs.push_back(*currentStep);
    // A hook for acting in the middle of a run, such as removing tasks or throwing. If it throws,
    // the scripted result is never reached.
    if (onRun) onRun();
    // runs already includes the current run, so run 1 reads index 0. With the script {Retry,
    // Error}, run 2 reads index 1 and run 3 reads index 1 again. The script must hold at least one
    // result.
    const State result = script_[std::min(runs.size(), script_.size()) - 1];
    return result;
  }

  const int* currentStep = nullptr;
  std::vector<int> runs;
  std::function<void()> onRun;

 private:
  std::vector<State> script_;
  TaskOptions options_;
  std::optional<std::vector<std::int64_t>> thresholds_;
};

class FrameControlledTaskManagerTest : public ::testing::Test {
 protected:
  std::shared_ptr<ScriptedRunnable> Runnable(std::vector<State> script, TaskOptions options = TaskOptions::None,
                                             std::optional<std::vector<std::int64_t>> thresholds = std::nullopt) {
    auto runnable = std::make_shared<ScriptedRunnable>(std::move(script), options, std::move(thresholds));
    // Lets the runnable read the fixture's counter, so it must not run after the fixture is gone.
    runnable->currentStep = &step_;
    return runnable;
  }
  void Steps(int count, float deltaTime = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) {
      // Counts before the update, so the first step is number 1 in every list of expected runs.
      ++step_;
      manager_.Update(deltaTime);
    }
  }
  // A failure by exception gives two entries here, because the line with the exception's text is
  // of type Error too.
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> errors;
    for (const auto& line : console_.Lines()) {
      if (line.type == stavo::LogType::Error) errors.push_back(line.text);
    }
    return errors;
  }

  int step_ = 0;
  FrameControlledTaskManager manager_;
  stavo::ConsoleCapture console_;
};

struct TimingCase {
  // Becomes part of the generated test's name, so it must be unique and may hold only letters,
  // digits and underscores.
  const char* name;
  std::vector<State> script;
  TaskOptions options;
  float deltaTime;
  int steps;
  // Must list each run up to the last step, not just a sample, because the whole list is compared.
  std::vector<int> expectedRuns;
};

// Joins the shared fixture with the table of cases, so each case gets a fresh manager and a
// counter at 0.
class FrameControlledTaskTiming : public FrameControlledTaskManagerTest,
                                  public ::testing::WithParamInterface<TimingCase> {};

TEST_P(FrameControlledTaskTiming, RunsAtTheListedSteps) {
  const TimingCase& c = GetParam();
  auto runnable = Runnable(c.script, c.options);
  manager_.Push(runnable, "Test");
  Steps(c.steps, c.deltaTime);
  EXPECT_THAT(runnable->runs, ElementsAreArray(c.expectedRuns));
}

// The gaps between runs show the default thresholds: 30, 45, 75, 150, 450, 900 and 3600 frames,
// with the last one repeating (5251 + 3600 = 8851). In the time-based case the same numbers are
// seconds. In the InProgress case, the runs at 151, 226 and 301 return InProgress and keep the gap
// at 75. The run at 376 returns Retry, which moves on to 150, so the next run is at 526.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, FrameControlledTaskTiming,
    ::testing::Values(
        // The first run does not advance the position: the entry is still new.
        TimingCase{"RetryByFrames", {State::Retry}, TaskOptions::None, 1.0f / 60, 8900,
                   {1, 31, 76, 151, 301, 751, 1651, 5251, 8851}},
        TimingCase{"RecurringByFrames", {State::Recurring}, TaskOptions::None, 1.0f / 60, 1700,
                   {1, 31, 76, 151, 301, 751, 1651}},
        // Half-second steps: 30 s are 60 steps, 45 s are 90, and so on.
        TimingCase{"RetryBySeconds", {State::Retry}, TaskOptions::TimeBasedExecution, 0.5f, 17000,
                   {1, 61, 151, 301, 601, 1501, 3301, 10501}},
        // The two held-back steps count towards the first threshold.
        TimingCase{"DelayFirstExecution", {State::Retry}, TaskOptions::DelayFirstExecution, 1.0f / 60, 300,
                   {30, 75, 150, 300}},
        // At the third threshold (75) InProgress keeps it.
        TimingCase{"InProgressKeepsTheThreshold",
                   {State::Retry, State::Retry, State::Retry, State::InProgress, State::InProgress,
                    State::InProgress, State::Retry},
                   TaskOptions::None, 1.0f / 60, 900, {1, 31, 76, 151, 226, 301, 376, 526}},
        // An error without RemoveOnError keeps counters and position: due again at the next multiple.
        TimingCase{"ErrorStaysByFrames", {State::Error}, TaskOptions::None, 1.0f / 60, 95, {1, 30, 60, 90}},
        // A time-based entry whose time already meets the threshold runs again at once.
        TimingCase{"ErrorStaysBySeconds", {State::Retry, State::Error}, TaskOptions::TimeBasedExecution, 1.0f, 34,
                   {1, 31, 32, 33, 34}},
        TimingCase{"DoneRunsOnce", {State::Done}, TaskOptions::None, 1.0f / 60, 100, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameControlledTaskManagerTest, ThresholdsComeFromTheTaskThenTheManagerThenTheDefault) {
  // Its only threshold is 2, so a task without a list of its own runs at every second step, while
  // the task that brings {5} runs at 1, 6 and 11.
  FrameControlledTaskManager withList({2});
  auto own = Runnable({State::Retry}, TaskOptions::None, std::vector<std::int64_t>{5});
  auto managers = Runnable({State::Retry});
  withList.Push(own, "Test");
  withList.Push(managers, "Test");
  // Uses step_ itself as the loop counter, since the runnables read it; the Steps helper would
  // update the fixture's manager and not this one.
  for (step_ = 1; step_ <= 11; ++step_) withList.Update(0.1f);
  EXPECT_THAT(own->runs, ElementsAre(1, 6, 11));
  EXPECT_THAT(managers->runs, ElementsAre(1, 3, 5, 7, 9, 11));

  // An empty list is no list.
  FrameControlledTaskManager withEmptyList(FrameControlledTaskManager::ThresholdList{});
  // The task's list and the manager's list are both empty, so the default applies and its first
  // threshold of 30 puts the second run at step 31.
  auto fallback = Runnable({State::Retry}, TaskOptions::None, std::vector<std::int64_t>{});
  withEmptyList.Push(fallback, "Test");
  for (step_ = 1; step_ <= 31; ++step_) withEmptyList.Update(0.1f);
  EXPECT_THAT(fallback->runs, ElementsAre(1, 31));
}

TEST_F(FrameControlledTaskManagerTest, ThresholdsBelowOneFrameMeanEveryFrame) {
  // Zero and negative thresholds do not block the task or raise; it is due again at the very next
  // step.
  auto runnable = Runnable({State::Retry}, TaskOptions::None, std::vector<std::int64_t>{0, -3});
  manager_.Push(runnable, "Test");
  Steps(4);
  EXPECT_THAT(runnable->runs, ElementsAre(1, 2, 3, 4));
}

TEST_F(FrameControlledTaskManagerTest, OnCompleteIsRaisedForDoneAndErrorOnlyWhileTheEntryIsListed) {
  const State results[] = {State::Done, State::Error, State::Retry, State::Recurring, State::InProgress};
  for (const State result : results) {
    FrameControlledTaskManager manager;
    // RemoveOnError makes Error end the task just as Done does, so one condition covers both
    // results below.
    auto runnable = Runnable({result}, TaskOptions::RemoveOnError);
    std::vector<State> completions;
    bool listedDuringHandler = false;
    std::string senderName;
    runnable->AddOnComplete([&](const FrameControlledTaskExecutionContext& sender,
                                const FrameControlledTaskCompleteEventArgs& args) {
      completions.push_back(args.Result);
      // Asks the manager from inside the handler: the entry is still listed at that moment and is
      // removed only after the handler returns.
      listedDuringHandler = manager.IsRunning(runnable);
      senderName = sender.Name();
    });
    manager.Push(runnable, "Method");
    step_ = 1;
    manager.Update(0.1f);

    // Retry, Recurring and InProgress leave the task listed and must raise no event.
    const bool completes = result == State::Done || result == State::Error;
    SCOPED_TRACE(static_cast<int>(result));
    EXPECT_EQ(completions, completes ? std::vector<State>{result} : std::vector<State>{});
    if (completes) {
      EXPECT_TRUE(listedDuringHandler);
      // The name joins the runnable's subject with the method name given to Push.
      EXPECT_EQ(senderName, "Scripted [Method]");
      EXPECT_FALSE(manager.IsRunning(runnable));
    } else {
      EXPECT_TRUE(manager.IsRunning(runnable));
    }
  }
}

TEST_F(FrameControlledTaskManagerTest, AThrowingRunIsLoggedOnceAndRemovedOnlyWithRemoveOnError) {
  struct Case {
    TaskOptions options;
    const char* line;
    bool stays;
  };
  const Case cases[] = {
      {TaskOptions::RemoveOnError,
       "Task 'Undefined Subject [Method]' failure with an exception. It will be removed from the task list.", false},
      {TaskOptions::None, "Task 'Undefined Subject [Method]' failure with an exception.", true},
  };
  for (const Case& c : cases) {
    console_.Clear();
    FrameControlledTaskManager manager;
    int runs = 0;
    FrameControlledTaskDelegate task = [&]() -> State {
      ++runs;
      throw sys::InvalidOperationException("boom");
    };
    // The empty subject is replaced by "Undefined Subject" in the log line.
    manager.Push("", task, c.options, "Method");
    manager.Update(0.1f);

    const auto lines = console_.Lines();
    ASSERT_EQ(lines.size(), 2u);  // the record and its exception line
    EXPECT_EQ(lines[0].type, stavo::LogType::Error);
    EXPECT_THAT(lines[0].text, ::testing::EndsWith(c.line));
    EXPECT_THAT(lines[1].text, HasSubstr("boom"));
    EXPECT_EQ(manager.IsRunning(task), c.stays);
    // Makes 31 updates in all. With the default first threshold of 30 that is enough for a second
    // run but too few for a third, so a task that stays has run twice and a removed one once.
    for (int i = 0; i < 30; ++i) manager.Update(0.1f);
    EXPECT_EQ(runs, c.stays ? 2 : 1);
  }
}

TEST_F(FrameControlledTaskManagerTest, AThrowingRunnableRaisesNoOnComplete) {
  auto runnable = Runnable({State::Retry});
  // Throws before the script is read. Unlike a returned Error, an exception raises no completion
  // event, so handlers cannot be relied on to see such failures.
  runnable->onRun = [] { throw sys::InvalidOperationException("boom"); };
  int completions = 0;
  runnable->AddOnComplete([&](const auto&, const auto&) { ++completions; });
  manager_.Push(runnable, "Test");
  Steps(1);
  EXPECT_EQ(completions, 0);
  EXPECT_THAT(ErrorLines(), ElementsAre(::testing::EndsWith("Task 'Scripted [Test]' failure with an exception."),
                                        HasSubstr("boom")));
}

TEST_F(FrameControlledTaskManagerTest, AnErrorResultIsLoggedWithoutAnException) {
  manager_.Push("Sync", [] { return State::Error; }, TaskOptions::None, "Method");
  Steps(1);
  const auto lines = console_.Lines();
  // A returned Error writes one line only; the second line appears only when there is an exception
  // to describe.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0].text, ::testing::EndsWith("Task 'Sync [Method]' failure with an error during the execution. "));
}

TEST_F(FrameControlledTaskManagerTest, PushingNoneLogsAndAddsNothing) {
  manager_.Push("Subject", FrameControlledTaskDelegate(), TaskOptions::None, "Method");
  // The null pointer is typed so that it selects the overload for runnables. Both refusals log the
  // same text and raise nothing.
  manager_.Push(std::shared_ptr<IFrameControlledTaskRunnable>(), "Method");
  EXPECT_EQ(manager_.Count(), 0);
  EXPECT_TRUE(manager_.IsEmpty());
  const auto errors = ErrorLines();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], ::testing::EndsWith("Task execution function cannot be null."));
  EXPECT_THAT(errors[1], ::testing::EndsWith("Task execution function cannot be null."));
}

TEST_F(FrameControlledTaskManagerTest, ACancelledRunnableIsRemovedWithoutRunning) {
  auto runnable = Runnable({State::Retry});
  manager_.Push(runnable, "Test");
  Steps(1);
  runnable->Cancel();
  // Forty steps go past step 31, where the second run would have been due, so the single recorded
  // run shows that the cancelled task was dropped first.
  Steps(40);
  EXPECT_THAT(runnable->runs, ElementsAre(1));
  EXPECT_TRUE(manager_.IsEmpty());
  // Reset makes it runnable again, but only a new push lists it.
  runnable->Reset();
  EXPECT_FALSE(manager_.IsRunning(runnable));
}

// Tasks that are due in the same step run in the order in which they were pushed, even though each
// of them leaves the list when it is done.
TEST_F(FrameControlledTaskManagerTest, TasksRunFromTheOldestToTheNewest) {
  std::vector<std::string> order;
  manager_.Push("first", [&] { order.push_back("first"); return State::Done; }, TaskOptions::None, "M");
  manager_.Push("second", [&] { order.push_back("second"); return State::Done; }, TaskOptions::None, "M");
  manager_.Push("third", [&] { order.push_back("third"); return State::Done; }, TaskOptions::None, "M");
  Steps(1);
  EXPECT_THAT(order, ElementsAre("first", "second", "third"));
}

TEST_F(FrameControlledTaskManagerTest, RemoveAndIsRunningMatchTheSameDelegateOrRunnable) {
  FrameControlledTaskDelegate task = [] { return State::Retry; };
  // Behaves just like task but is a separate delegate. Matching goes by identity: a copy of task
  // is found, this one is not.
  FrameControlledTaskDelegate lookalike = [] { return State::Retry; };
  manager_.Push("task", task, TaskOptions::None, "M");
  // Pushing the same delegate again is not refused; it makes a second entry.
  manager_.Push("task", task, TaskOptions::None, "M");
  auto runnable = Runnable({State::Retry});
  manager_.Push(runnable, "M");

  EXPECT_TRUE(manager_.IsRunning(FrameControlledTaskDelegate(task)));
  EXPECT_FALSE(manager_.IsRunning(lookalike));
  // Removing a delegate that is not listed changes nothing, so the count stays at 3.
  manager_.Remove(lookalike);
  EXPECT_EQ(manager_.Count(), 3);
  manager_.Remove(task);  // one entry at a time
  EXPECT_EQ(manager_.Count(), 2);
  EXPECT_TRUE(manager_.IsRunning(task));
  manager_.Remove(runnable);
  EXPECT_FALSE(manager_.IsRunning(runnable));
  manager_.Clear();
  EXPECT_TRUE(manager_.IsEmpty());
}

TEST_F(FrameControlledTaskManagerTest, ChangesDuringAStepNeverRunRemoveOrSkipTheWrongEntry) {
  auto older = Runnable({State::Retry});
  auto removedByOlder = Runnable({State::Retry});
  auto removesItself = Runnable({State::Retry});
  auto newest = Runnable({State::Retry});
  auto pushedDuringStep = Runnable({State::Retry});
  older->onRun = [&] {
    // The run is noted before the hook is called, so the size is 1 during the first run. The guard
    // keeps a later run from pushing the same runnable again.
    if (older->runs.size() == 1) {
      manager_.Remove(removedByOlder);
      manager_.Push(pushedDuringStep, "Test");
    }
  };
  // The entry removes itself while it runs and then still returns Retry, which must not put it
  // back on the list.
  removesItself->onRun = [&] { manager_.Remove(removesItself); };
  for (const auto& runnable : {older, removedByOlder, removesItself, newest}) manager_.Push(runnable, "Test");

  // Of the four listed tasks, the second is removed before its turn and the third drops out during
  // its own run. The newest must still run, although two entries before it have gone. The task
  // pushed meanwhile waits for the next step, which leaves older, newest and the new one: 3
  // entries.
  Steps(1);
  EXPECT_THAT(older->runs, ElementsAre(1));
  EXPECT_TRUE(removedByOlder->runs.empty());
  EXPECT_THAT(removesItself->runs, ElementsAre(1));
  EXPECT_THAT(newest->runs, ElementsAre(1));
  EXPECT_TRUE(pushedDuringStep->runs.empty());
  EXPECT_EQ(manager_.Count(), 3);

  Steps(1);
  // Its first run comes at step 2, the step after it was pushed, with no threshold to wait for.
  EXPECT_THAT(pushedDuringStep->runs, ElementsAre(2));
  EXPECT_FALSE(manager_.IsRunning(removesItself));
  EXPECT_TRUE(manager_.IsRunning(newest));
}

TEST_F(FrameControlledTaskManagerTest, ClearDuringAStepStopsTheRestOfTheStep) {
  auto clearing = Runnable({State::Retry});
  auto later = Runnable({State::Retry});
  // Clears the list from inside a running task. The task behind it was due in the same step but no
  // longer runs, and the Retry returned afterwards does not bring the clearing task back.
  clearing->onRun = [&] { manager_.Clear(); };
  manager_.Push(clearing, "Test");
  manager_.Push(later, "Test");
  Steps(1);
  EXPECT_TRUE(later->runs.empty());
  EXPECT_TRUE(manager_.IsEmpty());
}

}  // namespace
}  // namespace TovelGames::Framework::Core
