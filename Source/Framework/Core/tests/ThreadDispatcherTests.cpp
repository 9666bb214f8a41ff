/*
 * Exercises a queue that carries actions from other threads to the thread that made the
 * dispatcher, here the one running the test. Calls made on that owner thread run at once, while
 * calls from elsewhere wait until the owner calls ExecuteTasks, which returns how many actions it
 * ran. Workers are therefore either joined before the drain or polled while the owner keeps
 * draining. The console is captured because one kind of failure is reported only there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"

namespace TovelGames::Framework::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

// Drains on this (the owner) thread until the worker's result is there.
template <class T>
T DrainUntilReady(ThreadDispatcher& dispatcher, std::future<T>& worker) {
  while (worker.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) dispatcher.ExecuteTasks();
  // Called only once the result is ready. Blocking here earlier would deadlock: the worker waits
  // for its action to be drained, and this is the thread that drains.
  return worker.get();
}

class ThreadDispatcherTest : public ::testing::Test {
 protected:
  // Made anew for each test on the test's thread, which thereby becomes the owner.
  ThreadDispatcher dispatcher_;
  stavo::ConsoleCapture console_;
};

TEST_F(ThreadDispatcherTest, OnTheOwnerThreadActionsRunAtOnce) {
  bool ran = false;
  dispatcher_.RunOnOwnerThreadAsync([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(dispatcher_.RunOnOwnerThread([] { return 7; }), 7);
  // Nothing was queued, as both actions had already run inside their calls.
  EXPECT_EQ(dispatcher_.ExecuteTasks(), 0);
}

TEST_F(ThreadDispatcherTest, ActionsFromAWorkerWaitForTheNextDrain) {
  std::vector<int> ran;  // touched on this thread only
  std::thread worker([&] {
    EXPECT_FALSE(dispatcher_.IsOnOwnerThread());
    dispatcher_.RunOnOwnerThreadAsync([&] { ran.push_back(1); });
    dispatcher_.RunOnOwnerThreadAsync([&] { ran.push_back(2); });
  });
  // Once joined, both actions are in the queue, so an empty list afterwards shows that they wait
  // for the drain and not for the worker.
  worker.join();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(dispatcher_.ExecuteTasks(), 2);
  EXPECT_THAT(ran, ElementsAre(1, 2));
  EXPECT_EQ(dispatcher_.ExecuteTasks(), 0);
}

TEST_F(ThreadDispatcherTest, ADrainRunsWhatFourProducersQueueWhileItRuns) {
  constexpr int kProducers = 4;
  constexpr int kActionsEach = 2000;
  std::vector<std::vector<int>> seen(kProducers);  // touched on this thread only
  std::atomic<int> finishedProducers{0};
  std::vector<std::thread> producers;
  for (int producer = 0; producer < kProducers; ++producer) {
    producers.emplace_back([&, producer] {
      for (int i = 0; i < kActionsEach; ++i) {
        // The producer number and i are copied, because the action runs later, when the loop has
        // moved on. Only seen is taken by reference, as it outlives the drains.
        dispatcher_.RunOnOwnerThreadAsync([&seen, producer, i] { seen[producer].push_back(i); });
      }
      // Raised after the producer's last action is queued, so a count of 4 means that all actions
      // are in the queue or have run.
      ++finishedProducers;
    });
  }
  int executed = 0;
  while (finishedProducers.load() < kProducers) executed += dispatcher_.ExecuteTasks();
  // The last producer may queue actions and finish after the loop's final drain, so one more drain
  // collects the rest. The total is then 4 * 2000 = 8000.
  executed += dispatcher_.ExecuteTasks();
  for (auto& producer : producers) producer.join();

  EXPECT_EQ(executed, kProducers * kActionsEach);
  for (const auto& actions : seen) {
    ASSERT_EQ(actions.size(), static_cast<std::size_t>(kActionsEach));
    for (int i = 0; i < kActionsEach; ++i) ASSERT_EQ(actions[i], i);  // each producer's order is kept
  }
}

TEST_F(ThreadDispatcherTest, ActionsQueuedDuringADrainRunInTheSameDrain) {
  std::vector<std::string> ran;
  std::thread([&] {
    // Each nested action is queued from a new thread, since a call on the owner thread would run
    // at once instead. That thread is joined inside the running action, so its action is queued
    // before the outer one ends. It also means the drain cannot hold the queue's lock while an
    // action runs, or the join would never return.
    dispatcher_.RunOnOwnerThreadAsync([&] {
      ran.push_back("first");
      // Queued from another thread while this drain runs.
      std::thread([&] {
        dispatcher_.RunOnOwnerThreadAsync([&] {
          ran.push_back("second");
          std::thread([&] { dispatcher_.RunOnOwnerThreadAsync([&] { ran.push_back("third"); }); }).join();
        });
      }).join();
    });
  }).join();
  // Only the first action was queued when the drain began.
  EXPECT_EQ(dispatcher_.ExecuteTasks(), 3);
  EXPECT_THAT(ran, ElementsAre("first", "second", "third"));
}

TEST_F(ThreadDispatcherTest, FailuresGoToOnErrorOrAreDroppedAndNeverStopTheDrain) {
  std::vector<std::string> ran;
  std::thread([&] {
    // Without an error handler the exception vanishes: it neither reaches a caller nor leaves a
    // console line.
    dispatcher_.RunOnOwnerThreadAsync([] { throw std::runtime_error("dropped"); });
    dispatcher_.RunOnOwnerThreadAsync([] { throw std::runtime_error("reported"); },
                                      [&](const std::exception_ptr& error) { ran.push_back(sys::ExceptionMessage(error)); });
    // The handler throws as well, and it is its exception, "second", that ends up in the console.
    dispatcher_.RunOnOwnerThreadAsync([] { throw std::runtime_error("first"); },
                                      [](const std::exception_ptr&) { throw sys::InvalidOperationException("second"); });
    dispatcher_.RunOnOwnerThreadAsync([&] { ran.push_back("next"); });
  }).join();

  // Failed actions count as executed, so all four are included.
  EXPECT_EQ(dispatcher_.ExecuteTasks(), 4);
  EXPECT_THAT(ran, ElementsAre("reported", "next"));
  const auto lines = console_.Lines();
  ASSERT_EQ(lines.size(), 2u);  // one record and its exception
  EXPECT_EQ(lines[0].type, stavo::LogType::Error);
  EXPECT_THAT(lines[0].text, EndsWith("TaskQueue encounter with an exception: second"));
}

TEST_F(ThreadDispatcherTest, AnInlineFailureGoesToOnErrorToo) {
  std::string reported;
  // The action and its handler both run before this call returns, so the text can be read without
  // a drain.
  dispatcher_.RunOnOwnerThreadAsync([] { throw std::runtime_error("inline"); },
                                    [&](const std::exception_ptr& error) { reported = sys::ExceptionMessage(error); });
  // Dropped even when run inline: the exception does not come out of the call.
  dispatcher_.RunOnOwnerThreadAsync([] { throw std::runtime_error("dropped"); });
  EXPECT_EQ(reported, "inline");
  EXPECT_TRUE(console_.Lines().empty());
}

TEST_F(ThreadDispatcherTest, DrainingOffTheOwnerThreadFailsAndTakesNothing) {
  std::thread([&] { dispatcher_.RunOnOwnerThreadAsync([] {}); }).join();
  std::thread([&] {
    // Caught inside the thread, because an exception that leaves a std::thread's function ends the
    // program.
    try {
      dispatcher_.ExecuteTasks();
      ADD_FAILURE() << "no exception";
    } catch (const sys::InvalidOperationException& error) {
      EXPECT_STREQ(error.what(), "This method should be called on Allocation Thread.");
    }
  }).join();
  // The refused drain left the action in the queue, so the owner still finds it.
  EXPECT_EQ(dispatcher_.ExecuteTasks(), 1);
}

TEST_F(ThreadDispatcherTest, RunOnOwnerThreadHandsTheValueOrTheExceptionToTheWorker) {
  std::thread::id ranOn;
  // The async policy is essential: a deferred task would never report ready, and DrainUntilReady
  // would loop forever.
  auto value = std::async(std::launch::async, [&] {
    return dispatcher_.RunOnOwnerThread([&] {
      // Runs on the owner thread although the lambda comes from the worker, which is what the
      // comparison with this thread's id shows.
      ranOn = std::this_thread::get_id();
      return std::string("from the owner");
    });
  });
  EXPECT_EQ(DrainUntilReady(dispatcher_, value), "from the owner");
  EXPECT_EQ(ranOn, std::this_thread::get_id());

  auto failure = std::async(std::launch::async, [&] {
    try {
      // The return type is spelled out because a body that only throws would be deduced as void.
      // The exception must arrive with its own type, or the worker's catch would miss it.
      dispatcher_.RunOnOwnerThread([]() -> int { throw sys::TimeoutException("too late"); });
    } catch (const sys::TimeoutException& error) {
      return std::string(error.what());
    }
    return std::string("no exception");
  });
  EXPECT_EQ(DrainUntilReady(dispatcher_, failure), "too late");

  auto nothing = std::async(std::launch::async, [&] { dispatcher_.RunOnOwnerThread([] {}); });
  // There is no value to compare; the check is that the call without a result comes back at all.
  DrainUntilReady(dispatcher_, nothing);
}

}  // namespace
}  // namespace TovelGames::Framework::Core
