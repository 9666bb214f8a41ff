#include <gtest/gtest.h>

#include <string>

#include "Base/Utf16.h"

namespace {

const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf16, LengthCountsCodeUnits) {
  struct Case {
    std::string text;
    std::size_t units;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xC3\xA9t\xC3\xA9", 3},       // été
      {"\xE2\x82\xAC", 1},            // €
      {kEmoji + "a", 3},
      {"\xFF", 1},                    // invalid byte
      {"\xE2\x82", 1},                // truncated sequence: one replacement
      {"\xC0\xAF", 2},                // overlong: each byte is ill-formed
      {"\xED\xA0\x80", 3},            // encoded surrogate
      {"\xF4\x90\x80\x80", 4},        // above U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(sys::Utf16Length(c.text), c.units) << c.text;
}

// Long ASCII runs are widened a word at a time; what follows them, and what breaks them at any offset,
// still decodes one sequence at a time.
TEST(Utf16, ConversionKeepsEveryCodeUnitAroundAsciiRuns) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"eight ch", u"eight ch"},
      {"more than eight characters", u"more than eight characters"},
      {"1234567\xC3\xA9" "89abcdefgh", u"1234567\u00E9" "89abcdefgh"},
      {"abcdefgh" + kEmoji + "ijklmnopq", u"abcdefgh\U0001F600ijklmnopq"},
      {"abcdefg\xFF" "hijklmnop", u"abcdefg\uFFFD" "hijklmnop"},
      {"abcdefghijklmno\xE2\x82", u"abcdefghijklmno\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::ToUtf16(c.utf8), c.utf16) << c.utf8;
    if (sys::IsValidUtf8(c.utf8)) {
      EXPECT_EQ(sys::ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
  }
}

TEST(Utf16, SubstringByCodeUnits) {
  const std::string text = "a" + kEmoji + "\xC3\xA9z";  // units: a, hi, lo, é, z
  EXPECT_EQ(sys::Utf16Substring(text, 0, 3), "a" + kEmoji);
  EXPECT_EQ(sys::Utf16Substring(text, 3), "\xC3\xA9z");
  EXPECT_EQ(sys::Utf16Substring(text, 3, 100), "\xC3\xA9z");
  EXPECT_EQ(sys::Utf16Substring(text, 9, 2), "");
  EXPECT_EQ(sys::Utf16Substring(text, 0, 2), "a" + kReplacement);  // splits the pair
  EXPECT_EQ(sys::Utf16Substring(text, 2, 2), kReplacement + "\xC3\xA9");
  EXPECT_EQ(sys::Utf16Substring("x\xFFy", 1, 1), kReplacement);
  EXPECT_EQ(sys::Utf16Substring(text, 1, 0), "");
}

TEST(Utf16, WellFormedUtf8ReplacesEachIllFormedPart) {
  EXPECT_EQ(sys::ToWellFormedUtf8("a\xC3\xA9" + kEmoji), "a\xC3\xA9" + kEmoji);
  EXPECT_EQ(sys::ToWellFormedUtf8("a\xFF\xE2\x82z"), "a" + kReplacement + kReplacement + "z");
  EXPECT_EQ(sys::ToWellFormedUtf8("\xED\xA0\x80"), kReplacement + kReplacement + kReplacement);
}

}  // namespace

TEST(IsValidUtf8, AcceptsWellFormedTextOnly) {
  struct Case {
    std::string_view text;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain ascii", true},
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true},  // é € 😀
      {"\xFF", false},
      {"\xC0\xAF", false},          // overlong '/'
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xE2\x82", false},          // truncated
      {"ascii \xC3\xA9 then ascii", true},
      {"eight ch\xE2\x82 cut", false},  // truncated between ASCII runs
  };
  for (const auto& c : cases) EXPECT_EQ(sys::IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
}

// Short texts take an inline path: an ill-formed byte at any place of a text of any length around it
// is still seen.
TEST(IsValidUtf8, SeesAnIllFormedByteAnywhereInAShortText) {
  for (std::size_t length = 1; length <= 20; ++length) {
    EXPECT_TRUE(sys::IsValidUtf8(std::string(length, 'k'))) << length;
    for (std::size_t at = 0; at < length; ++at) {
      std::string text(length, 'k');
      text[at] = '\xFF';
      EXPECT_FALSE(sys::IsValidUtf8(text)) << length << " at " << at;
      text[at] = '\xC3';
      if (at + 1 < length) {
        text[at + 1] = '\xA9';
        EXPECT_TRUE(sys::IsValidUtf8(text)) << length << " at " << at;
      }
    }
  }
}
