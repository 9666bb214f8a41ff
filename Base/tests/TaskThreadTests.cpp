/*
 * Checks threads, the worker pool and the per-thread current context against what the system
 * itself reports, reading names and processor sets back through pthread and sched calls. Thread
 * bodies and pool items write into locals captured by reference, so a test first joins the thread,
 * destroys the pool or waits on a promise, and only then reads them. Promises also hold a body
 * back where a test needs it to be still running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Base/Sanitizers.h"
#include "Base/Tasks/SynchronizationContext.h"
#include "Base/Tasks/Task.h"
#include "Base/Tasks/Thread.h"
#include "Base/Tasks/ThreadPool.h"
#include "Base/tests/TaskTestSupport.h"

namespace {

using sys::Thread;
using sys::TimeSpan;

std::string SystemName() {
  // Linux keeps at most 15 bytes and a terminator, so 32 is ample. The zero fill makes the result
  // an empty string if the call fails.
  char name[32] = {};
  pthread_getname_np(pthread_self(), name, sizeof name);
  return name;
}

cpu_set_t CurrentProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // Process id 0 means the calling thread, so this must run on the thread whose processors are
  // wanted.
  sched_getaffinity(0, sizeof set, &set);
  return set;
}

// The first `count` processors of `from`.
cpu_set_t FirstProcessors(const cpu_set_t& from, int count) {
  cpu_set_t set;
  CPU_ZERO(&set);
  // Takes processors in ascending order until `count` are found: from {2, 3, 5} with a count of 2
  // it gives {2, 3}. If `from` has fewer, all of them are returned.
  for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&set) < count; ++cpu) {
    if (CPU_ISSET(cpu, &from)) CPU_SET(cpu, &set);
  }
  return set;
}

TEST(TaskThread, ItsBodyMayRunOnEveryProcessorItsCreatorMay) {
  const cpu_set_t whole = CurrentProcessors();
  std::vector<cpu_set_t> creatorSets{whole, FirstProcessors(whole, 1)};
  // With two processors or fewer, this set would only repeat the whole set.
  if (CPU_COUNT(&whole) > 2) creatorSets.push_back(FirstProcessors(whole, 2));
  for (const cpu_set_t& creatorSet : creatorSets) {
    SCOPED_TRACE(CPU_COUNT(&creatorSet));
    // A creator of its own, so that this test's thread keeps its processors.
    std::thread creator([&creatorSet] {
      // A failed ASSERT returns from this lambda only, so the creator thread ends and the loop
      // goes on to the next set.
      ASSERT_EQ(sched_setaffinity(0, sizeof creatorSet, &creatorSet), 0);
      // How the new thread's start interleaves with its creator varies from run to run, so a
      // single round would show little.
      for (int round = 0; round < 20; ++round) {
        std::promise<void> started;
        // A shared future can be copied into the body, which a plain future cannot.
        auto release = started.get_future().share();
        cpu_set_t seen;
        CPU_ZERO(&seen);
        Thread thread([&seen, release] {
          // Holds the body until Start has returned, so the set it reads is the one left after its
          // creator has finished starting it.
          release.wait();
          seen = CurrentProcessors();
        }, "Placed");
        thread.Start();
        started.set_value();
        thread.Join();
        EXPECT_TRUE(CPU_EQUAL(&seen, &creatorSet));
        // An empty body ends before its creator may have placed it.
        Thread quick([] {});
        quick.Start();
        quick.Join();
      }
      // Starting threads must not have altered the creator's own processors either.
      const cpu_set_t creatorsOwn = CurrentProcessors();
      EXPECT_TRUE(CPU_EQUAL(&creatorsOwn, &creatorSet));
    });
    creator.join();
  }
}

TEST(TaskThread, RunsItsBodyUnderItsNameCutToFifteenBytesForTheSystem) {
  std::string fullName;
  std::string systemName;
  Thread thread([&] {
    fullName = Thread::CurrentName();
    systemName = SystemName();
  }, "Analytics Buffer SQLite Worker Thread.");
  EXPECT_FALSE(thread.IsAlive());
  thread.Start();
  thread.Join();
  EXPECT_EQ(thread.Name(), "Analytics Buffer SQLite Worker Thread.");
  EXPECT_EQ(fullName, "Analytics Buffer SQLite Worker Thread.");
  // "Analytics" is 9 bytes, the space makes 10 and "Buffe" 15. Only the system's copy is cut.
  EXPECT_EQ(systemName, "Analytics Buffe");
  EXPECT_FALSE(thread.IsAlive());
}

TEST(TaskThread, AnEmptyNameLeavesTheThreadUnnamed) {
  // Starts out non-empty, so a body that never ran would fail the check below.
  std::string name = "unset";
  Thread thread([&] { name = Thread::CurrentName(); });
  thread.Start();
  thread.Join();
  EXPECT_EQ(name, "");
}

TEST(TaskThread, TimedJoinGivesUpWhileTheBodyRuns) {
  std::promise<void> release;
  auto released = release.get_future().share();
  Thread thread([released] { released.wait(); }, "Blocked");
  thread.Start();
  EXPECT_TRUE(thread.IsAlive());
  // The body is still waiting on the promise, so this join can only time out. The thread stays
  // joinable afterwards.
  EXPECT_FALSE(thread.Join(TimeSpan::FromMilliseconds(1)));
  release.set_value();
  // -1 millisecond waits without limit, so the promise has to be fulfilled before this line.
  EXPECT_TRUE(thread.Join(TimeSpan::FromMilliseconds(-1)));
  EXPECT_FALSE(thread.IsAlive());
}

TEST(TaskThread, MisuseIsRefused) {
  Thread thread([] {});
  EXPECT_THROW(thread.Join(), sys::InvalidOperationException);
  thread.Start();
  // Refused whether or not the empty body has already ended: a thread starts once.
  EXPECT_THROW(thread.Start(), sys::InvalidOperationException);
  EXPECT_THROW(thread.Join(TimeSpan::FromMilliseconds(-2)), sys::ArgumentOutOfRangeException);
  thread.Join();
}

TEST(TaskThread, AnEscapingErrorIsReportedAndEndsOnlyThatThread) {
  std::mutex mutex;
  std::string reported;
  const auto id = sys::UnhandledThreadExceptions().Subscribe([&](std::exception_ptr error) {
    std::lock_guard lock(mutex);
    reported = sys::ExceptionMessage(error);
  });
  Thread thread([] { throw sys::FormatException("escaped"); }, "Failing");
  thread.Start();
  thread.Join();
  // The handler refers to this test's locals, so it is removed before they go out of scope.
  sys::UnhandledThreadExceptions().Unsubscribe(id);
  EXPECT_EQ(reported, "escaped");
}

TEST(TaskThreadPool, RunsEveryItemOnItsNamedWorkersAndFinishesTheQueueWhenDestroyed) {
  std::atomic<int> runs = 0;
  std::mutex mutex;
  std::set<std::string> names;
  {
    // Declared after the counter, mutex and set its items refer to. Its destructor returns only
    // when the queue is finished, which is why the count can be read right after the block.
    sys::ThreadPool pool(3, "Test Worker");
    for (int i = 0; i < 100; ++i) {
      pool.Post([&] {
        ++runs;
        std::lock_guard lock(mutex);
        names.insert(Thread::CurrentName());
      });
    }
  }
  EXPECT_EQ(runs.load(), 100);
  // One worker may have taken every item, so each name seen is checked instead of expecting all
  // three.
  for (const auto& name : names) EXPECT_THAT(name, ::testing::AnyOf("Test Worker 1", "Test Worker 2", "Test Worker 3"));
}

TEST(TaskThreadPool, TaskRunEndsWithTheWorksValueOrErrorOnASharedPoolThread) {
  const auto value = sys::Task<>::Run([] { return Thread::CurrentName(); });
  EXPECT_THAT(value.Result(), ::testing::StartsWith("Pool Worker "));
  const auto failing = sys::Task<>::Run([] { throw sys::FormatException("work"); });
  EXPECT_THROW(failing.Wait(), sys::FormatException);
}

TEST(TaskThreadPool, AForkedChildRunsTheWorkItQueuesOnTheSharedPoolOnWorkersOfItsOwn) {
  if (sys::kThreadSanitizer) GTEST_SKIP() << "ThreadSanitizer ends a child forked with threads once it starts one";
  // The pool's other workers may still be starting, and this clang's AddressSanitizer does not take its
  // allocator's locks across a fork: a child forked meanwhile can find them held forever.
  if (sys::kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer's allocator may stay locked in the forked child";
  // Running one item first makes sure the pool has a worker before the fork. Only the forking
  // thread exists in the child, so the child inherits the pool's memory without its workers.
  std::promise<void> started;
  sys::ThreadPool::Queue([&] { started.set_value(); });
  started.get_future().wait();
  const pid_t child = fork();
  if (child == 0) {
    std::promise<std::string> ran;
    sys::ThreadPool::Queue([&] { ran.set_value(Thread::CurrentName()); });
    auto name = ran.get_future();
    // The limit turns an item that never runs into exit code 1 instead of a child that hangs, and
    // the parent with it.
    const bool done = name.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // _exit skips destructors and exit handlers, and keeps the child from going on into the
    // remaining tests.
    _exit(done && name.get().starts_with("Pool Worker ") ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit code means something only after a normal exit, so a child ended by a signal fails
  // here as well.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(TaskSynchronizationContext, EachThreadHasItsOwnCurrentContextAndAScopeRestoresIt) {
  const auto outer = std::make_shared<sys::testing::ManualContext>();
  const auto inner = std::make_shared<sys::testing::ManualContext>();
  EXPECT_EQ(sys::SynchronizationContext::Current(), nullptr);
  {
    sys::SynchronizationContextScope first(outer);
    {
      sys::SynchronizationContextScope second(inner);
      EXPECT_EQ(sys::SynchronizationContext::Current(), inner);
      // Starts non-null, so the null checked below must have been stored by the other thread,
      // which does not inherit its creator's context.
      std::shared_ptr<sys::SynchronizationContext> seenElsewhere = outer;
      std::thread other([&] { seenElsewhere = sys::SynchronizationContext::Current(); });
      other.join();
      EXPECT_EQ(seenElsewhere, nullptr);
    }
    // Leaving the inner scope brings back the context that was current before it, not null.
    EXPECT_EQ(sys::SynchronizationContext::Current(), outer);
  }
  EXPECT_EQ(sys::SynchronizationContext::Current(), nullptr);
}

TEST(TaskSynchronizationContext, TheBaseContextPostsToThePoolAndSendsInline) {
  sys::SynchronizationContext context;
  std::promise<std::string> posted;
  context.Post([&] { posted.set_value(Thread::CurrentName()); });
  // Blocks until the pool has run the work, so the promise outlives its use there.
  EXPECT_THAT(posted.get_future().get(), ::testing::StartsWith("Pool Worker "));
  std::thread::id sentOn;
  // Send has run the work by the time it returns, so `sentOn` needs no synchronisation.
  context.Send([&] { sentOn = std::this_thread::get_id(); });
  EXPECT_EQ(sentOn, std::this_thread::get_id());
}

}  // namespace
