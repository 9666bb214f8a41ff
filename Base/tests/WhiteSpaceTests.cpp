/*
 * Checks that trimming and the blank test recognise Unicode white space in UTF-8 text by whole
 * characters, not by single bytes.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "Base/WhiteSpace.h"

namespace {

struct TrimCase {
  // Printed when a case fails, since the texts themselves are hard to read.
  std::string_view name;
  std::string_view text;
  std::string_view trimmed;
};

TEST(WhiteSpaceTest, TrimRemovesUnicodeWhiteSpaceAtBothEndsOnly) {
  // \xA0 and \x85 count only as part of a complete sequence, so a letter's last byte or a broken
  // sequence at either end must survive.
  const TrimCase cases[] = {
      {"empty", "", ""},
      {"ASCII blanks", " \t\r\n\v\fkey \t", "key"},
      {"inner blanks stay", "  a b  ", "a b"},
      {"no-break space U+00A0 and next line U+0085", "\xC2\xA0value\xC2\x85", "value"},
      {"ideographic space U+3000 and em space U+2003", "\xE3\x80\x80\xE2\x80\x83text\xE3\x80\x80", "text"},
      {"only white space", " \xC2\xA0\xE2\x80\xA8 ", ""},
      {"a letter ending in a continuation byte is kept", "\xC3\xA9", "\xC3\xA9"},
      {"zero-width space U+200B is not white space", "\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},
      {"broken sequences are kept", "\xE3\x80 x \xC2", "\xE3\x80 x \xC2"},
  };
  for (const TrimCase& c : cases) EXPECT_EQ(sys::Trim(c.text), c.trimmed) << c.name;
}

TEST(WhiteSpaceTest, EmptyOrWhiteSpace) {
  EXPECT_TRUE(sys::IsEmptyOrWhiteSpace(""));
  EXPECT_TRUE(sys::IsEmptyOrWhiteSpace(" \xE2\x80\xAF\t"));
  EXPECT_FALSE(sys::IsEmptyOrWhiteSpace(" . "));
  // A lone lead byte is no complete character, so the text does not count as blank.
  EXPECT_FALSE(sys::IsEmptyOrWhiteSpace("\xC2"));
}

}  // namespace
