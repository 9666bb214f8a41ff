#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Sdk/Localization/Package/LocVariations.h"

namespace Qalvi::Content::QLocalization {
namespace {

// Entries that tell apart by their text offset, some with attribute words on the heap of their own.
LocVariationEntry EntryNumber(std::size_t i) {
  std::optional<LocWords> words;
  if (i % 3 != 0) {
    words.emplace();
    for (std::size_t w = 0; w < i % 7; ++w) words->push_back(static_cast<std::int32_t>(i * 10 + w));
  }
  return {std::move(words), static_cast<std::int32_t>(i * 5 + 1)};
}

std::vector<LocVariationEntry> Listed(const LocVariations& variations) { return {variations.begin(), variations.end()}; }

TEST(LocVariations, KeepsItsEntriesInOrderInPlaceAndBeyond) {
  // Two entries fit in place; the third and later move the entries to the heap.
  for (const std::size_t count : {0u, 1u, 2u, 3u, 17u}) {
    SCOPED_TRACE(count);
    LocVariations variations;
    std::vector<LocVariationEntry> expected;
    for (std::size_t i = 0; i < count; ++i) {
      if (i % 2 == 0) {
        variations.push_back(EntryNumber(i));
      } else {
        EXPECT_EQ(variations.emplace_back(EntryNumber(i)), EntryNumber(i));
      }
      expected.push_back(EntryNumber(i));
    }
    EXPECT_EQ(variations.size(), count);
    EXPECT_EQ(variations.empty(), count == 0);
    EXPECT_EQ(Listed(variations), expected);

    LocVariations copy = variations;
    if (count > 0) copy[0].StringValue = -7;
    EXPECT_EQ(Listed(variations), expected);  // a copy is deep

    LocVariations moved = std::move(copy);
    EXPECT_TRUE(copy.empty());  // a moved-from sequence is empty
    copy = variations;
    EXPECT_EQ(Listed(copy), expected);
    moved = std::move(copy);
    EXPECT_EQ(Listed(moved), expected);
    copy.push_back(EntryNumber(4));  // and usable again
    EXPECT_EQ(Listed(copy), std::vector{EntryNumber(4)});
    const LocVariations& same = moved;
    moved = same;  // assigned to itself
    EXPECT_EQ(Listed(moved), expected);
  }
}

TEST(LocVariations, AppendsItsOwnEntryWhileTheEntriesMove) {
  for (const std::size_t count : {1u, 2u, 4u}) {
    SCOPED_TRACE(count);
    LocVariations variations;
    variations.reserve(count);
    for (std::size_t i = 0; i < count; ++i) variations.push_back(EntryNumber(i + 1));
    variations.push_back(variations[0]);
    EXPECT_EQ(variations.size(), count + 1);
    EXPECT_EQ(variations[count], EntryNumber(1));
  }
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
