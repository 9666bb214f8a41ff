// The renderer's threads run every task handed to them once, before Finish or Run returns, and are
// named while they live and gone once their owner is.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "Engine/Rendering/RenderThreads.h"
#include "Engine/Testing/ThreadsNamed.h"

namespace stavo {
namespace {

TEST(RenderThreadsTest, EveryTaskRunsOnceBeforeTheCallReturns) {
  RenderThreads threads;
  std::vector<std::atomic<int>> ran(40);
  for (std::size_t index = 0; index < 8; ++index) {
    threads.Start([&ran, index] { ran[index].fetch_add(1); });
  }
  threads.Finish();
  for (std::size_t index = 0; index < 8; ++index) EXPECT_EQ(ran[index].load(), 1) << "started task " << index;
  threads.Run(32, [&ran](std::size_t index) { ran[8 + index].fetch_add(1); });
  for (std::size_t index = 0; index < ran.size(); ++index) EXPECT_EQ(ran[index].load(), 1) << "task " << index;
}

TEST(RenderThreadsTest, TheThreadsAreNamedWhileTheyLiveAndJoinedWithTheirOwner) {
  const std::size_t before = testing::ThreadsNamed(RenderThreads::kThreadName);
  auto threads = std::make_unique<RenderThreads>();
  const std::size_t width = threads->Width();
  EXPECT_GE(width, 1u);
  EXPECT_LE(width, RenderThreads::kMaxThreads + 1);
  EXPECT_EQ(testing::ThreadsNamed(RenderThreads::kThreadName), before + width - 1);
  threads.reset();
  EXPECT_EQ(testing::ThreadsNamed(RenderThreads::kThreadName), before);
}

}  // namespace
}  // namespace stavo
