/*
 * Exercises DateTime, TimeSpan and WallClock: calendar conversion, range limits, format patterns,
 * zone conversion and replacement of the clock. Tests in the fixture run against a fixed time and
 * offset, so their expected texts are constant. The WallClock tests manage the process-wide
 * override themselves and must leave it reset for whatever runs next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Exception.h"

namespace {

constexpr std::int64_t kHour = sys::TimeSpan::TicksPerHour;

// Fixes the wall clock and a local offset of +01:00 for each test, whatever the machine's zone.
class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sys::WallClock::Override([] { return sys::DateTime(2024, 5, 1, 12, 0, 0).Ticks(); },
                             [](std::int64_t) { return sys::TimeSpan(kHour); });
  }
  // The override is shared by the whole process, so it would otherwise carry over into later
  // tests.
  void TearDown() override { sys::WallClock::Reset(); }
};

TEST_F(DateTimeTest, TicksRoundTripThroughCalendarFields) {
  struct Case {
    int year, month, day, hour, minute, second, millisecond;
    std::int64_t ticks;
  };
  // The rows include both ends of the calendar and leap days in 2000 and 2024. With 999
  // milliseconds the ticks end in 9,990,000, since a millisecond is 10,000 ticks.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0},
      {1970, 1, 1, 0, 0, 0, 0, sys::DateTime::UnixEpochTicks},
      {2000, 2, 29, 0, 0, 0, 0, 630'873'792'000'000'000},
      {2024, 2, 29, 23, 59, 59, 999, 638'448'479'999'990'000},
      {9999, 12, 31, 23, 59, 59, 999, 3'155'378'975'999'990'000},
  };
  for (const auto& c : cases) {
    const sys::DateTime value(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
    EXPECT_EQ(value.Ticks(), c.ticks);
    // The reverse direction starts from the expected ticks, not from `value`, so it is checked
    // independently of the calendar constructor.
    const sys::DateTime back(c.ticks, sys::DateTimeKind::Unspecified);
    EXPECT_EQ(back.Year(), c.year);
    EXPECT_EQ(back.Month(), c.month);
    EXPECT_EQ(back.Day(), c.day);
    EXPECT_EQ(back.Hour(), c.hour);
    EXPECT_EQ(back.Minute(), c.minute);
    EXPECT_EQ(back.Second(), c.second);
    EXPECT_EQ(back.Millisecond(), c.millisecond);
  }
}

TEST_F(DateTimeTest, EveryDayOfFourHundredYearsRoundTrips) {
  // Four hundred years hold 400 * 365 + 97 = 146,097 days, after which the Gregorian leap-year
  // pattern repeats.
  for (std::int64_t day = 0; day < 146'097; ++day) {
    const sys::DateTime value(day * sys::TimeSpan::TicksPerDay, sys::DateTimeKind::Utc);
    // ASSERT stops at the first bad day, so one systematic error does not print a failure for each
    // of the others.
    ASSERT_EQ(sys::DateTime(value.Year(), value.Month(), value.Day()).Ticks(), value.Ticks()) << day;
  }
}

TEST_F(DateTimeTest, RejectsDatesOutsideTheCalendar) {
  EXPECT_THROW(sys::DateTime(2023, 2, 29), sys::ArgumentOutOfRangeException);
  // 1900 is divisible by 100 but not by 400, so it has no 29 February; 2000 is divisible by 400
  // and has one.
  EXPECT_THROW(sys::DateTime(1900, 2, 29), sys::ArgumentOutOfRangeException);
  EXPECT_NO_THROW(sys::DateTime(2000, 2, 29));
  EXPECT_THROW(sys::DateTime(0, 1, 1), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(sys::DateTime(10000, 1, 1), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(sys::DateTime(2024, 13, 1), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(sys::DateTime(2024, 1, 1, 24, 0, 0), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(sys::DateTime(2024, 1, 1, 0, 0, 0, 1000), sys::ArgumentOutOfRangeException);
  // This is midnight at the start of year 10000, one millisecond past the last one allowed.
  EXPECT_THROW(sys::DateTime::FromUnixMilliseconds(253'402'300'800'000), sys::ArgumentOutOfRangeException);
}

// Unlike the calendar constructor, addition and the tick constructor clamp to the nearest end
// instead of throwing.
TEST_F(DateTimeTest, ArithmeticOutsideTheRangeReadsAsItsEnd) {
  const sys::DateTime beyond = sys::DateTime(9999, 12, 31) + sys::TimeSpan(10 * sys::TimeSpan::TicksPerDay);
  EXPECT_EQ(beyond.ToString("yyyy-MM-dd"), "9999-12-31");
  EXPECT_EQ(sys::DateTime(-5, sys::DateTimeKind::Utc).ToString("yyyy-MM-dd"), "0001-01-01");
}

TEST_F(DateTimeTest, Patterns) {
  const sys::DateTime afternoon(2024, 5, 1, 13, 45, 10, 123, sys::DateTimeKind::Local);
  // The 4,500 ticks are 450 microseconds, finer than the constructor's millisecond field, so they
  // are added separately. They show up as .0004500 in the patterns below.
  const sys::DateTime morning =
      sys::DateTime(2005, 1, 9, 0, 5, 7, 0, sys::DateTimeKind::Utc) + sys::TimeSpan(4'500);
  struct Case {
    const sys::DateTime& value;
    const char* pattern;
    const char* expected;
  };
  // Lower-case f pads the fraction with zeros, while upper-case F drops trailing zeros, and the
  // dot as well when nothing is left. A single letter such as "o" or "u" names a standard format;
  // "%d" makes the letter a custom field. "u" writes a Z without converting the local time. In "o"
  // and "K" the suffix follows the kind: an offset for local, Z for UTC. Hour 0 prints as 12 with
  // "hh".
  const Case cases[] = {
      {afternoon, "yyyy-MM-dd HH:mm:ss", "2024-05-01 13:45:10"},
      {afternoon, "yy/M/d H:m:s", "24/5/1 13:45:10"},
      {afternoon, "MMMM MMM dddd ddd", "May May Wednesday Wed"},
      {afternoon, "hh:mm tt h t", "01:45 PM 1 P"},
      {afternoon, "fff ffff F FFF FFFFFFF", "123 1230 1 123 123"},
      {afternoon, "zzz zz z", "+01:00 +01 +1"},
      {afternoon, "'at' HH \\h 'it''s'", "at 13 h its"},
      {afternoon, "o", "2024-05-01T13:45:10.1230000+01:00"},
      {afternoon, "u", "2024-05-01 13:45:10Z"},
      {afternoon, "s", "2024-05-01T13:45:10"},
      {afternoon, "%d", "1"},
      {morning, "hh tt", "12 AM"},
      {morning, "y yyy yyyyy", "5 2005 02005"},
      {morning, "ss.fffffff ss.FFFFFFF", "07.0004500 07.00045"},
      {morning, "HH:mm:ss.FFF", "00:05:07"},
      {morning, "zzz K", "+00:00 Z"},
      {morning, "o", "2005-01-09T00:05:07.0004500Z"},
      {morning, "MMMM dd, yyyy", "January 09, 2005"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.pattern), c.expected) << c.pattern;
  // No kind is given here, so "o" prints neither an offset nor a Z.
  EXPECT_EQ(sys::DateTime(2024, 5, 1, 13, 45, 10).ToString("o"), "2024-05-01T13:45:10.0000000");
  EXPECT_EQ(afternoon.ToString(), "05/01/2024 13:45:10");
}

TEST_F(DateTimeTest, MalformedPatternsThrowFormatException) {
  const sys::DateTime value(2024, 5, 1);
  // In order: more fraction digits than the seven a tick can show, an unclosed quote, an escape
  // with nothing after it, an unknown standard format, and a percent sign with no field.
  for (const char* pattern : {"ffffffff", "'open", "HH\\", "q", "%"}) {
    EXPECT_THROW(value.ToString(pattern), sys::FormatException) << pattern;
  }
}

TEST_F(DateTimeTest, NowComesFromTheOverriddenClock) {
  EXPECT_EQ(sys::DateTime::UtcNow().ToString("o"), "2024-05-01T12:00:00.0000000Z");
  // The fixture's 12:00 UTC plus its one-hour offset gives 13:00.
  EXPECT_EQ(sys::DateTime::Now().ToString("o"), "2024-05-01T13:00:00.0000000+01:00");
  EXPECT_EQ(sys::DateTime::Now().Kind(), sys::DateTimeKind::Local);
}

TEST_F(DateTimeTest, ConvertsBetweenUtcAndLocal) {
  // Half past eleven at night makes the one-hour offset carry into the next day.
  const sys::DateTime utc(2024, 5, 1, 23, 30, 0, 0, sys::DateTimeKind::Utc);
  const sys::DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm"), "2024-05-02 00:30");
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(local.ToUniversalTime().Kind(), sys::DateTimeKind::Utc);
  EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
  // Both values are the same instant, so the local one must have its offset removed before it is
  // counted from the epoch.
  EXPECT_EQ(local.ToUnixMilliseconds(), utc.ToUnixMilliseconds());
}

TEST_F(DateTimeTest, UnixMillisecondsRoundTrip) {
  // -1 lies just before the epoch, where rounding towards zero would show, and the last value is
  // the first moment of year 1.
  for (std::int64_t ms : {std::int64_t{0}, std::int64_t{1'714'567'510'123}, std::int64_t{-1}, std::int64_t{-62'135'596'800'000}}) {
    EXPECT_EQ(sys::DateTime::FromUnixMilliseconds(ms).ToUnixMilliseconds(), ms);
  }
  EXPECT_EQ(sys::DateTime::FromUnixMilliseconds(0).ToString("u"), "1970-01-01 00:00:00Z");
  EXPECT_EQ(sys::DateTime(1970, 1, 1, 0, 0, 0, 0, sys::DateTimeKind::Utc).DayOfWeek(), 4);  // Thursday
}

TEST(WallClock, OverrideAndResetAreSafeUnderConcurrentReads) {
  std::atomic<bool> stop{false};
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&stop] {
      while (!stop) {
        const auto ticks = sys::WallClock::UtcNowTicks();
        // A reader may see the override's 5 or the real time, depending on timing, but nothing
        // else.
        EXPECT_TRUE(ticks == 5 || ticks > sys::DateTime::UnixEpochTicks);
      }
    });
  }
  for (int i = 0; i < 200; ++i) {
    sys::WallClock::Override([] { return std::int64_t{5}; });
    sys::WallClock::Reset();
  }
  stop = true;
  // The threads hold a reference to `stop`, so they must finish before it goes out of scope.
  for (auto& reader : readers) reader.join();
  EXPECT_GT(sys::WallClock::UtcNowTicks(), sys::DateTime(2020, 1, 1).Ticks());
}

TEST(WallClock, OverridingOnlyTheOffsetKeepsTheRealClock) {
  // An empty first function leaves the time on the system clock while the offset is replaced.
  sys::WallClock::Override({}, [](std::int64_t) { return sys::TimeSpan(-5 * kHour); });
  EXPECT_EQ(sys::WallClock::LocalOffsetAt(0), sys::TimeSpan(-5 * kHour));
  EXPECT_GT(sys::WallClock::UtcNowTicks(), sys::DateTime(2020, 1, 1).Ticks());
  EXPECT_EQ(sys::DateTime(2024, 1, 1, 0, 0, 0, 0, sys::DateTimeKind::Local).ToString("zzz"), "-05:00");
  // No fixture cleans up here, so the test resets the clock itself.
  sys::WallClock::Reset();
}

// Converting a double outside the 64-bit range to an integer is undefined in C++, so huge values
// must stop at the limits. NaN becomes zero.
TEST(TimeSpan, FromFractionalUnitsSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(sys::TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
  // One and a half days are 1.5 * 86,400 = 129,600 seconds.
  EXPECT_EQ(sys::TimeSpan::FromDays(1.5), sys::TimeSpan::FromSeconds(129600));
  EXPECT_EQ(sys::TimeSpan::FromMilliseconds(-2.5).Ticks(), -25'000);
  EXPECT_EQ(sys::TimeSpan::FromSeconds(1e300).Ticks(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(sys::TimeSpan::FromSeconds(-1e300).Ticks(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(sys::TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()).Ticks(), 0);
}

}  // namespace
