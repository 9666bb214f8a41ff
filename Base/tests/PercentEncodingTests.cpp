/*
 * Compares the percent-encoders with tables of expected text and checks which path segments count
 * as empty or dot segments. The same raw value is encoded for a path segment and for a query
 * value, because a character that ends one of them can be plain text in the other.
 */
#include <gtest/gtest.h>

#include "Base/PercentEncoding.h"

namespace sys {
namespace {

// One raw text with its expected form in each position. In "a+b" the plus stays in a segment but
// becomes %2B in a query value, where form decoding would turn it into a space.
struct Case {
  const char* raw;
  const char* segment;
  const char* queryValue;
};

// Values that were valid as they are stay unchanged; anything that would end the value early, add a
// segment, a parameter or a fragment, or is not ASCII, is encoded.
TEST(PercentEncoding, KeepsWhatTheValuePositionAllowsAndEncodesTheRest) {
  // The literal for the last non-ASCII row is split before its "e", which would otherwise be read
  // as one more hex digit of \x9F.
  for (const Case& c : {
           Case{"4242", "4242", "4242"},
           Case{"ab_test-key.v2~x", "ab_test-key.v2~x", "ab_test-key.v2~x"},
           Case{"ns:key@1", "ns:key@1", "ns:key@1"},
           Case{"a+b", "a+b", "a%2Bb"},
           Case{"a=b&c", "a=b&c", "a%3Db%26c"},
           Case{"a/b?c", "a%2Fb%3Fc", "a/b?c"},
           Case{"../admin", "..%2Fadmin", "../admin"},
           Case{"x#frag", "x%23frag", "x%23frag"},
           Case{"100%", "100%25", "100%25"},
           Case{"two words", "two%20words", "two%20words"},
           Case{"line\r\nHost: evil", "line%0D%0AHost:%20evil", "line%0D%0AHost:%20evil"},
           Case{"Gr\xC3\xBC\xC3\x9F" "e", "Gr%C3%BC%C3%9Fe", "Gr%C3%BC%C3%9Fe"},
           Case{"", "", ""},
       }) {
    EXPECT_EQ(PercentEncodePathSegment(c.raw), c.segment) << c.raw;
    EXPECT_EQ(PercentEncodeQueryValue(c.raw), c.queryValue) << c.raw;
  }
}

TEST(PercentEncoding, EmptyAndDotSegmentsAreTheOnesAParserWouldResolve) {
  for (const char* segment : {"", ".", ".."}) EXPECT_TRUE(IsDotOrEmptySegment(segment)) << segment;
  // The segment is judged as written: "%2E" is not decoded to a dot first.
  for (const char* segment : {"...", ".a", "a.", "%2E", " ", "0"}) EXPECT_FALSE(IsDotOrEmptySegment(segment)) << segment;
}

TEST(PercentEncoding, UnreservedKeepsOnlyTheUnreservedCharacters) {
  struct Case {
    const char* value;
    const char* escaped;
  };
  // A non-ASCII character is escaped byte by byte, ü as %C3%BC, so this table relies on its
  // literals being compiled as UTF-8.
  const Case cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b+c", "a%20b%2Bc"},
      {"x=1&y=%", "x%3D1%26y%3D%25"},
      {"JWT.eyJ/ab+c==", "JWT.eyJ%2Fab%2Bc%3D%3D"},
      {"de_DE:ü", "de_DE%3A%C3%BC"},
      {"?#[]@!$'()*,;", "%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B"},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentEncodeUnreserved(c.value), c.escaped) << c.value;
}

}  // namespace
}  // namespace sys
