/*
 * Feeds number literals to the reader's int, long, double and float calls and pins down the value
 * or the exact error text of each. The table tests go through Outcome, which folds a raised
 * ParseException into a string, so that good and bad rows share one comparison. The remaining
 * tests call the reader directly, because they look at its position, at infinities or at rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "Sdk/Core/JsonUtil/JsonReader.h"
#include "Sdk/Core/JsonUtil/ParseException.h"

namespace {

using Qalvi::Core::JsonUtil::JsonReader;
using Qalvi::Core::JsonUtil::ParseException;

// The value read, or the message of the ParseException raised.
template <class Number, class Read>
std::variant<Number, std::string> Outcome(const std::string& json, Read read) {
  // Each call gets a fresh reader, so no position carries over from one row to the next.
  JsonReader reader(json);
  try {
    // The read gives an optional, and it is empty for a JSON null. Dereferencing that would be
    // undefined, so rows passed through here must not hold null.
    return *read(reader);
  } catch (const ParseException& error) {
    return error.Message();
  }
}

const auto kInt = [](JsonReader& r) { return r.ReadInt(); };
const auto kLong = [](JsonReader& r) { return r.ReadLong(); };
const auto kDouble = [](JsonReader& r) { return r.ReadDouble(); };

// The limits are tested on both sides: 2147483647 fits and 2147483648 does not. A zero may be
// followed by '}', but a second digit or a colon after it is reported as a leading zero.
TEST(JsonReaderNumbers, IntegersOfEachWidth) {
  using IntOutcome = std::variant<std::int32_t, std::string>;
  const struct {
    const char* json;
    IntOutcome expected;
  } intCases[] = {
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", "The number exceeds the range of int type"},
      {"-2147483649", "The number exceeds the range of int type"},
      {"12345678901", "The number exceeds the range of int type"},
      {"0", 0},
      {"-0}", 0},
      {" 17 ", 17},
      {"1.5", "Unexpected character after int number"},
      {"1e3", "Unexpected character after int number"},
      {"012", "Leading 0 is detected while parsing an int value"},
      {"0:", "Leading 0 is detected while parsing an int value"},
      {"-", "Unexpected end of json after the '-' sign"},
      {"-x", "ParseInt failed. Invalid char 'x' immediately after a sign char"},
  };
  for (const auto& c : intCases) EXPECT_EQ(Outcome<std::int32_t>(c.json, kInt), c.expected) << c.json;

  using LongOutcome = std::variant<std::int64_t, std::string>;
  // The minimum has a magnitude one above the maximum, so it cannot be parsed as a positive long
  // and negated afterwards. 2147483648, refused as an int, is an ordinary value here.
  const struct {
    const char* json;
    LongOutcome expected;
  } longCases[] = {
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"9223372036854775808", "The number exceeds the range of long type"},
      {"2147483648", std::int64_t{2147483648}},
      {"00", "Leading 0 is detected while parsing a long value"},
      {"5a", "Unexpected character after long number"},
      {"-.", "ParseLong failed. Invalid char '.' immediately after a sign char"},
  };
  for (const auto& c : longCases) EXPECT_EQ(Outcome<std::int64_t>(c.json, kLong), c.expected) << c.json;
}

// In "[-0,1]" the zero is unit 2, so the position after it must be 3, on the comma. Were the comma
// consumed with the number, ReadArrayNext could not find it.
TEST(JsonReaderNumbers, ALoneZeroEndsRightAfterItself) {
  JsonReader reader("[-0,1]");
  ASSERT_TRUE(reader.ReadArrayStart());
  ASSERT_TRUE(reader.ReadArrayInitial());
  EXPECT_EQ(reader.ReadInt(), 0);
  EXPECT_EQ(reader.Position(), 3);
  ASSERT_TRUE(reader.ReadArrayNext());
  EXPECT_EQ(reader.ReadInt(), 1);
  EXPECT_FALSE(reader.ReadArrayNext());

  // With no character left to look at, a zero still ends cleanly, at the position equal to the
  // text's length.
  JsonReader atEnd("0");
  EXPECT_EQ(atEnd.ReadInt(), 0);
  EXPECT_EQ(atEnd.Position(), 1);
}

TEST(JsonReaderNumbers, Doubles) {
  using DoubleOutcome = std::variant<double, std::string>;
  // "1." needs a following character, here '}', to count as 1.0. A zero followed by an exponent is
  // refused as a leading zero, while "0.5" passes.
  const struct {
    const char* json;
    DoubleOutcome expected;
  } cases[] = {
      {"1.5e3", 1500.0},
      {"-0.25", -0.25},
      {"1e127", std::pow(10.0, 127)},
      {"1E+2", 100.0},
      {"25e-1", 2.5},
      {"2147483648", 2147483648.0},
      {"-2147483648", -2147483648.0},
      {"0.5", 0.5},
      {"0", 0.0},
      {"1.}", 1.0},
      {"1ex", "Unexpected character after number"},
      {"12a", "Unexpected character after number"},
      {"1.5.2", "Unexpected character after number"},
      {"01", "Leading 0 is detected while parsing a number"},
      {"0e1", "Leading 0 is detected while parsing a number"},
      {"-", "Unexpected end of json after the '-' sign"},
      {"-e", "Invalid char 'e' immediately after a sign char"},
  };
  for (const auto& c : cases) EXPECT_EQ(Outcome<double>(c.json, kDouble), c.expected) << c.json;
  // Past the 32-bit range the digits go on in floating point.
  EXPECT_DOUBLE_EQ(*JsonReader("123456789012345678901234567890").ReadDouble(), 1.2345678901234568e29);
}

// An exponent out of range gives infinity or zero, not an error. The twenty-digit exponent would
// not even fit a 64-bit integer, so its accumulation must not overflow.
TEST(JsonReaderNumbers, ExtremeExponentsStayDefined) {
  EXPECT_EQ(*JsonReader("1e400").ReadDouble(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(*JsonReader("1e-400").ReadDouble(), 0.0);
  EXPECT_EQ(*JsonReader("1e99999999999999999999").ReadDouble(), std::numeric_limits<double>::infinity());
  // 3.5e300 is a finite double but far above the largest float, so the narrowing gives an infinity
  // that keeps the sign.
  EXPECT_EQ(*JsonReader("3.5e300").ReadFloat(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(*JsonReader("-3.5e300").ReadFloat(), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(*JsonReader("0.1").ReadFloat(), 0.1f);
}

}  // namespace
