/*
 * Compares three ways of running actions: on a serial background queue, immediately, and by hand
 * through ProcessQueue. Parameterized tests cover what the three share, namely that a throwing
 * action is logged without stopping the next and that a disposed dispatcher refuses work. The
 * remaining tests pin order, inline calls, the queue cap, disposal and timers. Promises and joins
 * set the order between threads, so the tests do not rely on sleeping.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Sdk/Core/Threading/ImmediateThreadDispatcher.h"
#include "Sdk/Core/Threading/ManualThreadDispatcher.h"
#include "Sdk/Core/Threading/SingleThreadDispatcher.h"
#include "Sdk/Core/Timers/MockTimer.h"
#include "Sdk/Core/tests/PreconditionFailures.h"
#include "Sdk/Core/tests/QLogCapture.h"

namespace Qalvi::Core::Threading {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A list that several threads append to.
class Trace {
 public:
  void Add(const std::string& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
  }
  std::vector<std::string> Entries() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so a caller can read it while other threads go on
    // appending.
    return entries_;
  }

 private:
  // Mutable so that the const Entries can lock it.
  mutable std::mutex mutex_;
  std::vector<std::string> entries_;
};

int ErrorRecords(const testing::QLogCapture& log, const std::string& text) {
  int count = 0;
  for (const auto& record : log.Records()) {
    // The message must match in full, and records of other levels are not counted.
    if (record.level == QLogger::LogLevel::Error && record.message == text) ++count;
  }
  return count;
}

using DispatcherMaker = std::function<std::shared_ptr<ThreadDispatcherBase>()>;
struct NamedMaker {
  const char* name;
  DispatcherMaker make;
};

// The manual dispatcher is made with true, so the test thread owns it and its actions run at once.
// With false, the shared test would wait for an action that nobody drains.
const NamedMaker kDispatchers[] = {
    {"serial", [] { return std::make_shared<SingleThreadDispatcher>(); }},
    {"immediate", [] { return std::make_shared<ImmediateThreadDispatcher>(); }},
    {"manual", [] { return std::make_shared<ManualThreadDispatcher>(true); }},
};

class EveryDispatcher : public ::testing::TestWithParam<NamedMaker> {};

// The names become the suffixes of the test names, so they must be unique and hold only characters
// valid there.
INSTANTIATE_TEST_SUITE_P(Dispatchers, EveryDispatcher, ::testing::ValuesIn(kDispatchers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EveryDispatcher, AFailingActionIsLoggedAndTheNextStillRuns) {
  testing::QLogCapture log;
  const auto dispatcher = GetParam().make();
  // The serial dispatcher runs actions on another thread, so the test waits for the second one
  // before going on.
  std::promise<void> secondRan;
  dispatcher->Invoke([] { throw std::runtime_error("boom"); });
  dispatcher->Invoke([&] { secondRan.set_value(); });
  secondRan.get_future().wait();
  dispatcher->Dispose();
  EXPECT_EQ(ErrorRecords(log, "Exception thrown during execution"), 1);
}

TEST_P(EveryDispatcher, OnceDisposedEveryOperationIsAFailedCheckThatDoesNothing) {
  const auto dispatcher = GetParam().make();
  dispatcher->Dispose();
  // Set up after Dispose, so the three texts expected below match the three refused calls.
  testing::PreconditionFailures failures;
  bool ran = false;
  dispatcher->Invoke([&] { ran = true; });
  // A refused timer or heartbeat gives null, so a caller must be ready for it after disposal.
  EXPECT_EQ(dispatcher->StartTimer(sys::TimeSpan(), [&] { ran = true; }), nullptr);
  EXPECT_EQ(dispatcher->GenerateHeartBeat(), nullptr);
  EXPECT_FALSE(ran);
  ASSERT_EQ(failures.Texts().size(), 3u);
  for (const auto& text : failures.Texts()) EXPECT_THAT(text, HasSubstr("disposed"));
}

TEST(SingleThreadDispatcherTest, RunsActionsOneAtATimeInOrderOffTheCallingThread) {
  const auto dispatcher = std::make_shared<SingleThreadDispatcher>();
  Trace trace;
  std::atomic<int> running = 0;
  std::atomic<bool> overlapped = false;
  std::atomic<bool> onCaller = false;
  const auto caller = std::this_thread::get_id();
  for (int i = 0; i < 20; ++i) {
    // The index is copied because the action may run after the loop has moved on. The other locals
    // are captured by reference, which WaitToFinish keeps valid by returning only when the actions
    // are done.
    dispatcher->Invoke([&, i] {
      // A count above one would mean that a second action began before the first had reached its
      // decrement.
      if (++running > 1) overlapped = true;
      if (std::this_thread::get_id() == caller) onCaller = true;
      trace.Add(std::to_string(i));
      --running;
    });
  }
  dispatcher->WaitToFinish();
  std::vector<std::string> expected;
  for (int i = 0; i < 20; ++i) expected.push_back(std::to_string(i));
  EXPECT_EQ(trace.Entries(), expected);
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(onCaller);
}

TEST(SingleThreadDispatcherTest, AnActionInvokedFromItsOwnActionRunsInline) {
  const auto dispatcher = std::make_shared<SingleThreadDispatcher>();
  Trace trace;
  dispatcher->Invoke([&] {
    // The inner action runs inside this call, so "inner" comes first. If it were queued, "outer
    // end" would come first.
    dispatcher->Invoke([&] { trace.Add("inner"); });
    trace.Add("outer end");
  });
  dispatcher->WaitToFinish();
  EXPECT_THAT(trace.Entries(), ElementsAre("inner", "outer end"));
}

TEST(SingleThreadDispatcherTest, ActionsBeyondTheCapAreDroppedSilently) {
  testing::QLogCapture log;
  // The running action counts toward the cap of 2: "1" is running, "2" takes the remaining place,
  // and "3" and "4" are dropped.
  const auto dispatcher = std::make_shared<SingleThreadDispatcher>(2);
  Trace trace;
  std::promise<void> firstStarted;
  std::promise<void> release;
  auto released = release.get_future().share();
  dispatcher->Invoke([&, released] {
    firstStarted.set_value();
    released.wait();
    trace.Add("1");
  });
  // Without this wait, the first action might still be queued rather than running when the others
  // arrive.
  firstStarted.get_future().wait();
  // The join makes sure that all three calls are made while the first action still holds its
  // place.
  std::thread([&] {
    for (const char* name : {"2", "3", "4"}) dispatcher->Invoke([&trace, name] { trace.Add(name); });
  }).join();
  release.set_value();
  dispatcher->WaitToFinish();
  EXPECT_THAT(trace.Entries(), ElementsAre("1", "2"));
  EXPECT_TRUE(log.Records().empty());
}

TEST(SingleThreadDispatcherTest, DisposeBlocksUntilTheAcceptedActionsHaveRun) {
  const auto dispatcher = std::make_shared<SingleThreadDispatcher>();
  std::promise<void> release;
  auto released = release.get_future().share();
  std::atomic<bool> lastRan = false;
  // Keeps the queue blocked, so that lastRan is not set before release is given.
  dispatcher->Invoke([released] { released.wait(); });
  dispatcher->Invoke([&] { lastRan = true; });
  bool ranBeforeDisposeReturned = false;
  // Dispose blocks until the queue is empty, so it runs on a thread of its own while this one
  // gives the release.
  std::thread disposer([&] {
    dispatcher->Dispose();
    // A plain bool is enough, because it is read only after the join.
    ranBeforeDisposeReturned = lastRan;
  });
  release.set_value();
  disposer.join();
  EXPECT_TRUE(ranBeforeDisposeReturned);
  EXPECT_TRUE(dispatcher->IsDisposed());
}

TEST(SingleThreadDispatcherTest, DisposeFromItsOwnActionDoesNotWaitForItself) {
  const auto dispatcher = std::make_shared<SingleThreadDispatcher>();
  std::promise<void> disposed;
  dispatcher->Invoke([&] {
    // Waiting for the accepted actions here would include the one that is calling, and the call
    // would never return.
    dispatcher->Dispose();
    disposed.set_value();
  });
  disposed.get_future().wait();
  EXPECT_TRUE(dispatcher->IsDisposed());
}

TEST(SingleThreadDispatcherTest, ItsTimersRunTheActionThroughTheDispatcher) {
  // Hands out mock timers and keeps the latest, so the test can move its clock by hand.
  class MockTimers : public ITimerFactory {
   public:
    std::shared_ptr<ITimer> CreateTimerBase(sys::TimeSpan delay, std::function<void()> action) override {
      last = std::make_shared<MockTimer>(delay, std::move(action));
      return last;
    }
    std::shared_ptr<MockTimer> last;
  };
  const auto timers = std::make_shared<MockTimers>();
  const auto dispatcher = std::make_shared<SingleThreadDispatcher>(timers, nullptr);
  std::promise<std::thread::id> ranOn;
  const auto timer = dispatcher->StartTimer(sys::TimeSpan::FromSeconds(1), [&] { ranOn.set_value(std::this_thread::get_id()); });
  ASSERT_EQ(timer, timers->last);
  EXPECT_EQ(timers->last->Delay(), sys::TimeSpan::FromSeconds(1));
  // Two seconds is past the timer's delay of one, so it fires without real waiting. The call comes
  // from the test thread, yet the action must run on the dispatcher's.
  timers->last->FakeUpdateDelay(sys::TimeSpan::FromSeconds(2));
  EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id()) << "on the dispatcher's pool thread";
  dispatcher->Dispose();
}

TEST(ManualThreadDispatcherTest, WithoutAnOwnerThreadNothingRunsBeforeProcessQueue) {
  ManualThreadDispatcher dispatcher(false);
  Trace trace;
  dispatcher.Invoke([&] {
    trace.Add("first");
    // Added while the queue is being drained, and still run by that same ProcessQueue call.
    dispatcher.Invoke([&] { trace.Add("queued meanwhile"); });
  });
  EXPECT_TRUE(dispatcher.HasQueuedActions());
  EXPECT_TRUE(trace.Entries().empty());
  dispatcher.ProcessQueue();
  EXPECT_THAT(trace.Entries(), ElementsAre("first", "queued meanwhile"));
  EXPECT_FALSE(dispatcher.HasQueuedActions());
}

TEST(ManualThreadDispatcherTest, TheOwnerThreadRunsAtOnceOtherThreadsQueue) {
  // With true, the constructing thread becomes the owner: its calls run at once, while those from
  // other threads wait for ProcessQueue.
  ManualThreadDispatcher dispatcher(true);
  Trace trace;
  dispatcher.Invoke([&] { trace.Add("owner"); });
  std::thread([&] { dispatcher.Invoke([&] { trace.Add("worker"); }); }).join();
  EXPECT_THAT(trace.Entries(), ElementsAre("owner"));
  dispatcher.ProcessQueue();
  EXPECT_THAT(trace.Entries(), ElementsAre("owner", "worker"));
}

TEST(ManualThreadDispatcherTest, DisposedItKeepsItsQueueUnrun) {
  ManualThreadDispatcher dispatcher(false);
  bool ran = false;
  dispatcher.Invoke([&] { ran = true; });
  dispatcher.Dispose();
  testing::PreconditionFailures failures;
  // After disposal this is a failed check that leaves the queue as it was, so the action stays
  // queued and never runs.
  dispatcher.ProcessQueue();
  EXPECT_FALSE(ran);
  EXPECT_TRUE(dispatcher.HasQueuedActions());
  EXPECT_EQ(failures.Texts().size(), 1u);
}

}  // namespace
}  // namespace Qalvi::Core::Threading
