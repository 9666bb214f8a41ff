/*
 * Raises events whose handlers write to locals of the test, then compares those locals with the
 * order and number of calls expected. Handlers capture by reference, so each event is local to the
 * test that owns the captured variables. The cases go from plain delivery and removal, through
 * handlers that change or raise the event while it is being delivered, to four threads sharing one
 * event.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Base/Event.h"

namespace {

TEST(Event, DeliversInSubscriptionOrder) {
  sys::Event<int, const std::string&> changed;
  std::vector<std::string> calls;
  changed.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
  changed.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
  changed.Raise(1, "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
  EXPECT_EQ(changed.Count(), 2u);
}

TEST(Event, UnsubscribeAndClear) {
  sys::Event<> event;
  int calls = 0;
  const auto id = event.Subscribe([&] { ++calls; });
  // Adds ten instead of one so that the total tells which handler ran: 10 means this one alone, 11
  // would mean that both did.
  event.Subscribe([&] { calls += 10; });
  EXPECT_TRUE(event.Unsubscribe(id));
  EXPECT_FALSE(event.Unsubscribe(id));
  event.Raise();
  EXPECT_EQ(calls, 10);
  event.Clear();
  event.Raise();
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, OnceHandlerRunsOnceEvenWhenItRaisesAgain) {
  sys::Event<> event;
  int calls = 0;
  event.SubscribeOnce([&] {
    ++calls;
    EXPECT_EQ(event.Count(), 0u);  // already gone while it runs
    // This nested raise finds no handler. Were the handler still subscribed while it runs, it
    // would call itself without end.
    event.Raise();
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, 1);
}

TEST(Event, ChangesDuringDeliveryApplyToTheNextDelivery) {
  sys::Event<> event;
  std::vector<std::string> calls;
  // Declared ahead of the first handler, which captures it by reference; the real id is stored
  // before the first Raise, so the handler reads a valid one.
  sys::SubscriptionId second = 0;
  event.Subscribe([&] {
    calls.push_back("first");
    event.Unsubscribe(second);
    event.Subscribe([&] { calls.push_back("added"); });
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  // "first" runs again and subscribes another "added" handler, but that one has to wait for a
  // third raise, so "added" appears once here.
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, AThrowingHandlerStopsTheDelivery) {
  sys::Event<> event;
  bool laterCalled = false;
  event.Subscribe([] { throw std::runtime_error("handler failed"); });
  event.Subscribe([&] { laterCalled = true; });
  EXPECT_THROW(event.Raise(), std::runtime_error);
  EXPECT_FALSE(laterCalled);
}

TEST(Event, ConcurrentSubscribeAndRaise) {
  sys::Event<int> event;
  // Atomic because a raise on one thread also runs the handlers that other threads have subscribed
  // at that moment.
  std::atomic<int> total{0};
  std::atomic<int> onceCalls{0};
  event.SubscribeOnce([&](int) { ++onceCalls; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        const auto id = event.Subscribe([&](int n) { total += n; });
        event.Raise(1);
        event.Unsubscribe(id);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(onceCalls, 1);
  // The lower bound is 4 threads * 200 raises * 1 = 800; overlapping subscriptions only push the
  // total higher.
  EXPECT_GE(total, 800);  // each raise reaches at least its own thread's handler
  EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
