/*
 * Tests the URL, HTML, JavaScript, header and query-string encoders and decoders, mostly through
 * tables of input and expected output. Text is UTF-8 in byte escapes, so the tables do not depend
 * on the source file's encoding. Malformed escapes and references are expected to come through
 * unchanged rather than raise. The query parser comes last because it combines HTML decoding,
 * splitting and URL decoding, and the order of those steps decides its result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Sdk/Core/Web/HttpUtility.h"

namespace {

namespace HttpUtility = Qalvi::Core::Util::HttpUtility;
using Qalvi::Core::Util::HttpEncoder::EncodeHeaderString;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Case {
  std::string input;
  std::string expected;
};

TEST(WebEncoding, UrlEncodeKeepsTheFormSafeCharacters) {
  // Text is escaped byte by byte from its UTF-8 form, with lower-case hex digits. '~' is escaped,
  // unlike the marks in the third case.
  const Case cases[] = {
      {"a b", "a+b"},
      {"\xC3\xA9", "%c3%a9"},
      {"AZaz09!()*-._", "AZaz09!()*-._"},
      {"a&b=c/d?e~", "a%26b%3dc%2fd%3fe%7e"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpUtility::UrlEncode(c.input), c.expected) << c.input;

  const std::vector<std::uint8_t> bytes = {'x', 0x00, 0xFF, ' ', 'y'};
  EXPECT_EQ(HttpUtility::UrlEncode(bytes), "x%00%ff+y");
  // Offset 1 and count 3 take 0x00, 0xFF and the space.
  EXPECT_EQ(HttpUtility::UrlEncode(bytes, 1, 3), "%00%ff+");
  EXPECT_THAT(HttpUtility::UrlEncodeToBytes("a b"), ElementsAre('a', '+', 'b'));
  // Offset 4 plus count 2 ends at 6, past the five bytes.
  EXPECT_THROW(HttpUtility::UrlEncode(bytes, 4, 2), sys::ArgumentOutOfRangeException);
}

TEST(WebEncoding, UrlEncodeUnicodeWritesWideCharactersAsPercentU) {
  // Escapes stand for UTF-16 units, so a character beyond U+FFFF takes two, as the surrogates d83d
  // and de00. ASCII characters keep the two-digit form.
  const Case cases[] = {
      {"a \xC3\xA9", "a+%u00e9"},
      {"\xE2\x82\xAC/", "%u20ac%2f"},
      {"\xF0\x9F\x98\x80", "%ud83d%ude00"},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpUtility::UrlEncodeUnicode(c.input), c.expected) << c.input;
}

TEST(WebEncoding, UrlDecodeReadsPlusPercentAndPercentU) {
  // Hex digits may be of either case, and incomplete escapes stay literal. A lone %ff is not valid
  // UTF-8, so as text it becomes U+FFFD.
  const Case cases[] = {
      {"a+b", "a b"},
      {"%c3%A9", "\xC3\xA9"},
      {"%u00e9%u20AC", "\xC3\xA9\xE2\x82\xAC"},
      {"%ud83d%ude00", "\xF0\x9F\x98\x80"},
      {"100%", "100%"},
      {"%zz%4", "%zz%4"},
      {"%u12", "%u12"},
      {"%u12zz", "%u12zz"},
      {"caf\xC3\xA9+%21", "caf\xC3\xA9 !"},
      {"%ff", "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpUtility::UrlDecode(c.input), c.expected) << c.input;

  const std::vector<std::uint8_t> bytes = {'%', 'f', 'f', '+', '%', 'u', '0', '0', 'e', '9'};
  EXPECT_THAT(HttpUtility::UrlDecodeToBytes(bytes), ElementsAre(0xFF, ' ', 0xC3, 0xA9)) << "bytes stay raw";
  // Count 7 covers the '+' and the six characters of "%u00e9".
  EXPECT_EQ(HttpUtility::UrlDecode(bytes, 3, 7), " \xC3\xA9");
}

TEST(WebEncoding, UrlPathEncodeEscapesEveryByteOutsideThePrintableRange) {
  // A space becomes %20 here, not '+', and delimiters such as '?' and '=' pass through.
  const Case cases[] = {
      {"/a b/\xC3\xA9?x=1", "/a%20b/%c3%a9?x=1"},
      {"tab\there~", "tab%09here~"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpUtility::UrlPathEncode(c.input), c.expected) << c.input;
}

TEST(WebEncoding, HtmlEncodeAndAttributeEncode) {
  // U+00A0 to U+00FF and the full-width angle brackets become decimal references; other wide
  // characters, such as the euro sign, stay.
  const Case encode[] = {
      {"<\xC3\xA9", "&lt;&#233;"},
      {"a&b \"q\" 'x' >", "a&amp;b &quot;q&quot; &#39;x&#39; &gt;"},
      {"\xC2\xA0\xC2\xBF\xC3\x80\xC3\xBF", "&#160;&#191;&#192;&#255;"},
      {"\xEF\xBC\x9C\xEF\xBC\x9E", "&#65308;&#65310;"},
      {"plain \xE2\x82\xAC text", "plain \xE2\x82\xAC text"},
  };
  for (const auto& c : encode) EXPECT_EQ(HttpUtility::HtmlEncode(c.input), c.expected) << c.input;
  std::ostringstream written;
  HttpUtility::HtmlEncode("<b>", written);
  EXPECT_EQ(written.str(), "&lt;b&gt;");

  // Unlike HtmlEncode, this leaves '>' alone.
  EXPECT_EQ(HttpUtility::HtmlAttributeEncode("<a href=\"x\">&'"), "&lt;a href=&quot;x&quot;>&amp;&#39;");
}

TEST(WebEncoding, HtmlDecodeResolvesCompleteReferencesOnly) {
  // Names are case-sensitive and need their semicolon. Numbers that are surrogates, or lie above
  // 0x10FFFF, leave the reference as it was.
  const Case cases[] = {
      {"&lt;&gt;&amp;&quot;", "<>&\""},
      {"&nbsp;&eacute;&euro;&thetasym;&diams;", "\xC2\xA0\xC3\xA9\xE2\x82\xAC\xCF\x91\xE2\x99\xA6"},
      {"&#65;&#x42;&#X43;", "ABC"},
      {"&#128512;&#x1F600;", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
      {"&amp", "&amp"},
      {"&lt &gt;", "&lt >"},
      {"&unknown;&Lt;", "&unknown;&Lt;"},
      {"&#;&#x;&#12a;&#xD800;&#x110000;&#99999999999;", "&#;&#x;&#12a;&#xD800;&#x110000;&#99999999999;"},
      {"a & b", "a & b"},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpUtility::HtmlDecode(c.input), c.expected) << c.input;
}

TEST(WebEncoding, JavaScriptStringEncodeEscapesQuotesControlsAndMarkup) {
  EXPECT_EQ(HttpUtility::JavaScriptStringEncode("it's <b>"), "it\\u0027s \\u003cb\\u003e");
  EXPECT_EQ(HttpUtility::JavaScriptStringEncode("\b\t\n\f\r\"\\"), "\\b\\t\\n\\f\\r\\\"\\\\");
  EXPECT_EQ(HttpUtility::JavaScriptStringEncode(std::string("\x01\x1f", 2)), "\\u0001\\u001f");
  EXPECT_EQ(HttpUtility::JavaScriptStringEncode("\xC3\xA9"), "\xC3\xA9");
  // The second argument adds the surrounding quotes, even to an empty string.
  EXPECT_EQ(HttpUtility::JavaScriptStringEncode("x", true), "\"x\"");
  EXPECT_EQ(HttpUtility::JavaScriptStringEncode("", true), "\"\"");
  EXPECT_EQ(HttpUtility::JavaScriptStringEncode("", false), "");
}

TEST(WebEncoding, EncodeHeaderStringEscapesControlsButTab) {
  // Eight characters go in: the tab stays, while CR, LF, 0x7F and 0x1F are escaped.
  EXPECT_EQ(EncodeHeaderString(std::string("a\tb\r\nc\x7f\x1f", 8)), "a\tb%0d%0ac%7f%1f");
}

TEST(WebEncoding, ParseQueryStringGroupsDecodedValuesByName) {
  // Values are URL-decoded after the split, so %26 becomes an '&' inside d instead of a separator.
  // "flag" has no '=' and is stored as a value under no name.
  const auto query = HttpUtility::ParseQueryString("?a=1&b=x+y&A=%32&flag&c=&amp;d=%26");
  EXPECT_THAT(query.AllKeys(), ElementsAre("a", "b", std::nullopt, "c", "d"));
  EXPECT_THAT(query.GetValues("a"), ElementsAre("1", "2")) << "names ignore letter case";
  EXPECT_EQ(query.Get("A"), "1,2");
  EXPECT_EQ(query.Get("b"), "x y");
  EXPECT_THAT(query.GetValues(std::nullopt), ElementsAre("flag"));
  EXPECT_EQ(query.Get("c"), "") << "&amp; was HTML-decoded to a separator first";
  EXPECT_EQ(query.Get("d"), "&");
  EXPECT_EQ(query.Get("missing"), std::nullopt);
  // Writing groups values by name, in order of first appearance and with the first spelling, so
  // A=%32 comes out as a=2 beside a=1.
  EXPECT_EQ(query.ToString(), "a=1&a=2&b=x+y&flag&c=&d=%26");

  EXPECT_EQ(HttpUtility::ParseQueryString("").Count(), 0u);
  EXPECT_EQ(HttpUtility::ParseQueryString("?").Count(), 0u);
  // A trailing '&' leaves an empty nameless value, whereas an empty query has no entries.
  EXPECT_THAT(HttpUtility::ParseQueryString("a=1&").GetValues(std::nullopt), ElementsAre(""));
}

}  // namespace
