/*
 * Pins how text turns into numbers and booleans, and numbers back into text, under invariant
 * rules. Numeric parses with a fallback use one that no accepted row expects, so a refused text
 * shows up as the fallback. The TryParse checks preload their output, which shows that a failure
 * overwrites it with zero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "Base/Decimal.h"
#include "Base/Exception.h"
#include "Sdk/Core/Conversion/StringUtil.h"

namespace {

namespace StringUtil = Qalvi::Core::Util::StringUtil;

// Blanks around the digits and a leading sign pass. A decimal point, a group separator, empty text
// or a value past 32 bits gives the fallback -1.
TEST(StringUtil, ParseIntAcceptsOnlyTheIntegerStyle) {
  const struct {
    const char* text;
    std::int32_t expected;
  } cases[] = {
      {" 42 ", 42}, {"-7", -7}, {"4.2", -1}, {"99999999999", -1}, {"", -1}, {"1,000", -1}, {"2147483647", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(StringUtil::ParseInt(c.text, -1), c.expected) << c.text;
}

// Brackets or a trailing minus negate, so "(3)" is -3 and "5-" is -5. "(-3)" is signed twice and
// "(3" is left open, so both give 9.
TEST(StringUtil, ParseFloatAcceptsEveryNumericForm) {
  const struct {
    const char* text;
    float expected;
  } cases[] = {{"1,234.5", 1234.5f},
               {"(3)", -3.0f},
               {"abc", 9.0f},
               {" 2.5e2 ", 250.0f},
               {"5-", -5.0f},
               {"\xC2\xA4"
                "1.5",
                1.5f},
               {"(-3)", 9.0f},
               {"(3", 9.0f}};
  for (const auto& c : cases) EXPECT_EQ(StringUtil::ParseFloat(c.text, 9.0f), c.expected) << c.text;
}

TEST(StringUtil, ParseBool) {
  EXPECT_TRUE(StringUtil::ParseBool("TRUE", false));
  // The fallback is the opposite of the word, so the result can only come from the text.
  EXPECT_FALSE(StringUtil::ParseBool(" false ", true));
  EXPECT_TRUE(StringUtil::ParseBool("1", true));
  EXPECT_FALSE(StringUtil::ParseBool("yes", false));
}

TEST(StringUtil, TryParseAnswersFalseWithZero) {
  double asDouble = -1;
  EXPECT_TRUE(StringUtil::TryParseInvariant("1e3", asDouble));
  EXPECT_EQ(asDouble, 1000.0);
  std::int32_t asInt = -1;
  EXPECT_FALSE(StringUtil::TryParseInvariant("1e3", asInt));
  EXPECT_EQ(asInt, 0);
  std::uint8_t asByte = 1;
  EXPECT_FALSE(StringUtil::TryParseInvariant("256", asByte));
  EXPECT_EQ(asByte, 0);
  // The temporary lives until the full expression ends, so the reference stays valid during the
  // call.
  EXPECT_TRUE(StringUtil::TryParseInvariant("-128", *std::make_unique<std::int8_t>()));
  std::int64_t asLong = 0;
  EXPECT_TRUE(StringUtil::TryParseInvariant("-9223372036854775808", asLong));
  EXPECT_EQ(asLong, std::numeric_limits<std::int64_t>::min());
  std::uint64_t asUnsigned = 0;
  // A minus sign is accepted for an unsigned type here because the value is zero.
  EXPECT_TRUE(StringUtil::TryParseInvariant("-0", asUnsigned));
  sys::Decimal asDecimal;
  // The trailing sign moves to the front and the scale of two decimals is kept.
  EXPECT_TRUE(StringUtil::TryParseInvariant("12.50-", asDecimal));
  EXPECT_EQ(asDecimal.ToString(), "-12.50");
  EXPECT_FALSE(StringUtil::TryParseInvariant("1e3", asDecimal));
  float asFloat = 0;
  EXPECT_TRUE(StringUtil::TryParseInvariant("1,000.25", asFloat));
  EXPECT_EQ(asFloat, 1000.25f);
}

TEST(StringUtil, FormatsInvariantly) {
  EXPECT_EQ(StringUtil::ToStringInvariant(0.5), "0.5");
  EXPECT_EQ(StringUtil::ToStringInvariant(sys::Object()), "");
  EXPECT_EQ(StringUtil::ToStringInvariant(3.14159, "0.00"), "3.14");
  EXPECT_EQ(StringUtil::ToStringInvariant(42, "D4"), "0042");
  // A half rounds away from zero: 2.345 gives 2.35, where rounding to even would give 2.34.
  EXPECT_EQ(StringUtil::ToStringInvariant(sys::Decimal::Parse("2.345"), "F2"), "2.35");
  // An empty object formats as empty text on its own, but together with a format it raises.
  EXPECT_THROW(StringUtil::ToStringInvariant(sys::Object(), "F2"), sys::ArgumentNullException);
}

}  // namespace
