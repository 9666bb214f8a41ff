/*
 * Pins down which texts the JSON reader accepts and what values it makes of them. Refusal shows as
 * an empty result, and accepted numbers, lists and maps are read back through typed access.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "Sdk/Ads/Engine/AdJson.h"

namespace Qalvi::QADE {
namespace {

using Core::Util::LooseListPtr;
using Core::Util::LooseMapPtr;

TEST(AdJsonTests, ReadsOnlyStrictJson) {
  // A leading byte order mark, a repeated key and a number too small for a double (1e-400) are all
  // accepted.
  for (const char* text : {"{}", "[]", "0", "-0", "\"\"", " \t\r\n{ \"a\" : [ 1 , 2 ] } ", "\xEF\xBB\xBF{}", "1e-400",
                           "[\"\\u0000\\ud83d\\ude00\\/\"]", "{\"a\":1,\"a\":2}"}) {
    EXPECT_TRUE(AdJson::Read(text).has_value()) << text;
  }
  // Among the refused are lone surrogate escapes, raw control characters, malformed UTF-8, a
  // no-break space used as blank, and numbers too large for a double such as 1e309.
  for (const char* text : {"", " ", "{,}", "[1,]", "{\"a\":1,}", "[1 2]", "01", "1.", ".5", "+1", "1e", "-", "tru",
                           "nulls", "[1]x", "{\"a\"}", "'a'", "\"\\ud83d\"", "\"\\ude00\"", "\"\\ud83d\\u0041\"",
                           "\"\\q\"", "\"\\u12G4\"", "\"\x01\"", "\"\xFF\"", "\"\xED\xA0\x80\"", "\"abc", "\xEF\xBB",
                           "[\xC2\xA0]", "[\x0B]", "1e309", "-1e309", "NaN", "Infinity", "/* */ 1"}) {
    EXPECT_FALSE(AdJson::Read(text).has_value()) << text;
  }
  // Nesting may be 256 deep; one level more is refused.
  EXPECT_TRUE(AdJson::Read(std::string(256, '[') + std::string(256, ']')).has_value());
  EXPECT_FALSE(AdJson::Read(std::string(257, '[') + std::string(257, ']')).has_value());
}

TEST(AdJsonTests, NumbersAreWholeIn64BitsElseDoubles) {
  const auto list = AdJson::Read(
      "[9223372036854775807, -9223372036854775808, 9223372036854775808, -9223372036854775809, "
      "18446744073709551616, 1.5, 2e3, -0, -0.0, 0.1]");
  ASSERT_TRUE(list);
  const auto& values = **list->As<LooseListPtr>();
  ASSERT_EQ(values.size(), 10u);
  EXPECT_EQ(*values[0].As<std::int64_t>(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(*values[1].As<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
  // One past the 64-bit maximum, so it becomes a double where its neighbour stayed whole.
  EXPECT_EQ(*values[2].As<double>(), 9223372036854775808.0);
  EXPECT_EQ(*values[3].As<double>(), -9223372036854775809.0);
  EXPECT_EQ(*values[4].As<double>(), 18446744073709551616.0);
  EXPECT_EQ(*values[5].As<double>(), 1.5);
  // An exponent makes it a double even though 2000 is whole.
  EXPECT_EQ(*values[6].As<double>(), 2000.0);
  EXPECT_EQ(*values[7].As<std::int64_t>(), 0);
  // Minus zero equals zero, so only the sign bit shows that -0.0 kept its sign; -0 without a
  // fraction became the integer 0.
  EXPECT_TRUE(std::signbit(*values[8].As<double>()));
  EXPECT_EQ(*values[9].As<double>(), 0.1);
}

TEST(AdJsonTests, ARepeatedKeyKeepsItsPlaceAndTakesItsLastValue) {
  const LooseMapPtr map = AdJson::ReadObject(std::string_view(R"({"a":1,"b":"x\u00e9","a":[true,null]})"));
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->Size(), 2u);
  // "a" is still first although its value is now the later list.
  EXPECT_EQ(map->begin()->first, "a");
  EXPECT_NE(map->Find("a")->As<LooseListPtr>(), nullptr);
  EXPECT_EQ(*map->Find("b")->As<std::string>(), "x\xC3\xA9");
}

}  // namespace
}  // namespace Qalvi::QADE
