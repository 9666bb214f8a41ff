/*
 * Checks the text forms of a GUID, parsing them back, and the generation of new ones. One sample
 * value serves the formatting and parsing tests, so that each form written by ToString is also
 * read by Parse. Generated values are random, so they are tested by their pattern and for
 * duplicates instead of against fixed text.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "Base/Exception.h"
#include "Base/Guid.h"

namespace {

// The bytes appear in the text in the order stored here. Since they all differ, a layout that
// reversed the bytes within a group would show, for instance as 67452301 in the first one.
const sys::Guid kSample(sys::Guid::Bytes{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0xfe, 0xdc, 0xba, 0x98, 0x76,
                                         0x54, 0x32, 0x10});

TEST(Guid, TextForms) {
  EXPECT_EQ(kSample.ToString(), "01234567-89ab-cdef-fedc-ba9876543210");
  EXPECT_EQ(kSample.ToString("N"), "0123456789abcdeffedcba9876543210");
  EXPECT_EQ(kSample.ToString("B"), "{01234567-89ab-cdef-fedc-ba9876543210}");
  EXPECT_EQ(kSample.ToString("p"), "(01234567-89ab-cdef-fedc-ba9876543210)");
  EXPECT_EQ(sys::Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_THROW(kSample.ToString("Q"), sys::FormatException);
}

TEST(Guid, ParsesEveryFormBackAndRejectsTheRest) {
  for (const char* form : {"D", "N", "B", "P"}) EXPECT_EQ(sys::Guid::Parse(kSample.ToString(form)), kSample) << form;
  EXPECT_EQ(sys::Guid::Parse("01234567-89AB-CDEF-FEDC-BA9876543210"), kSample);
  // Besides empty text, the entries are one digit short, one digit long, of the right length with
  // a hyphen misplaced, with a non-hex letter, with braces around the form without hyphens, and
  // with brackets that do not match.
  for (const char* text : {"", "01234567-89ab-cdef-fedc-ba987654321", "01234567-89ab-cdef-fedc-ba98765432100",
                           "0123456789ab-cdef-fedc-ba9876543210-", "01234567-89ab-cdef-fedc-ba987654321g",
                           "{0123456789abcdeffedcba9876543210}", "{01234567-89ab-cdef-fedc-ba9876543210)"}) {
    EXPECT_FALSE(sys::Guid::TryParse(text).has_value()) << text;
  }
  EXPECT_THROW(sys::Guid::Parse("nope"), sys::FormatException);
}

// xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx in lower-case hex.
bool IsVersion4Text(const std::string& text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    // One comparison rejects both a missing hyphen and one in the wrong place.
    if (hyphen != (text[i] == '-')) return false;
    if (!hyphen && std::string_view("0123456789abcdef").find(text[i]) == std::string_view::npos) return false;
  }
  // Index 14 starts the third group (8 + 1 + 4 + 1) and holds the version; index 19 starts the
  // fourth and holds the variant. The length check above keeps both in range.
  return text[14] == '4' && std::string_view("89ab").find(text[19]) != std::string_view::npos;
}

TEST(Guid, NewGuidsAreDistinctVersion4) {
  std::unordered_set<sys::Guid> seen;
  for (int i = 0; i < 100; ++i) {
    const auto guid = sys::Guid::NewGuid();
    EXPECT_TRUE(IsVersion4Text(guid.ToString())) << guid.ToString();
    // insert reports false in second when an equal value is already in the set.
    EXPECT_TRUE(seen.insert(guid).second);
  }
  EXPECT_NE(sys::Guid::NewGuid(), sys::Guid::Empty);
}

}  // namespace
