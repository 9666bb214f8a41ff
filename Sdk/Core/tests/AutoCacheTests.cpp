#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Sdk/Core/Caching/AutoCache.h"

namespace {

using Qalvi::Core::Util::AutoCache;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Loads a key as its text and counts the loads per key.
class CountingLoader {
 public:
  std::string operator()(int key) {
    loads.push_back(key);
    return "v" + std::to_string(key);
  }
  std::vector<int> loads;
};

TEST(AutoCache, StoresUpToCapacityAndLoadsEveryFurtherMiss) {
  CountingLoader loader;
  AutoCache<int, std::string> cache([&](int key) { return loader(key); }, 2);

  EXPECT_EQ(cache[1], "v1");
  EXPECT_EQ(cache[2], "v2");
  EXPECT_EQ(cache[3], "v3");
  EXPECT_EQ(cache[3], "v3");
  EXPECT_EQ(cache[1], "v1");
  EXPECT_EQ(cache[2], "v2");

  EXPECT_THAT(loader.loads, ElementsAre(1, 2, 3, 3)) << "the third key is loaded on every read";
  EXPECT_THAT(cache.Keys(), UnorderedElementsAre(1, 2));
  EXPECT_THAT(cache.Values(), UnorderedElementsAre("v1", "v2"));
}

TEST(AutoCache, FlushForgetsEverythingAndStoresAnew) {
  CountingLoader loader;
  AutoCache<int, std::string> cache([&](int key) { return loader(key); }, 2);
  (void)cache[1];
  (void)cache[2];
  cache.Flush();
  EXPECT_THAT(cache.Keys(), IsEmpty());

  (void)cache[3];
  (void)cache[1];
  (void)cache[2];
  (void)cache[3];
  (void)cache[1];
  EXPECT_THAT(loader.loads, ElementsAre(1, 2, 3, 1, 2)) << "3 and 1 fill the capacity again; 2 stays unstored";
  EXPECT_THAT(cache.Keys(), UnorderedElementsAre(3, 1));
}

TEST(AutoCache, CapacityZeroNeverStores) {
  CountingLoader loader;
  AutoCache<int, std::string> cache([&](int key) { return loader(key); }, 0);
  (void)cache[1];
  (void)cache[1];
  EXPECT_THAT(loader.loads, ElementsAre(1, 1));
  EXPECT_THAT(cache.Keys(), IsEmpty());
}

TEST(AutoCache, AnEmptyResultIsStoredAndNotLoadedAgain) {
  int loads = 0;
  AutoCache<std::string, std::optional<int>> cache([&](const std::string&) {
    ++loads;
    return std::optional<int>();
  });
  EXPECT_EQ(cache["missing"], std::nullopt);
  EXPECT_EQ(cache["missing"], std::nullopt);
  EXPECT_EQ(loads, 1);
}

TEST(AutoCache, AFailingLoadReachesTheReaderStoresNothingAndKeepsTheCapacity) {
  bool fail = true;
  int loads = 0;
  AutoCache<int, int> cache(
      [&](int key) {
        ++loads;
        if (fail) throw std::runtime_error("load failed");
        return key * 10;
      },
      1);
  EXPECT_THROW((void)cache[1], std::runtime_error);
  EXPECT_THAT(cache.Keys(), IsEmpty());

  fail = false;
  EXPECT_EQ(cache[1], 10);
  EXPECT_EQ(cache[1], 10);
  EXPECT_EQ(loads, 2) << "the failed load used none of the capacity";
}

TEST(AutoCache, ALoadMayReadTheSameCacheOnItsThread) {
  std::unique_ptr<AutoCache<int, int>> cache;
  cache = std::make_unique<AutoCache<int, int>>([&](int key) { return key == 0 ? 1 : (*cache)[key - 1] * 2; });
  EXPECT_EQ((*cache)[4], 16);
  EXPECT_THAT(cache->Keys(), UnorderedElementsAre(0, 1, 2, 3, 4));
}

TEST(AutoCache, ThreadsThatMissOneKeyLoadItOnce) {
  std::atomic<int> loads = 0;
  AutoCache<int, int> cache([&](int key) {
    ++loads;
    return key;
  });
  std::vector<std::thread> readers;
  for (int i = 0; i < 8; ++i) {
    readers.emplace_back([&] {
      for (int round = 0; round < 100; ++round) EXPECT_EQ(cache[7], 7);
    });
  }
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(loads.load(), 1);
}

}  // namespace
