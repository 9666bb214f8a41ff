/*
 * Checks how task continuations behave: on which thread a callback runs, when it is skipped, what
 * is logged, and how the returned task or a given target ends. Most tests hand over an antecedent
 * that has already ended, which makes the continuation run inside the call, so results can be read
 * at once without waiting. Where a pending state matters, a TaskCompletionSource holds the
 * antecedent or the inner task open until the test ends it. The fixture's logger records lines
 * with their level, so a test can also prove that nothing was logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Base/Exception.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Core/Tasks/QTaskExtensions.h"
#include "Sdk/Core/tests/RecordingLogger.h"
#include "Sdk/Core/tests/TaskErrors.h"

namespace Qalvi::Core::Tasks {
namespace {

using QLogger::LogLevel;
using sys::Task;
using sys::TaskCompletionSource;
using testing::RecordingLogger;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using Util::Result;

using Core::testing::Error;

// Shows only the first error; a test that cares about the number of errors has to look at
// InnerExceptions as well.
std::string FirstMessage(const Task<>& task) { return sys::ExceptionMessage(task.FirstException()); }

// Counts the faults released unobserved while it exists.
class UnobservedFaultCount {
 public:
  // The handler captures this object, so the subscription must not outlive it; the destructor
  // removes it.
  UnobservedFaultCount() : id_(sys::UnobservedTaskExceptions().Subscribe([this](std::exception_ptr) { ++count_; })) {}
  ~UnobservedFaultCount() { sys::UnobservedTaskExceptions().Unsubscribe(id_); }
  int Count() const { return count_; }

 private:
  // Atomic because a fault may be released on another thread. Declared before id_ because members
  // are initialised in this order: the counter must exist before the subscription can call the
  // handler.
  std::atomic<int> count_ = 0;
  sys::SubscriptionId id_;
};

class QTaskExtensionsTest : public ::testing::Test {
 protected:
  // Gives the texts of one exact level in the order they were logged.
  std::vector<std::string> Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& line : logger_.Lines()) {
      if (line.level == level) texts.push_back(line.text);
    }
    return texts;
  }

  // Fresh for each test, since the framework builds a new fixture object every time, so line
  // counts start at zero.
  RecordingLogger logger_;
};

TEST_F(QTaskExtensionsTest, AnEndedAntecedentRunsTheCallbackOnTheCallingThreadBeforeReturning) {
  const auto caller = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  // Generic, because the antecedents below have different result types.
  const auto record = [&](const auto&) { ranOn.push_back(std::this_thread::get_id()); };
  const auto done = Task<>::FromResult(1);
  const std::vector<Task<>> results = {
      QTaskExtensions::Callback(done, record),
      QTaskExtensions::CallbackOrForwardErrors(done, record),
      QTaskExtensions::CallbackOrLogErrors(done, logger_, "op", record),
      QTaskExtensions::CallbackOrLogIfUnsuccessful(Task<>::FromResult(Result<>::Success()), logger_, "op", record),
  };
  // Read without any wait or lock: if a callback had been moved to another thread, an id would
  // differ or be missing.
  EXPECT_THAT(ranOn, ElementsAre(caller, caller, caller, caller));
  for (const auto& result : results) EXPECT_TRUE(result.IsCompletedSuccessfully());
}

TEST_F(QTaskExtensionsTest, TheCallbackRunsOnTheThreadThatEndsTheAntecedent) {
  TaskCompletionSource<int> source;
  std::thread::id ranOn;
  const auto result = QTaskExtensions::CallbackOrForwardErrors(source.GetTask(), [&](const Task<int>& t) {
    ranOn = std::this_thread::get_id();
    return t.Result() * 2;
  });
  std::thread::id worker;
  // The source is captured by copy, and the copy ends the same task that the callback was attached
  // to. The lambda is mutable because SetResult changes its captured copy.
  std::thread thread([&, source]() mutable {
    worker = std::this_thread::get_id();
    source.SetResult(21);
  });
  // The join makes the worker's writes to ranOn and worker visible here before they are compared.
  thread.join();
  EXPECT_EQ(ranOn, worker);
  // The callback doubles the antecedent's 21.
  EXPECT_EQ(result.Result(), 42);
}

TEST_F(QTaskExtensionsTest, CallbackSeesAFaultedAntecedentAndEndsNormally) {
  std::string seen;
  // Plain Callback doesn't filter by outcome: the callback gets the faulted task and has to look
  // at it. The result reflects only how the callback ended.
  const auto result = QTaskExtensions::Callback(Task<>::FromException(Error("antecedent")),
                                                [&](const Task<>& t) { seen = FirstMessage(t); });
  EXPECT_EQ(seen, "antecedent");
  EXPECT_TRUE(result.IsCompletedSuccessfully());
}

TEST_F(QTaskExtensionsTest, ForwardErrorsPassesACancellationOrTheFirstErrorOnWithoutRunningOrLogging) {
  bool ran = false;
  const auto callback = [&](const Task<>&) { ran = true; };
  const auto canceled = QTaskExtensions::CallbackOrForwardErrors(Task<>::FromCanceled(), callback);
  TaskCompletionSource<> faulting;
  // Two errors on one task, to show that forwarding keeps the first and drops the rest.
  faulting.SetException({Error("first"), Error("second")});
  const auto faulted = QTaskExtensions::CallbackOrForwardErrors(faulting.GetTask(), callback);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(canceled.IsCanceled());
  ASSERT_TRUE(faulted.IsFaulted());
  // Exactly one error arrives, although the antecedent carried two.
  EXPECT_EQ(faulted.InnerExceptions().size(), 1u);
  EXPECT_EQ(FirstMessage(faulted), "first");
}

TEST_F(QTaskExtensionsTest, LogErrorsLogsAFaultOnceWithItsErrorAndMarksItObserved) {
  UnobservedFaultCount unobserved;
  // Both outcomes below skip or fail quietly, so the flag is the only sign that the callback was
  // wrongly run.
  bool ran = false;
  {
    // The inner scope releases the antecedent and the result before the count is read, because an
    // unobserved fault is reported only when its task is released.
    const auto result = QTaskExtensions::CallbackOrLogErrors(Task<>::FromException(Error("boom")), logger_, "Fetch",
                                                             [&](const Task<>&) { ran = true; });
    EXPECT_FALSE(ran);
    ASSERT_EQ(logger_.Lines().size(), 1u);
    EXPECT_EQ(logger_.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(logger_.Lines()[0].text, "Task 'Fetch' has faulted.");
    EXPECT_EQ(logger_.Lines()[0].exceptionMessage, "boom");
    // Logging doesn't consume the fault: the caller still gets a faulted task and can react to it.
    EXPECT_TRUE(result.IsFaulted());
  }
  // Nobody here read the exception from the result, so zero means that logging it was enough to
  // mark it observed.
  EXPECT_EQ(unobserved.Count(), 0);
}

TEST_F(QTaskExtensionsTest, LogErrorsLogsAFailingCallbackAndFaultsWithItsError) {
  UnobservedFaultCount unobserved;
  {
    // The declared int return gives the result task a value type, so that Result() can be called
    // on it below.
    const auto result = QTaskExtensions::CallbackOrLogErrors(Task<>::CompletedTask(), logger_, "Fetch",
                                                             [](const Task<>&) -> int { throw sys::FormatException("cb"); });
    // The wording separates a failing callback from a failing antecedent, which would read "Task
    // 'Fetch' has faulted."
    EXPECT_THAT(Texts(LogLevel::Error), ElementsAre("Callback for task 'Fetch' has faulted."));
    EXPECT_EQ(logger_.Lines()[0].exceptionMessage, "cb");
    ASSERT_TRUE(result.IsFaulted());
    // Reading the result rethrows the callback's error with its own type.
    EXPECT_THROW((void)result.Result(), sys::FormatException);
  }
  EXPECT_EQ(unobserved.Count(), 0);
}

TEST_F(QTaskExtensionsTest, LogErrorsWarnsOfACancellation) {
  const auto result = QTaskExtensions::CallbackOrLogErrors(Task<>::FromCanceled(), logger_, "Fetch", [](const Task<>&) {});
  // A cancellation is logged at Warn, not Error, and the returned task is canceled as well rather
  // than faulted.
  EXPECT_THAT(Texts(LogLevel::Warn), ElementsAre("Task 'Fetch' has been canceled."));
  EXPECT_TRUE(result.IsCanceled());
}

TEST_F(QTaskExtensionsTest, LogIfUnsuccessfulLogsNothingForAFailingCallbackButFaults) {
  const auto result = QTaskExtensions::CallbackOrLogIfUnsuccessful(
      Task<>::FromResult(Result<>::Success()), logger_, "Fetch", [](const auto&) { throw sys::FormatException("cb"); });
  // Unlike CallbackOrLogErrors, this method leaves a failing callback unlogged. The error is found
  // only on the returned task, so a caller who drops that task loses it.
  EXPECT_TRUE(logger_.Lines().empty());
  ASSERT_TRUE(result.IsFaulted());
  EXPECT_EQ(FirstMessage(result), "cb");
}

TEST_F(QTaskExtensionsTest, LogIfUnsuccessfulSkipsTheCallbackLogsTheErrorAndEndsATargetWithFalse) {
  // The task itself ends successfully; the failure sits in the Result it carries. A check on the
  // task's state alone would miss it.
  const auto failed = Task<>::FromResult(Result<>::Error(sys::Object(std::string("NoNetwork"))));
  bool ran = false;
  TaskCompletionSource<bool> actionTarget;
  TaskCompletionSource<bool> functionTarget;
  // A callback that returns nothing and one that returns a plain task share the rule for a skipped
  // callback: the target ends with false.
  QTaskExtensions::CallbackOrLogIfUnsuccessful(failed, logger_, "Fetch", actionTarget,
                                               [&](const Task<Result<>>&) { ran = true; });
  QTaskExtensions::CallbackOrLogIfUnsuccessful(failed, logger_, "Fetch", functionTarget, [&](const Task<Result<>>&) {
    ran = true;
    return Task<>::CompletedTask();
  });
  EXPECT_FALSE(ran);
  EXPECT_FALSE(actionTarget.GetTask().Result());
  EXPECT_FALSE(functionTarget.GetTask().Result()) << "an unsuccessful result is never reported as success";
  const auto errors = Texts(LogLevel::Error);
  // An assertion, since errors[0] is read next. Each of the two calls logs once.
  ASSERT_EQ(errors.size(), 2u);
  const auto errorInfo = failed.Result().ErrorInfo()->ToString();
  EXPECT_EQ(errors[0], "Task 'Fetch' has completed, but with unsuccessful result. " + errorInfo);
  EXPECT_THAT(errorInfo, ::testing::HasSubstr("NoNetwork"));
}

TEST_F(QTaskExtensionsTest, ATargetGetsTrueAfterAnActionOrAPlainTaskAndTheValueOfAFunction) {
  TaskCompletionSource<bool> actionTarget;
  TaskCompletionSource<bool> plainTarget;
  TaskCompletionSource<std::string> valueTarget;
  const auto done = Task<>::FromResult(3);
  // An action has no value of its own, so the target gets true to say that it ran to its end.
  EXPECT_TRUE(QTaskExtensions::CallbackOrForwardErrors(done, actionTarget, [](const Task<int>&) {}).Result());
  // A plain task carries no value either: once it has ended well, the target gets true in the same
  // way.
  EXPECT_TRUE(QTaskExtensions::CallbackOrForwardErrors(done, plainTarget, [](const Task<int>&) {
                return Task<>::CompletedTask();
              }).Result());
  // Here the callback's own value goes to the target, so 3 becomes "3".
  EXPECT_EQ(QTaskExtensions::CallbackOrLogErrors(done, logger_, "op", valueTarget, [](const Task<int>& t) {
              return std::to_string(t.Result());
            }).Result(),
            "3");
}

TEST_F(QTaskExtensionsTest, ACallbackThatEndsTheTargetItselfKeepsItsValue) {
  TaskCompletionSource<int> target;
  // The callback ends the target with 7 and then returns 1. The target has already ended by then,
  // so the 1 is dropped without an error.
  const auto result = QTaskExtensions::CallbackOrForwardErrors(Task<>::CompletedTask(), target, [target](const Task<>&) mutable {
    target.SetResult(7);
    return 1;
  });
  // The returned task is the target's own task and not a copy that follows it.
  EXPECT_TRUE(result == target.GetTask());
  EXPECT_EQ(result.Result(), 7);
}

TEST_F(QTaskExtensionsTest, AFunctionReturningATaskEndsAsThatTaskEnds) {
  TaskCompletionSource<int> inner;
  // The callback ends at once but hands back a pending task. The result waits for that inner task,
  // not just for the callback.
  const auto typed = QTaskExtensions::Callback(Task<>::CompletedTask(), [inner](const Task<>&) { return inner.GetTask(); });
  TaskCompletionSource<> plainInner;
  const auto plain = QTaskExtensions::CallbackOrForwardErrors(Task<>::CompletedTask(),
                                                              [plainInner](const Task<>&) { return plainInner.GetTask(); });
  // Both callbacks have run by now, so only the open inner tasks can be holding the results back.
  EXPECT_FALSE(typed.IsCompleted());
  EXPECT_FALSE(plain.IsCompleted());
  inner.SetResult(5);
  // The inner outcome is taken over as it is: a canceled inner task cancels the result.
  plainInner.SetCanceled();
  EXPECT_EQ(typed.Result(), 5);
  EXPECT_TRUE(plain.IsCanceled());
}

TEST_F(QTaskExtensionsTest, AFunctionReturningNoTaskFaultsTheResultInsteadOfLeavingItPending) {
  // A default-constructed Task stands for no task at all. Nothing would ever end a result that
  // waited for it, so the result faults instead.
  const auto result = QTaskExtensions::Callback(Task<>::CompletedTask(), [](const Task<>&) { return Task<int>(); });
  ASSERT_TRUE(result.IsFaulted());
  EXPECT_EQ(FirstMessage(result), "The callback returned no task.");
}

TEST_F(QTaskExtensionsTest, MarshalResultsCopiesTheOutcomeOfAnEndedTask) {
  TaskCompletionSource<bool> fromPlain;
  QTaskExtensions::MarshalResults(fromPlain, Task<>::CompletedTask());
  // A source without a value leaves a bool target at false even though it succeeded. That differs
  // from the callback methods with a target, which report true after a plain task.
  EXPECT_FALSE(fromPlain.GetTask().Result()) << "the default value";
  TaskCompletionSource<bool> fromBool;
  QTaskExtensions::MarshalResults(fromBool, Task<>::FromResult(true));
  EXPECT_TRUE(fromBool.GetTask().Result());
  TaskCompletionSource<bool> fromCanceled;
  QTaskExtensions::MarshalResults(fromCanceled, Task<>::FromCanceled());
  EXPECT_TRUE(fromCanceled.GetTask().IsCanceled());
  TaskCompletionSource<int> fromFaulted;
  QTaskExtensions::MarshalResults(fromFaulted, Task<>::FromException(Error("e")));
  EXPECT_EQ(FirstMessage(fromFaulted.GetTask()), "e");
}

TEST_F(QTaskExtensionsTest, MarshalResultsRefusesARunningSourceAndAnEndedTarget) {
  TaskCompletionSource<bool> target;
  try {
    // This source's task is never ended, so there is no outcome to copy, and the call throws
    // rather than waits.
    QTaskExtensions::MarshalResults(target, TaskCompletionSource<>().GetTask());
    FAIL() << "no exception";
  } catch (const sys::InvalidOperationException& error) {
    EXPECT_EQ(error.Message(), "The source task was not completed");
  }
  // Ends the target by hand so that the next call meets one that already has its outcome.
  target.SetResult(true);
  EXPECT_THROW(QTaskExtensions::MarshalResults(target, Task<>::CompletedTask()), sys::InvalidOperationException);
  // The refused copy left the value alone; copying the plain task would have made it false.
  EXPECT_TRUE(target.GetTask().Result());
}

TEST_F(QTaskExtensionsTest, SynchronousUnwrapEndsAsTheOuterOrTheInnerTask) {
  // The outer task never delivered an inner one, so its own cancellation or error becomes the
  // outcome.
  EXPECT_TRUE(QTaskExtensions::SynchronousUnwrap(Task<>::FromCanceled<Task<>>()).IsCanceled());
  EXPECT_EQ(FirstMessage(QTaskExtensions::SynchronousUnwrap(Task<>::FromException<Task<int>>(Error("outer")))), "outer");
  TaskCompletionSource<int> inner;
  // The outer task has ended but the inner one is still open, so the unwrapped task ends only with
  // the SetException below.
  const auto unwrapped = QTaskExtensions::SynchronousUnwrap(Task<>::FromResult(inner.GetTask()));
  inner.SetException(Error("inner"));
  EXPECT_EQ(FirstMessage(unwrapped), "inner");
  const auto plain = QTaskExtensions::SynchronousUnwrap(Task<>::FromResult(Task<>::CompletedTask()));
  // An unwrapped plain task is a bool task underneath and holds true when the inner one ended
  // well.
  EXPECT_TRUE(plain.As<bool>().Result());
}

TEST_F(QTaskExtensionsTest, LogIfAnyErrorsPassesAnUnsuccessfulResultOnCheckedAndLogsNothing) {
  const auto failed = Result<>::Error(sys::Object(std::string("Denied")));
  // Makes sure the result starts unchecked, so that the checked mark found later can come only
  // from LogIfAnyErrors.
  ASSERT_FALSE(failed.IsErrorChecked());
  const auto result = QTaskExtensions::LogIfAnyErrors(Task<>::FromResult(failed), logger_, "Fetch");
  // Only a fault or a cancellation of the task is logged. An unsuccessful Result passes in
  // silence, so the caller has to test IsSuccessful itself.
  EXPECT_TRUE(logger_.Lines().empty());
  ASSERT_TRUE(result.IsCompletedSuccessfully());
  EXPECT_TRUE(result.Result().IsErrorChecked());
  EXPECT_FALSE(result.Result().IsSuccessful());
}

TEST_F(QTaskExtensionsTest, LogIfAnyErrorsEndsAsTheAntecedentAfterLogging) {
  EXPECT_TRUE(QTaskExtensions::LogIfAnyErrors(Task<>::FromCanceled(), logger_, "a").IsCanceled());
  EXPECT_TRUE(QTaskExtensions::LogIfAnyErrors(Task<>::FromException<int>(Error("e")), logger_, "b").IsFaulted());
  EXPECT_EQ(QTaskExtensions::LogIfAnyErrors(Task<>::FromResult(4), logger_, "c").Result(), 4);
  // The names a, b and c tie each line to its call: the cancellation is a warning, the fault an
  // error, and the success of c appears in neither list.
  EXPECT_THAT(Texts(LogLevel::Warn), ElementsAre("Task 'a' has been canceled."));
  EXPECT_THAT(Texts(LogLevel::Error), ElementsAre("Task 'b' has faulted."));
}

TEST_F(QTaskExtensionsTest, SafeWaitSwallowsEveryErrorOfTheWait) {
  EXPECT_NO_THROW(QTaskExtensions::SafeWait(Task<>::FromException(Error("e")), sys::TimeSpan::FromSeconds(1)));
  EXPECT_NO_THROW(QTaskExtensions::SafeWait(Task<>::FromCanceled(), sys::TimeSpan::FromSeconds(1)));
  // A negative timeout must not surface as an exception either, even though the task has already
  // ended.
  EXPECT_NO_THROW(QTaskExtensions::SafeWait(Task<>::CompletedTask(), sys::TimeSpan::FromMilliseconds(-5)));
  // The task never ends, so the wait runs out after a millisecond and still returns normally. A
  // return from SafeWait is therefore no proof that the task has ended.
  EXPECT_NO_THROW(QTaskExtensions::SafeWait(TaskCompletionSource<>().GetTask(), sys::TimeSpan::FromMilliseconds(1)));
}

TEST_F(QTaskExtensionsTest, ContinueWithGenericPassesTheOptionsThrough) {
  // The antecedent succeeded, so OnlyOnFaulted rules the continuation out; its task then ends
  // canceled rather than staying pending.
  const auto skipped = QTaskExtensions::ContinueWithGeneric(Task<>::FromResult(1), [](const Task<int>& t) { return t.Result(); },
                                                            sys::TaskContinuationOptions::OnlyOnFaulted);
  EXPECT_TRUE(skipped.IsCanceled());
  // Without options the continuation runs for this successful antecedent and gives 1 + 1.
  const auto ran = QTaskExtensions::ContinueWithGeneric(Task<>::FromResult(1), [](const Task<int>& t) { return t.Result() + 1; });
  EXPECT_EQ(ran.Result(), 2);
}

}  // namespace
}  // namespace Qalvi::Core::Tasks
