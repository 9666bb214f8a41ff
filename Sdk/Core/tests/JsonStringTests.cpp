/*
 * Checks string slices that keep their raw text and resolve escapes when the characters are asked
 * for. Slices come either from reading a one-string document or directly from a UTF-16 text. Text
 * comparison, length and hash work on the unescaped characters, while comparison of two slices
 * uses the raw ones, and bad escapes surface at the first call that has to resolve them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Base/Exception.h"
#include "Base/Object.h"
#include "Sdk/Core/JsonUtil/JsonReader.h"
#include "Sdk/Core/JsonUtil/JsonString.h"

namespace {

using Qalvi::Core::JsonUtil::JsonReader;
using Qalvi::Core::JsonUtil::JsonString;

// The string value of a JSON text holding one string.
JsonString StringOf(const std::string& json) { return *JsonReader(json).ReadString(); }

// The whole text becomes the slice, with no quotes and no parsing.
JsonString Over(const std::u16string& text) { return JsonString(std::make_shared<const std::u16string>(text)); }

TEST(JsonString, EscapesAreResolvedOnlyInTheText) {
  const struct {
    const char* json;
    int escapedLength;
    int length;
    const char* text;
  } cases[] = {
      {R"("")", 0, 0, ""},
      {R"("plain")", 5, 5, "plain"},
      {R"("a\"b")", 4, 3, "a\"b"},
      {R"("\\\/\b\f\n\r\t")", 14, 7, "\\/\b\f\n\r\t"},
      {R"("\u0041\u00e9")", 12, 2, "A\xC3\xA9"},
      {R"("\ud83d\ude00")", 12, 2, "\xF0\x9F\x98\x80"},  // an escaped pair makes one code point
      {R"("\ud83d")", 6, 1, "\xEF\xBF\xBD"},             // a lone surrogate cannot be UTF-8
  };
  for (const auto& c : cases) {
    const JsonString slice = StringOf(c.json);
    EXPECT_EQ(slice.EscapedLength(), c.escapedLength) << c.json;
    EXPECT_EQ(slice.Length(), c.length) << c.json;
    EXPECT_EQ(slice.ToString(), c.text) << c.json;
    EXPECT_EQ(slice.IsEmpty(), c.escapedLength == 0) << c.json;
  }
}

TEST(JsonString, ComparesWithTextByUnescapedCharacters) {
  const JsonString escapedA = StringOf(R"("\u0041")");
  EXPECT_TRUE(escapedA == "A");
  EXPECT_TRUE("A" == escapedA);
  EXPECT_FALSE(escapedA != "A");
  // A matching prefix is not enough; both sides have to end together.
  EXPECT_FALSE(escapedA == "AB");
  EXPECT_FALSE(escapedA == "");
  EXPECT_TRUE(StringOf(R"("\ud83d\ude00!")") == "\xF0\x9F\x98\x80!");
  EXPECT_FALSE(StringOf(R"("\ud83d")") == "\xF0\x9F\x98\x80");
  EXPECT_TRUE(StringOf(R"("")") == "");
}

TEST(JsonString, SlicesCompareByTheirRawCharacters) {
  const JsonString escapedA = StringOf(R"("\u0041")");
  const JsonString plainA = StringOf(R"("A")");
  // Both slices mean A, but one is written with six units and the other with one.
  EXPECT_FALSE(escapedA == plainA);
  EXPECT_EQ(escapedA.GetHashCode(), plainA.GetHashCode());  // the hash is over the unescaped text
  // Equality does not depend on where a slice lies: the first starts at unit 1 of its text, the
  // second at unit 3.
  EXPECT_TRUE(StringOf(R"("k\n")") == StringOf(R"(  "k\n")"));
  EXPECT_FALSE(StringOf(R"("ab")") == StringOf(R"("ba")"));
}

TEST(JsonString, ComparesWithAnyObjectThatIsTextOrASlice) {
  const JsonString key = StringOf(R"("id")");
  EXPECT_TRUE(key.Equals(sys::Object(std::string("id"))));
  EXPECT_TRUE(key.Equals(sys::Object(StringOf(R"("id")"))));
  EXPECT_FALSE(key.Equals(sys::Object(5)));
  // An empty object is simply unequal; it raises no error.
  EXPECT_FALSE(key.Equals(sys::Object()));
}

TEST(JsonString, HashIsTimes33OverTheUnescapedCodeUnits) {
  // ((1 * 33 + 'a') * 33 + 'b')
  EXPECT_EQ(Over(u"ab").GetHashCode(), (33 + 'a') * 33 + 'b');
  // A long text wraps around in 32-bit signed arithmetic without faulting.
  const JsonString longText = Over(std::u16string(100, u'z'));
  EXPECT_EQ(longText.GetHashCode(), longText.GetHashCode());
}

TEST(JsonString, BadEscapesAreArgumentErrorsWhenTheTextIsNeeded) {
  const JsonString badEscape = StringOf(R"("ab\q")");  // reading the slice does not look inside it
  try {
    (void)badEscape.ToString();
    FAIL() << "no error";
  } catch (const sys::ArgumentException& error) {
    // The position counts from the start of the whole text, quote included: quote 0, a 1, b 2,
    // backslash 3, q 4.
    EXPECT_EQ(error.Message(), "Invalid escape sequence 'q' at pos 4.  String: \"ab\\q\"");
  }
  const JsonString badHex = StringOf(R"("\u12G4")");
  try {
    (void)badHex.Length();
    FAIL() << "no error";
  } catch (const sys::ArgumentException& error) {
    EXPECT_EQ(error.Message(), "Invalid hex character at position 5.  String: \"\\u12G4\"");
  }
  // Comparing with text and hashing both have to unescape, so they raise the same kind of error as
  // Length.
  EXPECT_THROW((void)(badHex == "x"), sys::ArgumentException);
  EXPECT_THROW((void)badHex.GetHashCode(), sys::ArgumentException);
}

TEST(JsonString, HexDigitsInEitherCase) {
  EXPECT_EQ(JsonString::ParseHexDigit(u'0'), 0);
  EXPECT_EQ(JsonString::ParseHexDigit(u'9'), 9);
  EXPECT_EQ(JsonString::ParseHexDigit(u'a'), 10);
  EXPECT_EQ(JsonString::ParseHexDigit(u'F'), 15);
  // g and / are the direct neighbours of f and 0 in ASCII, so an off-by-one range check would let
  // them in.
  EXPECT_EQ(JsonString::ParseHexDigit(u'g'), -1);
  EXPECT_EQ(JsonString::ParseHexDigit(u'/'), -1);
}

TEST(JsonString, ASliceMustLieInsideItsText) {
  const auto text = std::make_shared<const std::u16string>(u"abc");
  // The arguments are start and length: 1 and 2 cover "bc", while 2 and 2 would end at 4 in a text
  // of three units.
  EXPECT_EQ(JsonString(text, 1, 2).ToString(), "bc");
  EXPECT_THROW(JsonString(text, 2, 2), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(JsonString(text, -1, 1), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(JsonString(nullptr), sys::ArgumentNullException);
}

}  // namespace
