/*
 * Checks Decimal: parsing, conversion, rounding, arithmetic, comparison and formatting. Most
 * expectations compare printed text, because equality ignores the scale and would accept 1.5 for
 * 1.50. Many inputs sit at the edges of the type, a 96-bit magnitude up to
 * 79228162514264337593543950335 and at most 28 fraction digits, where digits must be rounded away
 * or the operation must throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "Base/Decimal.h"
#include "Base/Exception.h"
#include "Base/Object.h"

namespace {

using sys::Decimal;
using sys::MidpointRounding;

TEST(Decimal, ParseKeepsEveryFractionDigit) {
  // Trailing zeros survive but the sign of zero does not print. Of the two long fractions ending
  // in 5678, a dropped 5 is an exact half and leaves the even 8, while a dropped 51 is more than
  // half and gives 9. With 28 fraction digits, 11 would need about 1.1e29, beyond 96 bits, so it
  // keeps fewer.
  const struct {
    const char* text;
    const char* printed;
  } cases[] = {
      {"1.50", "1.50"},
      {"-0.001", "-0.001"},
      {"0.00", "0.00"},
      {"-0", "0"},
      {"+12", "12"},
      {".5", "0.5"},
      {"5.", "5"},
      {"79228162514264337593543950335", "79228162514264337593543950335"},
      {"-79228162514264337593543950335", "-79228162514264337593543950335"},
      {"0.1234567890123456789012345678", "0.1234567890123456789012345678"},
      // 28 fraction digits at most; the rest rounds half to even with the dropped digits as a whole.
      {"0.12345678901234567890123456785", "0.1234567890123456789012345678"},
      {"0.123456789012345678901234567851", "0.1234567890123456789012345679"},
      // Too many significant digits for 96 bits: the scale gives way.
      {"7.9228162514264337593543950335", "7.9228162514264337593543950335"},
      {"1.00000000000000000000000000005", "1.0000000000000000000000000000"},
      {"11.00000000000000000000000000005", "11.000000000000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Decimal::Parse(c.text).ToString(), c.printed) << c.text;
  }
}

TEST(Decimal, ParseRefusesBadTextAndOverflow) {
  // Exponents, group separators and surrounding spaces are not accepted.
  for (const char* text : {"", ".", "-", "1e5", "1,000", " 1", "abc", "1.2.3"}) {
    EXPECT_THROW(Decimal::Parse(text), sys::FormatException) << text;
    EXPECT_FALSE(Decimal::TryParse(text)) << text;
  }
  EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), sys::OverflowException);
  // The fraction is an exact half and the last digit, 5, is odd, so rounding to even goes up and
  // passes the maximum.
  EXPECT_THROW(Decimal::Parse("79228162514264337593543950335.5"), sys::OverflowException);
  // TryParse reports overflow through an empty result, just as it does bad text.
  EXPECT_FALSE(Decimal::TryParse("100000000000000000000000000000"));
}

// Fifteen digits hide the binary error of a double such as 0.1; FromSingle keeps seven.
// 123456789012345678 is therefore cut to 123456789012346 and refilled with zeros.
TEST(Decimal, FromDoubleKeepsFifteenSignificantDigits) {
  EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
  EXPECT_EQ(Decimal::FromDouble(1.0).ToString(), "1");
  EXPECT_EQ(Decimal::FromDouble(100.0).ToString(), "100");
  EXPECT_EQ(Decimal::FromDouble(-2.5).ToString(), "-2.5");
  EXPECT_EQ(Decimal::FromDouble(1.0 / 3).ToString(), "0.333333333333333");
  EXPECT_EQ(Decimal::FromDouble(123456789012345678.0).ToString(), "123456789012346000");
  // The value is smaller than the 28th fraction digit can express, so it becomes zero and does not
  // throw.
  EXPECT_EQ(Decimal::FromDouble(1e-30).ToString(), "0");
  EXPECT_EQ(Decimal::FromSingle(0.1f).ToString(), "0.1");
  EXPECT_EQ(Decimal::FromSingle(1.0f / 3).ToString(), "0.3333333");
  EXPECT_THROW(Decimal::FromDouble(1e29), sys::OverflowException);
  EXPECT_THROW(Decimal::FromDouble(std::nan("")), sys::OverflowException);
  EXPECT_THROW(Decimal::FromDouble(-std::numeric_limits<double>::infinity()), sys::OverflowException);
}

// With ToEven, 1.005 is a tie and keeps the even 0, 1.015 is a tie and moves from 1 to 2, and
// 1.0051 is past the half and goes up. Asking for more decimals than the value has adds no zeros.
TEST(Decimal, RoundsByMode) {
  const struct {
    const char* value;
    int decimals;
    MidpointRounding mode;
    const char* expected;
  } cases[] = {
      {"2.5", 0, MidpointRounding::ToEven, "2"},         {"3.5", 0, MidpointRounding::ToEven, "4"},
      {"-2.5", 0, MidpointRounding::ToEven, "-2"},       {"2.5", 0, MidpointRounding::AwayFromZero, "3"},
      {"-2.5", 0, MidpointRounding::AwayFromZero, "-3"}, {"1.005", 2, MidpointRounding::ToEven, "1.00"},
      {"1.015", 2, MidpointRounding::ToEven, "1.02"},    {"1.0051", 2, MidpointRounding::ToEven, "1.01"},
      {"1.5", 3, MidpointRounding::ToEven, "1.5"},       {"-0.4", 0, MidpointRounding::ToEven, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Decimal::Parse(c.value).Round(c.decimals, c.mode).ToString(), c.expected) << c.value;
  }
  // The number of decimals must lie between 0 and 28.
  EXPECT_THROW(Decimal(1).Round(-1), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(Decimal(1).Round(29), sys::ArgumentOutOfRangeException);
}

TEST(Decimal, ConvertsToIntegersAndFloatingValues) {
  // Conversion to an integer drops the fraction, towards zero.
  EXPECT_EQ(Decimal::Parse("-12.9").ToInt64(), -12);
  // The magnitude of the minimum, 2^63, is one more than the largest signed value, so it needs
  // care when the sign is applied.
  EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToInt64(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::max()).ToInt64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_THROW(Decimal::Parse("9223372036854775808").ToInt64(), sys::OverflowException);
  EXPECT_EQ(Decimal(std::numeric_limits<std::uint64_t>::max()).ToUInt64(), std::numeric_limits<std::uint64_t>::max());
  // The fraction is dropped before the sign matters, so -0.9 is a valid zero while -1 overflows.
  EXPECT_EQ(Decimal::Parse("-0.9").ToUInt64(), 0u);
  EXPECT_THROW(Decimal(-1).ToUInt64(), sys::OverflowException);
  EXPECT_EQ(Decimal::Parse("0.1").ToDouble(), 0.1);
  EXPECT_EQ(Decimal::Parse("-1234.5").ToDouble(), -1234.5);
  EXPECT_EQ(Decimal::Parse("0.1").ToSingle(), 0.1f);
  // 2^96-1 has more bits than a double holds, and the nearest double is 2^96.
  EXPECT_EQ(Decimal::MaxValue().ToDouble(), 7.922816251426434e28);
}

TEST(Decimal, GivesAnUnscaledValueWithin64BitsAsAnInteger) {
  EXPECT_EQ(Decimal(2).UnscaledInt64(), 2);
  EXPECT_EQ(Decimal(-5).UnscaledInt64(), -5);
  EXPECT_EQ(Decimal(0).UnscaledInt64(), 0);
  EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).UnscaledInt64(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::max()).UnscaledInt64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Decimal::Parse("9223372036854775808").UnscaledInt64(), std::nullopt);
  EXPECT_EQ(Decimal::Parse("-9223372036854775809").UnscaledInt64(), std::nullopt);
  // A whole value written with a fraction digit still has a scale, so it does not count as
  // unscaled.
  EXPECT_EQ(Decimal::Parse("1.0").UnscaledInt64(), std::nullopt);
  EXPECT_EQ(Decimal::Parse("0.5").UnscaledInt64(), std::nullopt);
}

TEST(Decimal, MultipliesByAnIntegerExactlyOrRoundsItsFraction) {
  // The product keeps the scale of the decimal, so two fraction digits remain even though the
  // result is whole.
  EXPECT_EQ((Decimal::Parse("2.99") * 100).ToString(), "299.00");
  EXPECT_EQ((Decimal::Parse("-0.005") * 100).ToString(), "-0.500");
  EXPECT_EQ((Decimal::Parse("1.5") * 0).ToString(), "0.0");
  // 2^96-1 needs every mantissa bit: the fraction digit goes, rounded half to even.
  EXPECT_EQ((Decimal::Parse("7922816251426433759354395033.5") * 2).ToString(), "15845632502852867518708790067");
  // There is no fraction digit to give up here, so the product cannot be made to fit.
  EXPECT_THROW(Decimal::MaxValue() * 2, sys::OverflowException);
}

TEST(Decimal, RemainderIsExactWithTheDividendsSign) {
  // The sign follows the dividend alone, and the result keeps the larger scale of the two
  // operands, as in 2.0 % 1 giving 0.0. For 5 % 0.3 both sides are brought to one fraction digit:
  // 50 modulo 3 is 2, which reads as 0.2.
  const struct {
    const char* dividend;
    const char* divisor;
    const char* remainder;
  } cases[] = {
      {"10.5", "1", "0.5"},
      {"2.0", "1", "0.0"},
      {"-7", "3", "-1"},
      {"7", "-3", "1"},
      {"123456", "10000", "3456"},
      {"10000000000000000000001", "10000", "1"},
      {"1.0000001", "1", "0.0000001"},
      {"5", "0.3", "0.2"},
      {"0.25", "7922816251426433759354395033", "0.25"},  // the divisor scaled up would leave 128 bits
      {"7922816251426433759354395033", "0.0000000000000000000000000001", "0.0000000000000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ((Decimal::Parse(c.dividend) % Decimal::Parse(c.divisor)).ToString(), c.remainder) << c.dividend;
  }
  EXPECT_THROW(Decimal(1) % Decimal(0), sys::DivideByZeroException);
}

TEST(Decimal, ComparesByValueWhateverTheScale) {
  EXPECT_EQ(Decimal::Parse("1.0"), Decimal::Parse("1.00"));
  EXPECT_EQ(Decimal::Parse("-0.0"), Decimal(0));
  EXPECT_LT(Decimal::Parse("1.000000000000000000000000001"), Decimal::Parse("1.01"));
  EXPECT_GT(Decimal::Parse("1.0000000000000000000000000001"), Decimal(1));
  // The digits alone would mislead: 2 is less than 15, yet -2 is below -1.5. Values must be
  // brought to a common scale before they are compared.
  EXPECT_LT(Decimal::Parse("-2"), Decimal::Parse("-1.5"));
  EXPECT_LT(Decimal::MinValue(), Decimal::MaxValue());
  EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::max()), Decimal::Parse("9223372036854775807"));
  EXPECT_EQ(-Decimal::Parse("1.5"), Decimal::Parse("-1.5"));
}

TEST(Decimal, FormatsAndNamesItself) {
  // "F2" rounds this tie away from zero, while Round with ToEven gives 1.00 for the same value.
  EXPECT_EQ(Decimal::Parse("1.005").ToString("F2"), "1.01");
  EXPECT_EQ(Decimal::Parse("1234.5").ToString("N2"), "1,234.50");
  EXPECT_EQ(Decimal::Parse("2.5").ToString("0.00"), "2.50");
  EXPECT_EQ(Decimal::Parse("2.5").ToString("G"), "2.5");
  // Boxing keeps the scale, so the trailing zero is still printed.
  const sys::Object boxed(Decimal::Parse("3.10"));
  EXPECT_EQ(boxed.ToString(), "3.10");
  EXPECT_EQ(boxed.TypeFullName(), "System.Decimal");
}

}  // namespace
