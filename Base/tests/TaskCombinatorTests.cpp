/*
 * Checks how WhenAll and WhenAny combine several tasks into one. Most inputs come from
 * TaskCompletionSource, which lets a test choose when and in which order they end; others have
 * ended before the call. WhenAll is checked for its final state and the order of values and
 * errors, WhenAny for which task it picks, and both for empty lists and empty tasks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Base/tests/TaskTestSupport.h"

namespace {

using sys::Task;
using sys::TaskCompletionSource;
using sys::testing::Error;
using sys::testing::UnobservedFaults;

TEST(TaskWhenAll, EndsWhenTheLastTaskEndsWithTheValuesInInputOrder) {
  TaskCompletionSource<int> first;
  TaskCompletionSource<int> second;
  const auto all = Task<>::WhenAll(std::vector{first.GetTask(), second.GetTask()});
  // The second input ends first, yet its value must come second in the result.
  second.SetResult(2);
  EXPECT_FALSE(all.IsCompleted());
  first.SetResult(1);
  EXPECT_THAT(all.Result(), ::testing::ElementsAre(1, 2));
}

TEST(TaskWhenAll, AFaultWinsOverACancellationAndEveryErrorIsKeptInInputOrder) {
  UnobservedFaults unobserved;
  TaskCompletionSource<> late;
  // Two inputs have already ended, one of them with a fault, but the combined task still has to
  // wait for the first.
  const auto all = Task<>::WhenAll({late.GetTask(), Task<>::FromCanceled(), Task<>::FromException(Error("early"))});
  late.SetException(Error("late"));
  ASSERT_TRUE(all.IsFaulted());
  std::vector<std::string> messages;
  for (const auto& error : all.InnerExceptions()) messages.push_back(sys::ExceptionMessage(error));
  // The errors follow the input list, not time: "late" was raised last and stands first.
  EXPECT_THAT(messages, ::testing::ElementsAre("late", "early"));
  EXPECT_TRUE(unobserved.Messages().empty()) << "the inputs' faults are observed by WhenAll";
}

TEST(TaskWhenAll, ACancellationWithoutFaultsCancels) {
  const auto all = Task<>::WhenAll({Task<>::CompletedTask(), Task<>::FromCanceled()});
  EXPECT_TRUE(all.IsCanceled());
}

TEST(TaskWhenAll, NoTasksHaveRunToCompletionAtOnce) {
  // With nothing to wait for, the combined task has to end by itself, or a caller would wait
  // forever.
  EXPECT_TRUE(Task<>::WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
  const auto none = Task<>::WhenAll(std::vector<Task<int>>{});
  ASSERT_TRUE(none.IsCompletedSuccessfully());
  EXPECT_TRUE(none.Result().empty());
}

TEST(TaskWhenAll, AnEmptyTaskIsRefused) {
  // A default-constructed Task stands for no task at all, so it could never end and is refused up
  // front.
  EXPECT_THROW(Task<>::WhenAll({Task<>::CompletedTask(), Task<>()}), sys::ArgumentException);
}

TEST(TaskWhenAll, TasksEndingOnManyThreadsEndItOnce) {
  std::vector<TaskCompletionSource<int>> sources(64);
  std::vector<Task<int>> tasks;
  for (const auto& source : sources) tasks.push_back(source.GetTask());
  const auto all = Task<>::WhenAll(tasks);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      // Thread t takes the indexes t, t + 4, t + 8 and so on, so each of the 64 sources is set
      // exactly once.
      for (std::size_t i = t; i < sources.size(); i += 4) sources[i].SetResult(static_cast<int>(i));
    });
  }
  for (auto& thread : threads) thread.join();
  const auto& values = all.Result();
  ASSERT_EQ(values.size(), 64u);
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], static_cast<int>(i));
}

TEST(TaskWhenAny, TheFirstTaskToEndWinsWhateverItsFinalState) {
  TaskCompletionSource<int> slow;
  TaskCompletionSource<int> fast;
  const auto any = Task<>::WhenAny(std::vector{slow.GetTask(), fast.GetTask()});
  EXPECT_FALSE(any.IsCompleted());
  fast.SetException(Error("fast"));
  slow.SetResult(1);
  ASSERT_TRUE(any.IsCompletedSuccessfully());
  // The result is the winning task itself, not its value. The combined task therefore succeeds
  // even though the winner faulted, and a caller must still look at the winner's own state.
  EXPECT_TRUE(any.Result() == fast.GetTask());
  EXPECT_TRUE(any.Result().IsFaulted());
  any.Result().Exception();
}

TEST(TaskWhenAny, AmongEndedTasksTheEarliestInTheListWins) {
  TaskCompletionSource<> pending;
  const auto canceled = Task<>::FromCanceled();
  // Two tasks have already ended; the canceled one stands earlier in the list and wins over the
  // completed one, while the pending one is passed over.
  const auto any = Task<>::WhenAny({pending.GetTask(), canceled, Task<>::CompletedTask()});
  ASSERT_TRUE(any.IsCompleted());
  EXPECT_TRUE(any.Result() == canceled);
}

TEST(TaskWhenAny, NoTasksOrAnEmptyTaskAreRefused) {
  try {
    Task<>::WhenAny(std::vector<Task<>>{});
    FAIL() << "no exception";
  } catch (const sys::ArgumentException& error) {
    EXPECT_EQ(error.Message(), "The tasks argument contains no tasks.");
  }
  try {
    Task<>::WhenAny({Task<>()});
    FAIL() << "no exception";
  } catch (const sys::ArgumentException& error) {
    // An empty task gets a different message from an empty list, so a caller can tell the two
    // mistakes apart.
    EXPECT_EQ(error.Message(), "The tasks argument included a null value.");
  }
}

}  // namespace
