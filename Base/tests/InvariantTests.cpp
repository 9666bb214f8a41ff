/*
 * Compares number and boolean text with fixed expected strings, then parses such text back. Tables
 * pair a value and a format with the exact output for doubles, floats and integers, and a round
 * trip checks that the default text loses nothing. The parsers return an optional that is empty
 * unless the entire text is valid, with white space tolerated around booleans only.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Base/Invariant.h"

namespace {

struct DoubleCase {
  double value;
  const char* format;
  const char* expected;
};

TEST(InvariantText, Doubles) {
  const double inf = std::numeric_limits<double>::infinity();
  // With no format the shortest exact digits are used, and the rows agree with one rule: exponent
  // form starts when the integer part is longer than both 15 places and the number of significant
  // digits. So 1e14 is written out and 1e15 is not, while 12345678901234568 has 17 digits for 17
  // places and stays plain. An F format keeps the sign of a value rounded to zero ("-0.00"), a
  // pattern drops it ("0.00"). E writes at least three exponent digits, the general form at least
  // two.
  const DoubleCase cases[] = {
      {0.1, "", "0.1"},
      {1e300, "", "1E+300"},
      {1e-5, "", "1E-05"},
      {1e-4, "", "0.0001"},
      {1e14, "", "100000000000000"},
      {1e15, "", "1E+15"},
      {123456789012345680.0, "", "1.2345678901234568E+17"},
      {12345678901234568.0, "", "12345678901234568"},
      {-60.0, "", "-60"},
      {0.0, "", "0"},
      {-0.0, "", "-0"},
      {1.5, "", "1.5"},
      {std::nan(""), "", "NaN"},
      {inf, "", "Infinity"},
      {-inf, "", "-Infinity"},
      {inf, "F2", "Infinity"},
      {0.1, "R", "0.1"},
      {0.1, "G17", "0.10000000000000001"},
      {1e20, "G17", "1E+20"},
      {123.456, "G4", "123.5"},
      {1.005, "F2", "1.00"},  // exact binary value is below the midpoint
      {2.5, "F0", "2"},       // exact ties go to even
      {-0.001, "F2", "-0.00"},
      {1234.5678, "F2", "1234.57"},
      {1234567.891, "N2", "1,234,567.89"},
      {1234.5678, "E", "1.234568E+003"},
      {0.0, "E2", "0.00E+000"},
      {1.005, "0.00", "1.01"},  // patterns round the first 15 digits half away from zero
      {0.125, "0.00", "0.13"},
      {3.0, "0.##", "3"},
      {0.5, "#.##", ".5"},
      {-0.001, "0.00", "0.00"},
      {1234567.5, "#,##0", "1,234,568"},
      {0.256, "0.0%", "25.6%"},
      {7.0, "000", "007"},
      {12.5, "'$'0.00", "$12.50"},
      {42.0, "Q", "42"},  // unknown standard format: the general form
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::ToInvariantString(c.value, c.format), c.expected) << "format \"" << c.format << "\"";
  }
}

struct FloatCase {
  float value;
  const char* format;
  const char* expected;
};

TEST(InvariantText, Floats) {
  // Floats use the digits that identify a float, so 0.1f gives "0.1", and they change to exponent
  // form earlier than doubles: 1234567 is written out, 1e7 becomes "1E+07".
  const FloatCase cases[] = {
      {0.1f, "", "0.1"},
      {3.4028235e38f, "", "3.4028235E+38"},
      {1234567.0f, "", "1234567"},
      {1e7f, "", "1E+07"},
      {1.1f, "", "1.1"},
      {-2.5f, "", "-2.5"},
      {0.1f, "G9", "0.100000001"},
      {0.1f, "F3", "0.100"},
      {std::numeric_limits<float>::quiet_NaN(), "", "NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::ToInvariantString(c.value, c.format), c.expected) << "format \"" << c.format << "\"";
  }
}

TEST(InvariantText, ShortestTextReadsBackExactly) {
  // Chosen to strain the digit search: 0.1 + 0.2 needs 17 digits (0.30000000000000004), and 5e-324
  // and max() are the smallest and largest positive doubles.
  const double values[] = {0.1 + 0.2, 1.0 / 3.0, 5e-324, std::numeric_limits<double>::max(), -123.456e-7};
  for (double value : values) {
    const auto text = sys::ToInvariantString(value);
    // ASSERT leaves the test here if parsing fails, since the next line dereferences the optional.
    ASSERT_TRUE(sys::ParseDouble(text).has_value()) << text;
    EXPECT_EQ(*sys::ParseDouble(text), value) << text;
  }
  const auto floatText = sys::ToInvariantString(0.3f);
  EXPECT_EQ(sys::ParseFloat(floatText), 0.3f);
}

TEST(InvariantText, Integers) {
  EXPECT_EQ(sys::ToInvariantString(true), "True");
  EXPECT_EQ(sys::ToInvariantString(false), "False");
  // The texts are made while the table is built because the arguments differ in type, and the type
  // matters: -1 under "X" gives two, eight or sixteen F digits for 8, 32 or 64 bits. The number in
  // D4 counts digits without the sign, so -42 becomes "-0042".
  const std::pair<std::string, std::string> cases[] = {
      {sys::ToInvariantString(std::int64_t{-42}), "-42"},
      {sys::ToInvariantString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {sys::ToInvariantString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {sys::ToInvariantString(42, "D4"), "0042"},
      {sys::ToInvariantString(-42, "D4"), "-0042"},
      {sys::ToInvariantString(255, "X4"), "00FF"},
      {sys::ToInvariantString(255, "x"), "ff"},
      {sys::ToInvariantString(-1, "X"), "FFFFFFFF"},
      {sys::ToInvariantString(std::int8_t{-1}, "X"), "FF"},
      {sys::ToInvariantString(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF"},
      {sys::ToInvariantString(1234567, "N0"), "1,234,567"},
      {sys::ToInvariantString(-1234, "N"), "-1,234.00"},
      {sys::ToInvariantString(5, "F2"), "5.00"},
      {sys::ToInvariantString(12345, "G2"), "1.2E+04"},
      {sys::ToInvariantString(12345, "E2"), "1.23E+004"},
      {sys::ToInvariantString(7, "000"), "007"},
      {sys::ToInvariantString(1234567, "#,##0"), "1,234,567"},
      {sys::ToInvariantString(42, "Z"), "42"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(InvariantText, HugePrecisionIsBounded) {
  // One digit, the point and 99 decimals: the precision is capped, so a format string cannot
  // demand a result of a billion characters.
  EXPECT_EQ(sys::ToInvariantString(1.5, "F999999999").size(), 1 + 1 + 99u);
}

TEST(InvariantParse, WholeTextOrNone) {
  // The minimum has no positive counterpart in 64 bits, so a parser that read the digits first and
  // negated afterwards would overflow on it.
  EXPECT_EQ(sys::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(sys::ParseInt64("+17"), 17);
  EXPECT_EQ(sys::ParseInt32("2147483647"), 2147483647);
  // 2147483648 is one above the largest 32-bit value and gives no result instead of wrapping round
  // to a negative number.
  const char* invalidIntegers[] = {"", "12a", " 12", "1.5", "2147483648", "+", "+-1", "0x10"};
  for (const char* text : invalidIntegers) EXPECT_FALSE(sys::ParseInt32(text).has_value()) << text;
  EXPECT_FALSE(sys::ParseInt64("9223372036854775808").has_value());

  EXPECT_EQ(sys::ParseDouble("1E+300"), 1e300);
  EXPECT_EQ(sys::ParseDouble("-0.5"), -0.5);
  EXPECT_EQ(sys::ParseDouble("Infinity"), std::numeric_limits<double>::infinity());
  // NaN compares unequal to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(*sys::ParseDouble("NaN")));
  // Unlike integers, floating-point text out of range still parses: too large gives a signed
  // infinity, too small gives zero.
  EXPECT_EQ(sys::ParseDouble("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(sys::ParseDouble("-1e400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(sys::ParseFloat("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(sys::ParseDouble("1e-400"), 0.0);
  const char* invalidDoubles[] = {"", "1.5x", "1,5", "--1", "e5"};
  for (const char* text : invalidDoubles) EXPECT_FALSE(sys::ParseDouble(text).has_value()) << text;
}

}  // namespace

TEST(InvariantParse, BooleansInAnyLetterCaseWithWhiteSpaceAround) {
  EXPECT_EQ(sys::ParseBoolean("True"), true);
  EXPECT_EQ(sys::ParseBoolean(" fALSE\n"), false);
  // The two leading bytes are a no-break space in UTF-8, so trimming has to know more than ASCII
  // white space.
  EXPECT_EQ(sys::ParseBoolean("\xC2\xA0true"), true);
  // White space is dropped at the ends only, which is why "t rue" fails, and numbers do not stand
  // for booleans.
  for (const char* text : {"", "yes", "1", "truth", "t rue"}) EXPECT_EQ(sys::ParseBoolean(text), std::nullopt) << text;
}
