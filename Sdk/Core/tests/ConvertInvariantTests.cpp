#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Base/DateTime.h"
#include "Base/Decimal.h"
#include "Base/Exception.h"
#include "Sdk/Core/Conversion/ConvertInvariant.h"

namespace {

namespace Convert = Qalvi::Core::Util::ConvertInvariant;

template <class Exception, class Action>
std::string MessageOf(Action action) {
  try {
    action();
  } catch (const Exception& error) {
    return error.Message();
  }
  return "(no exception)";
}

TEST(ConvertInvariant, FloatingToIntegerRoundsTiesToEven) {
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {{2.5, 2},   {3.5, 4},    {-2.5, -2},
               {-3.5, -4}, {2.4999, 2}, {2.5001, 3},
               {0.5, 0},   {-0.5, 0},   {2147483647.4, 2147483647}};
  for (const auto& c : cases) {
    EXPECT_EQ(Convert::ToInt32(c.value), c.expected) << c.value;
    EXPECT_EQ(Convert::ToInt32(sys::Object(c.value)), c.expected) << c.value;
  }
  EXPECT_EQ(Convert::ToInt64(sys::Decimal::Parse("2.5")), 2);
  EXPECT_EQ(Convert::ToByte(255.4f), 255);
  EXPECT_EQ(Convert::ToInt32(sys::Decimal::Parse("-3.5")), -4);
}

TEST(ConvertInvariant, OutOfRangeIsAnOverflow) {
  EXPECT_EQ(MessageOf<sys::OverflowException>([] { Convert::ToInt32(2147483647.5); }),
            "Value was either too large or too small for an Int32.");
  EXPECT_EQ(MessageOf<sys::OverflowException>([] { Convert::ToByte(-1); }),
            "Value was either too large or too small for an unsigned byte.");
  EXPECT_EQ(MessageOf<sys::OverflowException>([] { Convert::ToUInt16("70000"); }),
            "Value was either too large or too small for a UInt16.");
  EXPECT_THROW(Convert::ToInt64(std::nan("")), sys::OverflowException);
  EXPECT_THROW(Convert::ToUInt64(-1.0), sys::OverflowException);
  EXPECT_THROW(Convert::ToInt64(1e19), sys::OverflowException);
  EXPECT_THROW(Convert::ToInt32(sys::Decimal::Parse("3000000000")), sys::OverflowException);
  EXPECT_THROW(Convert::ToDecimal(1e30), sys::OverflowException);
  EXPECT_THROW(Convert::ToChar(70000), sys::OverflowException);
  EXPECT_EQ(Convert::ToInt64(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Convert::ToUInt64(std::numeric_limits<std::uint64_t>::max()), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(Convert::ToSingle(1e300), std::numeric_limits<float>::infinity());
}

TEST(ConvertInvariant, TextParsesInTheInvariantCulture) {
  EXPECT_EQ(Convert::ToInt32(" -42 "), -42);
  EXPECT_EQ(Convert::ToInt32("+7"), 7);
  EXPECT_EQ(Convert::ToDouble(" 1,234.5e1 "), 12345.0);
  EXPECT_EQ(Convert::ToDouble("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(Convert::ToDouble("NaN")));
  EXPECT_EQ(Convert::ToDecimal(" 1,234.50- ").ToString(), "-1234.50");
  EXPECT_TRUE(Convert::ToBoolean(" tRUE "));
  EXPECT_FALSE(Convert::ToBoolean("False"));
  EXPECT_EQ(Convert::ToChar("x"), u'x');
  EXPECT_EQ(Convert::ToChar("\xC3\xA9"), u'\u00E9');
  EXPECT_EQ(Convert::ToInt32(sys::Object(std::string("12"))), 12);

  EXPECT_EQ(MessageOf<sys::FormatException>([] { Convert::ToInt32("3.5"); }),
            "The input string '3.5' was not in a correct format.");
  EXPECT_EQ(MessageOf<sys::FormatException>([] { Convert::ToBoolean("1"); }),
            "String '1' was not recognized as a valid Boolean.");
  EXPECT_EQ(MessageOf<sys::FormatException>([] { Convert::ToChar("ab"); }),
            "String must be exactly one character long.");
  EXPECT_THROW(Convert::ToDecimal("1e3"), sys::FormatException);
  EXPECT_THROW(Convert::ToInt32(""), sys::FormatException);
  EXPECT_THROW(Convert::ToDouble("1.2.3"), sys::FormatException);
  EXPECT_THROW(Convert::ToDouble(",5"), sys::FormatException);
}

TEST(ConvertInvariant, NoneConvertsToZero) {
  const char* nullText = nullptr;
  EXPECT_EQ(Convert::ToInt32(sys::Object()), 0);
  EXPECT_EQ(Convert::ToInt32(nullText), 0);
  EXPECT_FALSE(Convert::ToBoolean(nullptr));
  EXPECT_EQ(Convert::ToString(sys::Object()), "");
  EXPECT_EQ(Convert::ToDateTime(nullText), sys::DateTime());
  EXPECT_EQ(Convert::ToChar(sys::Object()), u'\0');
  EXPECT_THROW(Convert::ToChar(nullText), sys::ArgumentNullException);
}

TEST(ConvertInvariant, KindsWithoutAConversionAreInvalidCasts) {
  EXPECT_EQ(MessageOf<sys::InvalidCastException>([] { Convert::ToChar(true); }),
            "Invalid cast from 'Boolean' to 'Char'.");
  EXPECT_EQ(MessageOf<sys::InvalidCastException>([] { Convert::ToInt32(sys::DateTime(2020, 1, 2)); }),
            "Invalid cast from 'DateTime' to 'Int32'.");
  EXPECT_EQ(MessageOf<sys::InvalidCastException>([] { Convert::ToDouble(sys::Object(u'a')); }),
            "Invalid cast from 'Char' to 'Double'.");
  EXPECT_THROW(Convert::ToDateTime(5), sys::InvalidCastException);
  struct Opaque {};
  EXPECT_THROW(Convert::ToInt32(sys::Object(Opaque{})), sys::InvalidCastException);
}

TEST(ConvertInvariant, NumbersAndBooleansConvertBothWays) {
  EXPECT_TRUE(Convert::ToBoolean(0.1));
  EXPECT_FALSE(Convert::ToBoolean(sys::Decimal()));
  EXPECT_TRUE(Convert::ToBoolean(std::nan("")));
  EXPECT_EQ(Convert::ToInt32(true), 1);
  EXPECT_EQ(Convert::ToInt32(u'A'), 65);
  EXPECT_EQ(Convert::ToInt32('A'), 65);
  EXPECT_EQ(Convert::ToDecimal(0.1).ToString(), "0.1");
  EXPECT_EQ(Convert::ToDecimal(0.1f).ToString(), "0.1");
  EXPECT_EQ(Convert::ToDouble(sys::Decimal::Parse("0.1")), 0.1);
  EXPECT_EQ(Convert::ToDouble(std::int64_t{1} << 53), 9007199254740992.0);
}

TEST(ConvertInvariant, TextForms) {
  EXPECT_EQ(Convert::ToString(0.5), "0.5");
  EXPECT_EQ(Convert::ToString(0.1f), "0.1");
  EXPECT_EQ(Convert::ToString(1e300), "1E+300");
  EXPECT_EQ(Convert::ToString(-17), "-17");
  EXPECT_EQ(Convert::ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(Convert::ToString(true), "True");
  EXPECT_EQ(Convert::ToString(u'\u00E9'), "\xC3\xA9");
  EXPECT_EQ(Convert::ToString(sys::Decimal::Parse("1.50")), "1.50");
  EXPECT_EQ(Convert::ToString(sys::DateTime(2021, 3, 4, 5, 6, 7)), "03/04/2021 05:06:07");
  EXPECT_EQ(Convert::ToString("text"), "text");
}

TEST(ConvertInvariant, DateTimeText) {
  const sys::DateTime written(2021, 3, 4, 17, 6, 7);
  EXPECT_EQ(Convert::ToDateTime(Convert::ToString(written)), written);
  EXPECT_EQ(Convert::ToDateTime("3/4/2021"), sys::DateTime(2021, 3, 4));
  EXPECT_EQ(Convert::ToDateTime("03/04/2021 5:06:07 PM"), written);
  EXPECT_EQ(Convert::ToDateTime("2021-03-04T17:06:07.5"), written + sys::TimeSpan::FromMilliseconds(500));
  EXPECT_EQ(Convert::ToDateTime("2021-03-04 17:06:07").Kind(), sys::DateTimeKind::Unspecified);

  sys::WallClock::Override([] { return sys::DateTime(2021, 1, 1).Ticks(); },
                           [](std::int64_t) { return sys::TimeSpan(2 * sys::TimeSpan::TicksPerHour); });
  const sys::DateTime zoned = Convert::ToDateTime("2021-03-04T17:06:07Z");
  const sys::DateTime offset = Convert::ToDateTime("2021-03-04T18:06:07+01:00");
  sys::WallClock::Reset();
  EXPECT_EQ(zoned.Kind(), sys::DateTimeKind::Local);
  EXPECT_EQ(zoned, sys::DateTime(2021, 3, 4, 19, 6, 7));
  EXPECT_EQ(offset, zoned);

  for (const char* bad :
       {"2021-13-01", "02/30/2021", "yesterday", "2021-03-04T25:00:00", "2021-03-04 17:06:07 later"}) {
    EXPECT_THROW(Convert::ToDateTime(bad), sys::FormatException) << bad;
  }
}

}  // namespace
