// A stable list keeps each element where it was added, and walks, indexes and compares the same
// across its chunks' ends, also when refilled after a clear over chunks a longer filling made.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "Engine/Rendering/StableStorage.h"

namespace stavo {
namespace {

// Its first chunks hold 64 and 128 elements: these sizes end inside a chunk, at one's end and past two.
constexpr std::size_t kSizes[] = {0, 1, 63, 64, 65, 192, 202};

StableList<int> Filled(std::size_t size, StableList<int> list = {}) {
  list.clear();
  for (std::size_t index = 0; index < size; ++index) list.push_back(static_cast<int>(index));
  return list;
}

TEST(StableStorageTest, WalksIndexesAndComparesAcrossChunkEnds) {
  for (const std::size_t size : kSizes) {
    // Fresh, and refilled over a longer filling's chunks.
    const StableList<int> lists[] = {Filled(size), Filled(size, Filled(300))};
    for (const StableList<int>& list : lists) {
      ASSERT_EQ(list.size(), size);
      std::vector<int> walked(list.begin(), list.end());
      ASSERT_EQ(walked.size(), size) << "size " << size;
      for (std::size_t index = 0; index < size; ++index) {
        EXPECT_EQ(walked[index], static_cast<int>(index)) << "size " << size;
        EXPECT_EQ(list[index], static_cast<int>(index)) << "size " << size;
      }
      if (size > 0) {
        EXPECT_EQ(list.back(), static_cast<int>(size - 1));
      }
      for (const std::size_t from : kSizes) {
        for (const std::size_t end : kSizes) {
          if (from > end || end > size) continue;
          std::vector<int> part;
          for (const int value : list.Elements(from, end)) part.push_back(value);
          EXPECT_EQ(part, std::vector<int>(walked.begin() + from, walked.begin() + end))
              << "size " << size << " from " << from << " to " << end;
        }
      }
      EXPECT_TRUE(list == Filled(size));
      EXPECT_FALSE(list == Filled(size + 1));
      if (size > 0) {
        StableList<int> changed = Filled(size);
        changed[size - 1] = -1;
        EXPECT_FALSE(list == changed) << "size " << size;
      }
    }
  }
}

TEST(StableStorageTest, ElementsStayWhereTheyWereAdded) {
  StableList<int> list = Filled(65);
  const int* first = &list[0];
  const int* last = &list[64];
  for (int value = 0; value < 1000; ++value) list.push_back(value);
  EXPECT_EQ(&list[0], first);
  EXPECT_EQ(&list[64], last);
  EXPECT_EQ(&*list.begin(), first);
}

}  // namespace
}  // namespace stavo
