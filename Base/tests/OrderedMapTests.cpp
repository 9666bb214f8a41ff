/*
 * Checks sys::OrderedMap as a list of entries in insertion order together with an index that finds
 * them by key. The tests change a map through its various writing calls, then compare the whole
 * entry list and look keys up again, because list and index can drift apart while each still looks
 * right by itself. Two tests break a write off part way, by a throwing filler or a failed
 * allocation, and expect the contents from before the call.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Base/OrderedMap.h"
#include "FailingAllocation.h"

namespace {

// Copies the entries out in iteration order, so one comparison covers keys, values and order
// together.
template <class K, class V>
std::vector<std::pair<K, V>> EntriesOf(const sys::OrderedMap<K, V>& map) {
  return {map.begin(), map.end()};
}

using Entries = std::vector<std::pair<std::string, int>>;

TEST(OrderedMap, IteratesInInsertionOrderThroughEveryChange) {
  sys::OrderedMap<std::string, int> map;
  map.Add("zeta", 1);
  map.Add("alpha", 2);
  map.Set("mid", 3);
  // The key is absent, so operator[] first appends an entry for it and the assignment then fills
  // that entry.
  map["beta"] = 4;
  map.Set("zeta", 10);  // replaced in place
  // The key exists, so this works on the stored 2 and makes it 7; the entry keeps its second
  // place.
  map["alpha"] += 5;
  EXPECT_EQ(EntriesOf(map), (Entries{{"zeta", 10}, {"alpha", 7}, {"mid", 3}, {"beta", 4}}));

  EXPECT_TRUE(map.Remove("alpha"));
  EXPECT_FALSE(map.Remove("alpha"));
  EXPECT_EQ(EntriesOf(map), (Entries{{"zeta", 10}, {"mid", 3}, {"beta", 4}}));
  // The index must follow the entries that moved up.
  ASSERT_NE(map.Find("beta"), nullptr);
  EXPECT_EQ(*map.Find("beta"), 4);
  // A removed key has lost its old place: added again, it goes to the end.
  map.Add("alpha", 1);
  EXPECT_EQ(EntriesOf(map).back(), (std::pair<std::string, int>{"alpha", 1}));
  EXPECT_EQ(map.Size(), 4u);

  // The callback gets the stored value by reference, so doubling changes the map: 10, 3, 4, 1
  // become 20, 6, 8, 2.
  map.ForEach([](const std::string&, int& value) { value *= 2; });
  EXPECT_EQ(EntriesOf(map), (Entries{{"zeta", 20}, {"mid", 6}, {"beta", 8}, {"alpha", 2}}));

  map.Clear();
  EXPECT_TRUE(map.Empty());
  EXPECT_FALSE(map.Contains("zeta"));
}

TEST(OrderedMap, DuplicateKeyIsTheClassLibraryError) {
  sys::OrderedMap<std::string, int> map;
  map.Add("volume", 1);
  try {
    map.Add("volume", 2);
    FAIL() << "no exception";
  } catch (const sys::ArgumentException& error) {
    EXPECT_EQ(error.Message(), "An item with the same key has already been added. Key: volume");
  }
  // TryAdd reports the duplicate by its result instead of throwing, and like the failed Add it
  // leaves the stored 1 alone.
  EXPECT_FALSE(map.TryAdd("volume", 3));
  EXPECT_EQ(*map.Find("volume"), 1);

  sys::OrderedMap<int, std::string> byNumber;
  byNumber.Add(7, "seven");
  EXPECT_THROW(byNumber.Add(7, "again"), sys::ArgumentException);
  EXPECT_EQ(byNumber.Find(8), nullptr);
}

TEST(OrderedMap, FindsEveryKeyAsItGrowsAndAfterRemovals) {
  // Keys that differ only in their high bits, as the identity hash of integers gives them.
  sys::OrderedMap<int, int> map;
  // The low twelve bits of each key are zero, so an index that chose its slots by low bits alone
  // would crowd all the keys together. The largest key, 1999 << 12, still fits an int.
  for (int i = 0; i < 2000; ++i) map.Add(i << 12, i);
  for (int i = 0; i < 2000; i += 2) EXPECT_TRUE(map.Remove(i << 12));
  // Key 3 << 12 is odd-numbered and so survived the removals; Set replaces its value and the size
  // stays at 1000.
  map.Set(3 << 12, -3);
  ASSERT_EQ(map.Size(), 1000u);
  for (int i = 0; i < 2000; ++i) {
    const int* value = map.Find(i << 12);
    if (i % 2 == 0) {
      EXPECT_EQ(value, nullptr) << i;
    } else {
      ASSERT_NE(value, nullptr) << i;
      EXPECT_EQ(*value, i == 3 ? -3 : i);
    }
  }
  EXPECT_EQ(map.begin()->first, 1 << 12);
  EXPECT_EQ(std::prev(map.end())->first, 1999 << 12);
}

TEST(OrderedMap, ACopyAndAMovedFromMapKeepTheirOwnIndex) {
  sys::OrderedMap<std::string, int> original;
  for (int i = 0; i < 20; ++i) original.Add("key" + std::to_string(i), i);
  sys::OrderedMap<std::string, int> copy = original;
  copy.Set("key3", -3);
  // The copy grows to 21 entries, which must neither show in the original nor disturb its lookups.
  copy.Add("extra", 99);
  EXPECT_EQ(*original.Find("key3"), 3);
  EXPECT_FALSE(original.Contains("extra"));

  sys::OrderedMap<std::string, int> moved = std::move(original);
  EXPECT_EQ(*moved.Find("key19"), 19);
  original.Clear();  // a moved-from map is cleared before reuse
  original.Add("key19", 0);
  EXPECT_EQ(*original.Find("key19"), 0);
  EXPECT_EQ(copy.Size(), 21u);
  EXPECT_EQ(*copy.Find("extra"), 99);
}

TEST(OrderedMap, ValuesFilledInPlaceAreKeptAsSetWouldKeepThem) {
  sys::OrderedMap<std::string, int> map;
  map.Add("kept", 1);
  map.Add("replaced", 2);
  // The key is only a view. The temporary string behind it lives until the end of the full call
  // expression, long enough for SetFilled to use it.
  const auto fill = [&map](std::string_view key, int value) {
    map.SetFilled(key, [value](int& slot) { slot = value; });
  };
  // Each of the 100 keys is written three times: "new0" gets 0, 100 and then 200. With "kept",
  // "replaced" and "last" that makes 103 entries.
  for (int i = 0; i < 300; ++i) fill("new" + std::to_string(i % 100), i);
  fill("replaced", 20);
  fill("last", 30);
  // A key met again keeps its first place and takes the last value.
  ASSERT_EQ(map.Size(), 103u);
  EXPECT_EQ(map.Entries()[1], (std::pair<std::string, int>{"replaced", 20}));
  EXPECT_EQ(map.Entries()[2], (std::pair<std::string, int>{"new0", 200}));
  EXPECT_EQ(map.Entries().back(), (std::pair<std::string, int>{"last", 30}));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(*map.Find("new" + std::to_string(i)), 200 + i);
  EXPECT_EQ(*map.Find("kept"), 1);
  // A plain Add afterwards shows that entries made by SetFilled left the index fit for further
  // inserts.
  map.Add("after", 40);
  EXPECT_EQ(*map.Find("after"), 40);
}

TEST(OrderedMap, AValueWhoseFillingFailsLeavesTheMapAsItWas) {
  sys::OrderedMap<std::string, int> map;
  map.Add("kept", 1);
  // Writes to the slot before throwing, so a map that let the filler work directly on the stored
  // value would end up with 2 under "kept".
  const auto failing = [](int& slot) {
    slot = 2;
    throw std::runtime_error("cut short");
  };
  EXPECT_THROW(map.SetFilled("half", failing), std::runtime_error);
  EXPECT_THROW(map.SetFilled("kept", failing), std::runtime_error);
  EXPECT_EQ(EntriesOf(map), (Entries{{"kept", 1}}));
  EXPECT_FALSE(map.Contains("half"));
  // Add refuses duplicates, so its success also proves that the failed fill left no trace of
  // "half" in the index.
  map.Add("half", 3);
  EXPECT_EQ(EntriesOf(map), (Entries{{"kept", 1}, {"half", 3}}));
}

TEST(OrderedMap, AWriteThatRunsOutOfMemoryLeavesTheMapAsItWas) {
  if (!sys::testing::kAllocationsCanFail) GTEST_SKIP() << "no allocation fails under this sanitizer";
  sys::OrderedMap<int, int> map;
  std::vector<std::pair<int, int>> expected;
  // Compares the list and then looks up each key, as a failed write could spoil either one. A
  // failing ASSERT leaves only this lambda, not the test.
  const auto expectTheEntriesFound = [&] {
    ASSERT_EQ(EntriesOf(map), expected);
    for (const auto& [key, value] : expected) {
      ASSERT_NE(map.Find(key), nullptr) << key;
      EXPECT_EQ(*map.Find(key), value);
    }
  };
  // Each add that needs memory, for its entry or for a larger index, fails once before it is made.
  int failedAdds = 0;
  for (int i = 0; i < 100; ++i) {
    // A false result means the add got by without new memory and has taken effect, so only a true
    // result is followed by a second add. That one would throw as a duplicate if the failed
    // attempt had left its key behind.
    if (sys::testing::RunsOutOfMemory([&] { map.Add(i << 12, i); })) {
      ++failedAdds;
      expectTheEntriesFound();
      map.Add(i << 12, i);
    }
    expected.emplace_back(i << 12, i);
  }
  // Without this bound the loop could pass with hardly a failed allocation to show for it.
  EXPECT_GT(failedAdds, 10);
  expectTheEntriesFound();
  // A removal makes its index anew.
  for (int i = 0; i < 100; i += 3) {
    EXPECT_TRUE(sys::testing::RunsOutOfMemory([&] { map.Remove(i << 12); }));
    expectTheEntriesFound();
    EXPECT_TRUE(map.Remove(i << 12));
    // Keeps the expected list in step: the pair removed here still has its original value, since
    // no value in this test is changed.
    std::erase(expected, std::pair{i << 12, i});
  }
  expectTheEntriesFound();
}

}  // namespace
