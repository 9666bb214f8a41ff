/*
 * Checks how a task ends, what can be read from it afterwards, and when a fault nobody looked at
 * is reported. A completion source is the writing side: a test ends it with a result, a
 * cancellation or errors, then reads the outcome through the task that GetTask hands out. The
 * fault-observation tests drop tasks while an UnobservedFaults recorder exists, so the recorder
 * has to be created before those tasks go.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Base/tests/TaskTestSupport.h"

namespace {

using sys::Task;
using sys::TaskCompletionSource;
using sys::TaskStatus;
using sys::testing::Error;
using sys::testing::UnobservedFaults;

// How a completion source can be ended, and how its task reads afterwards.
struct Ending {
  const char* name;
  // Throws InvalidOperationException if the source has already ended.
  std::function<void(TaskCompletionSource<int>&)> set;
  // The same ending through the Try form, which answers false where `set` throws.
  std::function<bool(TaskCompletionSource<int>&)> trySet;
  TaskStatus status;
};

std::vector<Ending> Endings() {
  return {
      {"result", [](auto& s) { s.SetResult(1); }, [](auto& s) { return s.TrySetResult(1); }, TaskStatus::RanToCompletion},
      {"canceled", [](auto& s) { s.SetCanceled(); }, [](auto& s) { return s.TrySetCanceled(); }, TaskStatus::Canceled},
      {"exception", [](auto& s) { s.SetException(Error("x")); }, [](auto& s) { return s.TrySetException(Error("x")); },
       TaskStatus::Faulted},
  };
}

TEST(TaskCompletionSource, EndsOnceWhicheverWayComesFirst) {
  // Runs all nine ordered pairs, the same ending twice included: a second SetResult(1) is refused
  // even though the value is the same.
  for (const auto& first : Endings()) {
    for (const auto& second : Endings()) {
      SCOPED_TRACE(std::string(first.name) + " then " + second.name);
      TaskCompletionSource<int> source;
      const auto task = source.GetTask();
      EXPECT_EQ(task.Status(), TaskStatus::Running);
      EXPECT_FALSE(task.IsCompleted());
      first.set(source);
      // Neither refused attempt may disturb the first ending, which is why the status is read only
      // after both.
      EXPECT_FALSE(second.trySet(source));
      EXPECT_THROW(second.set(source), sys::InvalidOperationException);
      EXPECT_EQ(task.Status(), first.status);
      EXPECT_TRUE(task.IsCompleted());
      // Result is read for this ending alone, since it rethrows for a canceled or faulted task.
      if (first.status == TaskStatus::RanToCompletion) {
        EXPECT_EQ(task.Result(), 1);
      }
      // Reading the error also marks the fault as observed, so dropping this task reports nothing.
      if (first.status == TaskStatus::Faulted) {
        EXPECT_EQ(sys::ExceptionMessage(task.FirstException()), "x");
      }
    }
  }
}

TEST(TaskCompletionSource, RefusesMissingErrors) {
  TaskCompletionSource<> source;
  EXPECT_THROW(source.SetException(std::exception_ptr()), sys::ArgumentException);
  EXPECT_THROW(source.TrySetException(std::vector<std::exception_ptr>{}), sys::ArgumentException);
  // One null spoils the whole list: "a" is not kept either, as the task is still running below.
  EXPECT_THROW(source.TrySetException({Error("a"), nullptr}), sys::ArgumentException);
  EXPECT_FALSE(source.GetTask().IsCompleted());
  EXPECT_THROW(Task<>::FromException(nullptr), sys::ArgumentNullException);
}

TEST(Task, StateQueriesMatchTheFinalState) {
  const auto done = Task<>::FromResult(std::string("v"));
  const auto canceled = Task<>::FromCanceled<int>();
  const auto faulted = Task<>::FromException(Error("boom"));
  EXPECT_TRUE(done.IsCompletedSuccessfully());
  EXPECT_FALSE(done.IsFaulted() || done.IsCanceled());
  EXPECT_EQ(done.Result(), "v");
  // Exception is null both here and for the canceled task, so a null does not by itself mean
  // success.
  EXPECT_EQ(done.Exception(), nullptr);
  EXPECT_TRUE(canceled.IsCanceled() && canceled.IsCompleted() && !canceled.IsCompletedSuccessfully());
  EXPECT_EQ(canceled.Exception(), nullptr);
  EXPECT_TRUE(faulted.IsFaulted() && faulted.IsCompleted() && !faulted.IsCompletedSuccessfully());
  EXPECT_EQ(sys::ExceptionMessage(faulted.FirstException()), "boom");
  EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
}

TEST(Task, ResultAndWaitRethrowTheFirstErrorOrTheCancellation) {
  TaskCompletionSource<int> source;
  // With two errors stored, Result and Wait throw the first one itself, not an aggregate around
  // both.
  source.SetException({Error("first"), Error("second")});
  const auto task = source.GetTask();
  try {
    (void)task.Result();
    // Without this line a Result that returned normally would skip the handler and let the test
    // pass.
    FAIL() << "no exception";
  } catch (const sys::InvalidOperationException& error) {
    EXPECT_EQ(error.Message(), "first");
  }
  EXPECT_THROW(task.Wait(), sys::InvalidOperationException);
  EXPECT_THROW(Task<>::FromCanceled<int>().Result(), sys::TaskCanceledException);
  EXPECT_THROW(Task<>::FromCanceled().Wait(), sys::OperationCanceledException);
}

TEST(Task, FaultAggregateKeepsEveryErrorInOrderWithTheFirstAsInner) {
  TaskCompletionSource<> source;
  source.SetException({Error("a"), Error("b")});
  const auto task = source.GetTask();
  // Stops the test on a wrong count, because the next line indexes element 1.
  ASSERT_EQ(task.InnerExceptions().size(), 2u);
  EXPECT_EQ(sys::ExceptionMessage(task.InnerExceptions()[1]), "b");
  EXPECT_EQ(sys::ExceptionMessage(task.FirstException()), "a");
  try {
    // An exception_ptr cannot be inspected directly, so the aggregate is thrown and caught to read
    // its type, message and inner errors.
    std::rethrow_exception(task.Exception());
  } catch (const sys::AggregateException& aggregate) {
    EXPECT_EQ(aggregate.TypeFullName(), "System.AggregateException");
    EXPECT_EQ(aggregate.Message(), "One or more errors occurred. (a) (b)");
    EXPECT_EQ(aggregate.InnerExceptions().size(), 2u);
    EXPECT_EQ(sys::ExceptionMessage(aggregate.InnerException()), "a");
  }
}

TEST(Task, TimedWaitGivesUpOrRefusesBadLengths) {
  TaskCompletionSource<> source;
  const auto task = source.GetTask();
  // A length of zero only asks: the task is still running, so the answer is false without waiting.
  EXPECT_FALSE(task.Wait(0));
  EXPECT_FALSE(task.Wait(sys::TimeSpan::FromMilliseconds(1)));
  EXPECT_THROW(task.Wait(-2), sys::ArgumentOutOfRangeException);
  // Widened to 64 bits before the addition: 2147483647 + 1 would overflow a 32-bit integer.
  EXPECT_THROW(task.Wait(std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1), sys::ArgumentOutOfRangeException);
  source.SetResult();
  // -1 means no time limit, so the source must be ended first or this call would never return.
  EXPECT_TRUE(task.Wait(-1));
  EXPECT_TRUE(task.Wait(0));
}

TEST(Task, WaitBlocksUntilAnotherThreadEndsTheTask) {
  TaskCompletionSource<int> source;
  // The lambda holds a copy of the source, and ending the copy ends the one task both refer to.
  std::thread worker([source]() mutable { source.SetResult(42); });
  // Holds in either order: Result blocks if the worker has not set 42 yet and returns at once if
  // it has.
  EXPECT_EQ(source.GetTask().Result(), 42);
  worker.join();
}

TEST(Task, EmptyTaskIsRefused) {
  const Task<int> empty;
  EXPECT_FALSE(empty);
  EXPECT_TRUE(empty == Task<int>());
  // A task that refers to nothing throws when asked for its state, rather than answering false.
  EXPECT_THROW((void)empty.IsCompleted(), sys::InvalidOperationException);
  EXPECT_THROW(empty.ContinueWith([](const Task<int>&) {}), sys::InvalidOperationException);
}

TEST(Task, CopiesShareOneTaskAndATypedTaskIsAPlainTask) {
  TaskCompletionSource<int> source;
  const Task<int> typed = source.GetTask();
  // The conversion shares the state instead of taking a snapshot, so the result set later through
  // the source shows up here.
  const Task<> plain = typed;
  EXPECT_TRUE(plain == typed);
  EXPECT_FALSE(plain == Task<>::CompletedTask());
  source.SetResult(3);
  EXPECT_TRUE(plain.IsCompletedSuccessfully());
}

TEST(Task, AsRecoversTheTypedTaskBehindAPlainOne) {
  const Task<> plain = Task<>::FromResult(true);
  ASSERT_TRUE(plain.As<bool>());
  EXPECT_TRUE(plain.As<bool>().Result());
  // A wrong type gives an empty task, not an exception. The plain completed task below carries no
  // bool, so it gives an empty one too.
  EXPECT_FALSE(plain.As<int>());
  EXPECT_FALSE(Task<>::CompletedTask().As<bool>());
}

TEST(TaskFaultObservation, UnobservedFaultIsReportedOnceWhenTheLastReferenceGoes) {
  UnobservedFaults faults;
  {
    auto task = Task<>::FromException(Error("lost"));
    auto copy = task;
    // Lets go of one of two references. The copy still holds the fault, so nothing may be reported
    // until the closing brace destroys it.
    task = Task<>();
    EXPECT_TRUE(faults.Messages().empty());
  }
  EXPECT_THAT(faults.Messages(), ::testing::ElementsAre("lost"));
}

TEST(TaskFaultObservation, ReadingTheFaultInAnyWayObservesIt) {
  const std::vector<std::pair<const char*, std::function<void(const Task<int>&)>>> readers = {
      {"Exception", [](const Task<int>& t) { t.Exception(); }},
      {"FirstException", [](const Task<int>& t) { t.FirstException(); }},
      {"InnerExceptions", [](const Task<int>& t) { t.InnerExceptions(); }},
      {"Result", [](const Task<int>& t) { EXPECT_ANY_THROW((void)t.Result()); }},
      {"Wait", [](const Task<int>& t) { EXPECT_ANY_THROW(t.Wait()); }},
  };
  UnobservedFaults faults;
  for (const auto& [name, read] : readers) {
    SCOPED_TRACE(name);
    // The task is a temporary whose last reference goes at the end of this statement, so a reader
    // that failed to observe the fault would have it recorded before the final check.
    read(Task<>::FromException<int>(Error(name)));
  }
  EXPECT_TRUE(faults.Messages().empty());
}

TEST(TaskFaultObservation, CanceledAndCompletedTasksReportNothing) {
  UnobservedFaults faults;
  // The returned tasks are discarded, so both are gone before the messages are read.
  Task<>::FromCanceled();
  Task<>::FromResult(1);
  EXPECT_TRUE(faults.Messages().empty());
}

}  // namespace
