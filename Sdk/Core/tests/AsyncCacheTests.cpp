#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/AsyncCache/AsyncCacheBase.h"

namespace Qalvi::Core::Util {
namespace {

using ::testing::UnorderedElementsAre;
using ::testing::Pair;

// Values are versions: a greater one is newer. Fetches wait until the test answers them.
class VersionCache : public AsyncCacheBase<std::string, int> {
 public:
  using AsyncCacheBase::AsyncCacheBase;

  int fetches = 0;
  std::vector<sys::TaskCompletionSource<Option<int>>> single;
  std::vector<sys::TaskCompletionSource<Map>> multiple;
  std::vector<KeySet> askedFor;
  bool isNewerThrows = false;

  std::map<std::string, int> Contents() {
    std::map<std::string, int> contents;
    for (const auto& key : {"A", "B", "C", "D", "E", "F"}) {
      // GetDirect marks what it reads as most recent: tests read the contents only at the end.
      if (const auto value = GetDirect(key); value.IsSet()) contents[key] = value.Value();
    }
    return contents;
  }

 protected:
  sys::Task<Option<int>> Fetch(const std::string&) override {
    ++fetches;
    single.emplace_back();
    return single.back().GetTask();
  }
  sys::Task<Map> Fetch(const KeySet& keys) override {
    ++fetches;
    askedFor.push_back(keys);
    multiple.emplace_back();
    return multiple.back().GetTask();
  }
  bool IsNewer(const int& original, const int& other) override {
    if (isNewerThrows) throw std::runtime_error("cannot compare");
    return other > original;
  }
};

TEST(AsyncCache, EvictsTheLeastRecentlyUsedKeyForANewOne) {
  VersionCache cache(2);
  cache.Update("A", 1);
  cache.Update("B", 1);
  EXPECT_TRUE(cache.GetDirect("A").IsSet());
  cache.Update("C", 1);
  EXPECT_FALSE(cache.GetDirect("B").IsSet());
  EXPECT_EQ(cache.Count(), 2);
}

TEST(AsyncCache, KeepsAValueUnlessTheNewOneIsNewerAndMarksTheKeyEitherWay) {
  VersionCache cache(2);
  cache.Update("A", 5);
  cache.Update("B", 1);
  EXPECT_FALSE(cache.Update("A", 4));
  cache.Update("C", 1);  // B is now the least recent
  EXPECT_EQ(cache.Contents(), (std::map<std::string, int>{{"A", 5}, {"C", 1}}));
  EXPECT_TRUE(cache.Update("A", 6));
  EXPECT_EQ(cache.GetDirect("A").Value(), 6);
}

TEST(AsyncCache, FetchesAMissAndAnswersANewerValueCachedMeanwhile) {
  VersionCache cache;
  auto first = cache.Get("A");
  EXPECT_EQ(cache.fetches, 1);
  cache.Update("A", 9);
  cache.single[0].SetResult(Option<int>::Some(3));
  EXPECT_EQ(first.Result().Value(), 9);

  auto hit = cache.Get("A");
  EXPECT_TRUE(hit.IsCompletedSuccessfully());
  EXPECT_EQ(cache.fetches, 1) << "a hit does not fetch";
}

TEST(AsyncCache, AFetchThatFindsNothingStoresNothingAndTheNextGetFetchesAgain) {
  VersionCache cache;
  auto missing = cache.Get("A");
  cache.single[0].SetResult(Option<int>::None());
  EXPECT_FALSE(missing.Result().IsSet());
  EXPECT_EQ(cache.Count(), 0);
  cache.Get("A");
  EXPECT_EQ(cache.fetches, 2);
}

TEST(AsyncCache, PassesFetchFailuresAndStoringErrorsToTheTask) {
  VersionCache cache;
  auto failed = cache.Get("A");
  cache.single[0].SetException(std::make_exception_ptr(std::runtime_error("offline")));
  EXPECT_TRUE(failed.IsFaulted());

  auto canceled = cache.Get("A");
  cache.single[1].SetCanceled();
  EXPECT_TRUE(canceled.IsCanceled());

  cache.Update("B", 1);
  auto unsorted = cache.Get(VersionCache::KeySet{"B", "C"});
  cache.isNewerThrows = true;
  cache.multiple[0].SetResult(VersionCache::Map{{"B", 2}, {"C", 1}});
  EXPECT_TRUE(unsorted.IsFaulted());
  cache.isNewerThrows = false;
}

TEST(AsyncCache, GetsASetFromMemoryAndFetchesOnlyTheMissingKeys) {
  VersionCache cache;
  cache.Update("A", 1);
  cache.Update("B", 1);
  auto allCached = cache.Get(VersionCache::KeySet{"A", "B"});
  EXPECT_TRUE(allCached.IsCompletedSuccessfully());
  EXPECT_EQ(cache.fetches, 0);

  auto partly = cache.Get(VersionCache::KeySet{"A", "C", "D"});
  ASSERT_EQ(cache.askedFor.size(), 1u);
  EXPECT_EQ(cache.askedFor[0], (VersionCache::KeySet{"C", "D"}));
  cache.multiple[0].SetResult(VersionCache::Map{{"C", 7}});
  EXPECT_THAT(partly.Result(), UnorderedElementsAre(Pair("A", 1), Pair("C", 7)));
}

TEST(AsyncCache, AMapLargerThanTheCapacityEmptiesTheCacheAndIsKeptWhole) {
  VersionCache cache(4);
  cache.Update("F", 1);
  const auto stored = cache.Update(VersionCache::Map{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}});
  EXPECT_EQ(stored.size(), 5u);
  EXPECT_EQ(cache.Count(), 5);
  EXPECT_FALSE(cache.GetDirect("F").IsSet());
  cache.Update("F", 1);
  EXPECT_EQ(cache.Count(), 5) << "a later single store evicts one key";
}

TEST(AsyncCache, AMapUpdateMakesRoomCountingEveryEntryAsNew) {
  VersionCache cache(3);
  cache.Update("A", 1);
  cache.Update("B", 1);
  cache.Update("C", 1);
  const auto stored = cache.Update(VersionCache::Map{{"C", 0}, {"D", 1}});
  EXPECT_EQ(stored, (VersionCache::KeySet{"D"})) << "C's older value is refused";
  EXPECT_EQ(cache.Contents(), (std::map<std::string, int>{{"C", 1}, {"D", 1}}));
  EXPECT_TRUE(cache.Update(VersionCache::Map{}).empty());
}

TEST(AsyncCache, EvictsOnRequest) {
  VersionCache cache;
  cache.Update("A", 1);
  cache.Evict("B");
  EXPECT_EQ(cache.Count(), 1);
  cache.Evict("A");
  EXPECT_EQ(cache.Count(), 0);
  cache.Update("A", 1);
  cache.Update("B", 1);
  cache.EvictAll();
  EXPECT_EQ(cache.Count(), 0);
  cache.Update("C", 1);
  EXPECT_EQ(cache.Count(), 1) << "the recency list was cleared with the map";
}

TEST(AsyncCache, CapacityZeroKeepsOneKey) {
  VersionCache cache(0);
  EXPECT_TRUE(cache.Update("A", 1));
  cache.Update("B", 1);
  EXPECT_EQ(cache.Contents(), (std::map<std::string, int>{{"B", 1}}));
}

}  // namespace
}  // namespace Qalvi::Core::Util
