/*
 * Exercises a first-in, first-out queue shared between threads: filling it from a vector, looking
 * at the head, taking items out and clearing it. On an empty queue Dequeue and Peek raise, while
 * TryDequeue answers with an empty optional, which lets a consumer poll without handling
 * exceptions. The threaded test packs the producer's number into each item, so that order and
 * completeness can be checked from the collected values alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "Base/Exception.h"
#include "Source/Framework/Core/Threading/ConcurrentQueue.h"

namespace TovelGames::Framework::Core {
namespace {

using ::testing::ElementsAre;

TEST(ConcurrentQueue, InitFromArrayKeepsTheOrderForToArrayAndDequeue) {
  const std::vector<std::string> values{"a", "b", "c"};
  auto queue = ConcurrentQueue<std::string>::InitFromArray(values);
  EXPECT_EQ(queue.Count(), 3);
  EXPECT_THAT(queue.ToArray(), ElementsAre("a", "b", "c"));
  EXPECT_EQ(queue.Peek(), "a");
  EXPECT_EQ(queue.Dequeue(), "a");
  EXPECT_EQ(queue.Dequeue(), "b");
  EXPECT_EQ(queue.Dequeue(), "c");
  EXPECT_EQ(queue.Count(), 0);
}

TEST(ConcurrentQueue, AnAbsentSequenceGivesAnEmptyQueue) {
  auto queue = ConcurrentQueue<int>::InitFromArray({});
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_TRUE(queue.ToArray().empty());
}

TEST(ConcurrentQueue, EmptyDequeueAndPeekRaiseAndLeaveTheQueueUsable) {
  ConcurrentQueue<int> queue;
  EXPECT_THROW(queue.Dequeue(), sys::InvalidOperationException);
  EXPECT_THROW(queue.Peek(), sys::InvalidOperationException);
  EXPECT_EQ(queue.TryDequeue(), std::nullopt);
  queue.Enqueue(7);
  EXPECT_EQ(queue.TryDequeue(), 7);
  queue.Enqueue(8);
  queue.Enqueue(9);
  // Clear drops 8 and 9 in one go; the queue must still accept and return 10 afterwards.
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
  queue.Enqueue(10);
  EXPECT_EQ(queue.Dequeue(), 10);
}

TEST(ConcurrentQueue, FourProducersAndAConsumerLoseNothingAndKeepEachProducersOrder) {
  constexpr int kProducers = 4;
  constexpr int kPerProducer = 2000;
  ConcurrentQueue<int> queue;
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&queue, p] {
      // Gives each producer its own range: producer 2 sends 4000 to 5999, so dividing by
      // kPerProducer later gives 2 back.
      for (int n = 0; n < kPerProducer; ++n) queue.Enqueue(p * kPerProducer + n);
    });
  }
  std::vector<int> taken;
  std::thread consumer([&] {
    // Ends only when 8000 items have arrived, so a lost item shows up as a test that hangs. Only
    // this thread touches taken until the join.
    while (taken.size() < static_cast<std::size_t>(kProducers * kPerProducer)) {
      if (auto item = queue.TryDequeue()) taken.push_back(*item);
    }
  });
  for (auto& producer : producers) producer.join();
  consumer.join();
  // Starts below zero because the first item of producer 0 is 0 and must still count as greater.
  std::vector<int> lastOf(kProducers, -1);
  for (const int item : taken) {
    const int producer = item / kPerProducer;
    EXPECT_GT(item, lastOf[producer]);
    lastOf[producer] = item;
  }
  // Must follow the order check, since sorting destroys the order of arrival. Equal numbers become
  // neighbours, and 8000 items without a duplicate mean that none was lost.
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end());
  EXPECT_EQ(queue.Count(), 0);
}

}  // namespace
}  // namespace TovelGames::Framework::Core
