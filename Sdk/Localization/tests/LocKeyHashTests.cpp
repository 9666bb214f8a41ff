#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "Sdk/Localization/Package/LocKeyHash.h"

namespace {

using Qalvi::Content::QLocalization::LocKeyHash;

// Keys of every length up to three words, each changed in one byte at a time: the hash reads every byte
// of the short, overlapping and whole-word forms it takes.
TEST(LocKeyHash, EveryByteOfAKeyOfAnyLengthCounts) {
  for (std::size_t length = 0; length <= 24; ++length) {
    const std::string key(length, 'k');
    std::set<std::size_t> hashes{LocKeyHash{}(key)};
    for (std::size_t at = 0; at < length; ++at) {
      std::string changed = key;
      changed[at] = 'x';
      hashes.insert(LocKeyHash{}(changed));
    }
    EXPECT_EQ(hashes.size(), length + 1) << "length " << length;
  }
  EXPECT_NE(LocKeyHash{}(std::string("ab")), LocKeyHash{}(std::string("ab\0", 3)));
}

}  // namespace
