// ContinueOnMainThread through a headless engine: the continuation waits for a frame on the main
// thread, logs how the task ended and tells the completer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Base/Exception.h"
#include "Base/Tasks/Task.h"
#include "Engine/Core/Console.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Logging/LoggerTree.h"
#include "Source/Framework/Core/Threading/TaskExtension.h"

namespace TovelGames::Framework::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Lets each test step the engine's frames by hand through Host() and compare the error lines that
// were logged meanwhile.
class TaskExtensionTest : public stavo::testing::EngineTest {
 protected:
  // The error lines, each cut to what follows the category.
  std::vector<std::string> ErrorTexts() const {
    std::vector<std::string> texts;
    for (const auto& line : console_.Lines()) {
      if (line.type != stavo::LogType::Error) continue;
      // The marker is 8 characters long, so adding 8 lands on the first character of the message.
      // A line without the marker is kept whole.
      const auto category = line.text.find("[Tasks] ");
      texts.push_back(category == std::string::npos ? line.text : line.text.substr(category + 8));
    }
    return texts;
  }

  Logging::LoggerTree tree_;
  // Must be declared after tree_, because members are initialised in order of declaration and this
  // reference comes from the tree. The name "Tasks" is the category that ErrorTexts looks for.
  Logging::Logger& logger_ = tree_.Create("Tasks");
  stavo::ConsoleCapture console_;
};

TEST_F(TaskExtensionTest, ATaskThatRanToItsEndReachesTheCompleterWithTrueOnTheMainThreadInAFrame) {
  sys::TaskCompletionSource<> source;
  // Starts empty, so that "not called yet" can be told from "called with false".
  std::optional<bool> success;
  bool onMainThread = false;
  TaskExtension::ContinueOnMainThread(source.GetTask(), logger_, [&](bool ok) {
    success = ok;
    onMainThread = stavo::MainThread::IsCurrent();
  });
  // The worker completes its own copy of the source, and copies share one task. The lambda is
  // mutable because its captured copy would otherwise be const. After the join the task has ended,
  // so only the missing frame holds the completer back.
  std::thread worker([source]() mutable { source.SetResult(); });
  worker.join();
  EXPECT_FALSE(success.has_value()) << "waits for the frame";
  Host().Step();
  EXPECT_EQ(success, true);
  EXPECT_TRUE(onMainThread);
  EXPECT_TRUE(ErrorTexts().empty());
}

TEST_F(TaskExtensionTest, ACanceledTaskLogsOneErrorAndReachesTheCompleterWithFalse) {
  std::optional<bool> success;
  // The task has ended before the continuation is attached, and still the completer is not called
  // until a frame runs.
  TaskExtension::ContinueOnMainThread(sys::Task<>::FromCanceled(), logger_, [&](bool ok) { success = ok; });
  EXPECT_FALSE(success.has_value());
  Host().Step();
  EXPECT_EQ(success, false);
  EXPECT_THAT(ErrorTexts(), ElementsAre("The Task has been cancelled."));
}

TEST_F(TaskExtensionTest, AFaultedTaskLogsTheExceptionAndTheFaultAndReachesTheCompleterWithFalse) {
  std::optional<bool> success;
  TaskExtension::ContinueOnMainThread(
      sys::Task<>::FromException(std::make_exception_ptr(sys::FormatException("bad digits"))), logger_,
      [&](bool ok) { success = ok; });
  Host().Step();
  EXPECT_EQ(success, false);
  const auto errors = ErrorTexts();
  // A fatal check, since the lines below index all three entries.
  ASSERT_EQ(errors.size(), 3u) << "the message, its exception line, the fault";
  EXPECT_EQ(errors[0], "Task execution result in exception");
  EXPECT_THAT(errors[1], HasSubstr("bad digits"));
  EXPECT_EQ(errors[2], "The Task has been faulted.");
}

TEST_F(TaskExtensionTest, TheResultFormHandsTheCompleterTheTaskAndTheFlag) {
  sys::TaskCompletionSource<int> source;
  std::optional<int> value;
  // The result is read only when the flag is true, so value stays empty if the completer is not
  // called or is told of a failure.
  TaskExtension::ContinueOnMainThread<int>(source.GetTask(), logger_, [&](const sys::Task<int>& task, bool ok) {
    if (ok) value = task.Result();
  });
  source.SetResult(12);
  Host().Step();
  EXPECT_EQ(value, 12);
}

TEST_F(TaskExtensionTest, NoCompleterOnlyLogs) {
  const auto continuation = TaskExtension::ContinueOnMainThread(sys::Task<>::FromCanceled(), logger_);
  Host().Step();
  // The returned task stands for the continuation, not for the source task: it ends successfully
  // although the source was cancelled.
  EXPECT_TRUE(continuation.IsCompletedSuccessfully());
  EXPECT_THAT(ErrorTexts(), ElementsAre("The Task has been cancelled."));
}

}  // namespace
}  // namespace TovelGames::Framework::Core
