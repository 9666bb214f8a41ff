/*
 * Checks that a lock runs task creators one after another in call order and passes each task's
 * outcome to the caller that queued it. The tests keep a request open with a completion source,
 * end it by hand, and read which creators have started. Continuations run inside the completing
 * call, so the checks follow directly without waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Base/Tasks/Task.h"
#include "Sdk/Core/Tasks/TaskLock.h"
#include "Sdk/Core/tests/TaskErrors.h"

namespace Qalvi::Core::Tasks {
namespace {

using sys::Task;
using sys::TaskCompletionSource;
using ::testing::ElementsAre;

using Core::testing::Error;

class TaskLockTest : public ::testing::Test {
 protected:
  // A creator that notes its start and returns `source`'s task.
  template <class T>
  auto Creator(const std::string& name, TaskCompletionSource<T> source) {
    // The source is captured by value, yet its copies share one task: when the test completes its
    // own copy, the task returned here ends.
    return [this, name, source] {
      started_.push_back(name);
      return source.GetTask();
    };
  }

  TaskLock lock_;
  // Names are added when a creator runs, not when it is queued, so the list shows who has been
  // given the lock.
  std::vector<std::string> started_;
};

TEST_F(TaskLockTest, ARequestOnAFreeLockStartsItsCreatorBeforeLockReturns) {
  TaskCompletionSource<int> first;
  const auto result = lock_.Lock(Creator("first", first));
  EXPECT_THAT(started_, ElementsAre("first"));
  first.SetResult(1);
  EXPECT_EQ(result.Result(), 1);
}

TEST_F(TaskLockTest, QueuedRequestsStartInCallOrderEachAfterThePreviousEndedWithTheirOwnOutcomes) {
  TaskCompletionSource<int> first;
  TaskCompletionSource<int> second;
  TaskCompletionSource<int> third;
  const auto r1 = lock_.Lock(Creator("first", first));
  const auto r2 = lock_.Lock(Creator("second", second));
  const auto r3 = lock_.Lock(Creator("third", third));
  EXPECT_THAT(started_, ElementsAre("first"));
  first.SetResult(10);
  EXPECT_THAT(started_, ElementsAre("first", "second"));
  EXPECT_EQ(r1.Result(), 10);
  // Cancellation ends a turn just as a result does, so "third" starts within this call.
  second.SetCanceled();
  EXPECT_THAT(started_, ElementsAre("first", "second", "third"));
  EXPECT_TRUE(r2.IsCanceled());
  third.SetException(Error("third"));
  ASSERT_TRUE(r3.IsFaulted());
  EXPECT_EQ(sys::ExceptionMessage(r3.FirstException()), "third");
}

TEST_F(TaskLockTest, TheCallersOutcomeArrivesBeforeTheNextCreatorStarts) {
  TaskCompletionSource<int> first;
  const auto r1 = lock_.Lock(Creator("first", first));
  bool firstEndedWhenSecondStarted = false;
  // This creator runs inside first.SetResult below, so it sees r1 as it stands at the moment the
  // lock passes on. The locals it captures by reference are still alive then.
  lock_.Lock([&] {
    firstEndedWhenSecondStarted = r1.IsCompleted();
    return Task<>::FromResult(2);
  });
  first.SetResult(1);
  EXPECT_TRUE(firstEndedWhenSecondStarted);
}

TEST_F(TaskLockTest, AFaultingCreatorTaskFaultsItsCallerAndTheNextStillRuns) {
  TaskCompletionSource<int> first;
  const auto r1 = lock_.Lock(Creator("first", first));
  const auto r2 = lock_.Lock([] { return Task<>::FromResult(2); });
  // With two errors, "a" stays the first exception of the caller's task, and the fault still
  // releases the lock.
  first.SetException({Error("a"), Error("b")});
  EXPECT_EQ(sys::ExceptionMessage(r1.FirstException()), "a");
  EXPECT_EQ(r2.Result(), 2);
}

TEST_F(TaskLockTest, AnAlreadyCanceledTaskEndsAtOnceAndTheNextStartsInsideTheSameCall) {
  TaskCompletionSource<int> blocker;
  const auto r1 = lock_.Lock(Creator("blocker", blocker));
  // The returned task has already ended, so nothing will complete it later. The lock must move on
  // by itself, and blocker.SetResult(0) therefore starts both this creator and "last".
  const auto r2 = lock_.Lock([this] {
    started_.push_back("canceled");
    return Task<>::FromCanceled<int>();
  });
  TaskCompletionSource<int> last;
  const auto r3 = lock_.Lock(Creator("last", last));
  blocker.SetResult(0);
  EXPECT_TRUE(r2.IsCanceled());
  EXPECT_THAT(started_, ElementsAre("blocker", "canceled", "last"));
  last.SetResult(3);
  EXPECT_EQ(r3.Result(), 3);
}

TEST_F(TaskLockTest, APlainCreatorsTaskIsForwarded) {
  TaskCompletionSource<> plain;
  const auto result = lock_.Lock(Creator("plain", plain));
  EXPECT_FALSE(result.IsCompleted());
  plain.SetResult();
  EXPECT_TRUE(result.IsCompletedSuccessfully());
  // The lock is free again after the plain task, so this creator runs at once and its canceled
  // state is visible on return.
  EXPECT_TRUE(lock_.Lock([] { return Task<>::FromCanceled(); }).IsCanceled());
}

TEST_F(TaskLockTest, ACreatorThatRaisesOrReturnsNoTaskDoesNotKeepTheLock) {
  // The exception does not leave Lock; it becomes the fault of the returned task. The empty task
  // in the next request is turned into a fault too, and both give up the lock.
  const auto raising = lock_.Lock([]() -> Task<int> { throw sys::FormatException("creator"); });
  const auto empty = lock_.Lock([] { return Task<>(); });
  const auto next = lock_.Lock([] { return Task<>::FromResult(std::string("next")); });
  EXPECT_EQ(sys::ExceptionMessage(raising.FirstException()), "creator");
  EXPECT_TRUE(empty.IsFaulted());
  empty.Exception();
  EXPECT_EQ(next.Result(), "next");
}

TEST(TaskLockLifetime, RequestsQueuedWhenTheLockGoesStillRun) {
  TaskCompletionSource<int> first;
  Task<int> second;
  {
    // The lock is destroyed while the first task is pending and the second request is still
    // queued. The queue must therefore not depend on the lock object's lifetime, or second would
    // never end.
    TaskLock lock;
    lock.Lock([first] { return first.GetTask(); });
    second = lock.Lock([] { return Task<>::FromResult(2); });
  }
  first.SetResult(1);
  EXPECT_EQ(second.Result(), 2);
}

}  // namespace
}  // namespace Qalvi::Core::Tasks
