#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "Base/ShortText.h"

namespace {

// Texts of every length around the short limit are told apart by a different byte at any place, and
// by their lengths alone.
TEST(SameText, TellsTextsApartByEveryByteAndTheirLength) {
  for (std::size_t length = 0; length <= 20; ++length) {
    const std::string text(length, 'k');
    EXPECT_TRUE(sys::SameText(text, std::string(length, 'k'))) << length;
    EXPECT_FALSE(sys::SameText(text, text + 'k')) << length;
    for (std::size_t at = 0; at < length; ++at) {
      std::string other = text;
      other[at] = 'q';
      EXPECT_FALSE(sys::SameText(text, other)) << length << " at " << at;
    }
  }
}

}  // namespace
