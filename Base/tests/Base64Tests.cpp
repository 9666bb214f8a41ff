/*
 * Checks Base64 encoding and decoding in the standard and URL forms: known vectors, round trips,
 * the two alphabets, and text that must be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/Base64.h"
#include "Base/Exception.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// RFC 4648 section 10.
TEST(Base64, StandardFormMatchesTheRfcVectorsBothWays) {
  struct Case {
    std::string_view bytes;
    std::string_view text;
  };
  const Case cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},           {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sys::ToBase64(c.bytes), c.text);
    EXPECT_EQ(sys::FromBase64(c.text), Bytes(c.bytes)) << c.text;
  }
}

TEST(Base64, EveryByteValueRoundTripsInBothForms) {
  std::vector<std::uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  // Lengths grow by 37, which is 1 modulo 3, so successive lengths go through all three sizes of
  // final group: full, one byte and two bytes.
  for (std::size_t length = 0; length <= all.size(); length += 37) {
    const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(sys::FromBase64(sys::ToBase64(bytes)), bytes) << length;
    EXPECT_EQ(sys::FromBase64Url(sys::ToBase64Url(bytes)), bytes) << length;
  }
}

TEST(Base64, UrlFormUsesItsOwnAlphabetWithoutPaddingAndReadsEitherForm) {
  // These bits split into the six-bit values 62, 63, 62, 63, the two digits on which the alphabets
  // differ.
  const std::vector<std::uint8_t> bytes = {0xFB, 0xFF, 0xBF};
  EXPECT_EQ(sys::ToBase64(bytes), "+/+/");
  EXPECT_EQ(sys::ToBase64Url(bytes), "-_-_");
  EXPECT_EQ(sys::ToBase64Url(Bytes("f")), "Zg");
  EXPECT_EQ(sys::FromBase64Url("-_-_"), bytes);
  EXPECT_EQ(sys::FromBase64Url("+/+/"), bytes);
  EXPECT_EQ(sys::FromBase64Url("Zg"), Bytes("f"));
  EXPECT_EQ(sys::FromBase64Url("Zg=="), Bytes("f"));
  EXPECT_EQ(sys::FromBase64Url("Zm8"), Bytes("fo"));
}

TEST(Base64, MalformedTextIsAFormatError) {
  // Covers missing, partial and misplaced padding, white space, the URL digits and non-ASCII
  // bytes. The explicit length 4 keeps the zero byte inside the text; otherwise the view would end
  // before it.
  const std::string_view standard[] = {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9v\n", " Zm9v", "Zm9-", "Zm_v",
                                       "Zm9\xC3\xA9", std::string_view("Zm\0v", 4), "Zg=a"};
  for (const auto text : standard) EXPECT_THROW(sys::FromBase64(text), sys::FormatException) << text;
  // The URL form may omit padding but not give part of it. A single leftover digit carries six
  // bits, too few for a byte.
  const std::string_view url[] = {"Z", "Zg=", "Zm9vY", "Zm9v=", "Zm.v"};
  for (const auto text : url) EXPECT_THROW(sys::FromBase64Url(text), sys::FormatException) << text;
}

}  // namespace
