#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "Sdk/Localization/Package/LocWords.h"

namespace Qalvi::Content::QLocalization {
namespace {

std::vector<std::int32_t> Listed(const LocWords& words) { return {words.begin(), words.end()}; }

TEST(LocWords, KeepsItsWordsInOrderInPlaceAndBeyond) {
  // Four words fit in place; the fifth and later move the words to the heap.
  for (const std::size_t count : {0u, 1u, 4u, 5u, 40u}) {
    SCOPED_TRACE(count);
    LocWords words;
    std::vector<std::int32_t> expected;
    for (std::size_t i = 0; i < count; ++i) {
      words.push_back(static_cast<std::int32_t>(i * 7 - 3));
      expected.push_back(static_cast<std::int32_t>(i * 7 - 3));
    }
    EXPECT_EQ(words.size(), count);
    EXPECT_EQ(words.empty(), count == 0);
    EXPECT_EQ(Listed(words), expected);

    LocWords copy = words;
    if (count > 0) copy[0] = 99;
    EXPECT_EQ(Listed(words), expected);  // a copy is deep
    EXPECT_EQ(copy == words, count == 0);

    LocWords moved = std::move(copy);
    EXPECT_TRUE(copy.empty());  // a moved-from sequence is empty
    copy = words;
    EXPECT_EQ(copy, words);
    moved = std::move(copy);
    EXPECT_EQ(moved, words);
    copy.push_back(1);  // and usable again
    EXPECT_EQ(Listed(copy), std::vector<std::int32_t>{1});
  }
  EXPECT_EQ(LocWords({1, 2, 3, 4, 5}), LocWords({1, 2, 3, 4, 5}));
  EXPECT_FALSE(LocWords({1, 2}) == LocWords({1, 2, 3}));
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
