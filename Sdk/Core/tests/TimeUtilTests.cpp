/*
 * Checks date and Unix timestamp conversions, and the current-time calls, against a clock that the
 * tests control. The fixture installs a system clock that reads one of its own fields and a local
 * offset of one hour, so expected numbers do not depend on the machine. The clock and the TimeUtil
 * override are static state that outlasts a test, so the fixture clears the override before and
 * after each one and resets the clock at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "Base/DateTime.h"
#include "Base/Exception.h"
#include "PreconditionFailures.h"
#include "Sdk/Core/Time/TimeUtil.h"

namespace {

using Qalvi::Core::testing::PreconditionFailures;
using Qalvi::Core::Util::TimeUtil;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The last tick of 9999-12-31: ticks are 100 ns long and count from 0001-01-01.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
const sys::DateTime kLatest(kMaxTicks, sys::DateTimeKind::Utc);

// A fixed system clock and local offset, and no override, for each test.
class TimeUtilTest : public ::testing::Test {
 protected:
  TimeUtilTest() {
    // The clock reads the field through `this` at each call, so a test moves time by changing
    // systemTicks_. The callback must not outlive the fixture, hence the Reset in the destructor.
    sys::WallClock::Override([this] { return systemTicks_; },
                             [](std::int64_t) { return sys::TimeSpan(sys::TimeSpan::TicksPerHour); });
    TimeUtil::OverrideDateTimeUtc(std::nullopt);
  }
  ~TimeUtilTest() override {
    TimeUtil::OverrideDateTimeUtc(std::nullopt);
    sys::WallClock::Reset();
  }

  std::int64_t systemTicks_ = sys::DateTime(2020, 5, 6, 7, 8, 9, 250, sys::DateTimeKind::Utc).Ticks();
};

TEST_F(TimeUtilTest, FollowsTheSystemClockUntilOverridden) {
  EXPECT_EQ(TimeUtil::CurrentDateTime().Kind(), sys::DateTimeKind::Utc);
  EXPECT_EQ(TimeUtil::CurrentDateTime().Ticks(), systemTicks_);
  // 07:08:09.250 counts as 07:08:09 here; the 250 ms show up only in the millisecond value below.
  EXPECT_EQ(TimeUtil::CurrentTimestamp(), 1588748889);
  EXPECT_EQ(TimeUtil::CurrentTimeStampInMilliseconds(), 1588748889250);

  TimeUtil::OverrideDateTimeUtc(sys::DateTime(2001, 2, 3, 4, 5, 6, 789, sys::DateTimeKind::Utc));
  EXPECT_EQ(TimeUtil::CurrentTimestamp(), 981173106);
  EXPECT_EQ(TimeUtil::CurrentTimeStampInMilliseconds(), 981173106789);
  EXPECT_DOUBLE_EQ(TimeUtil::CurrentTimestampDouble(), 981173106.789);

  // Another kind counts as local time, one hour ahead here.
  TimeUtil::OverrideDateTimeUtc(sys::DateTime(2001, 2, 3, 5, 5, 6, 789, sys::DateTimeKind::Local));
  // The override keeps its kind and only the timestamp is converted: 05:05:06.789 local less one
  // hour is 04:05:06.789 UTC, the same instant as the override above.
  EXPECT_EQ(TimeUtil::CurrentDateTime().Kind(), sys::DateTimeKind::Local);
  EXPECT_EQ(TimeUtil::CurrentTimeStampInMilliseconds(), 981173106789);

  TimeUtil::OverrideDateTimeUtc(std::nullopt);
  EXPECT_EQ(TimeUtil::CurrentTimestamp(), 1588748889);
}

TEST_F(TimeUtilTest, CurrentTimeMovesWithTheClockEvenBackwards) {
  TimeUtil::RestartCurrentTime();
  const float start = TimeUtil::CurrentTime();
  systemTicks_ += sys::TimeSpan::TicksPerSecond;
  EXPECT_NEAR(TimeUtil::CurrentTime() - start, 1.0f, 1e-3f);
  // The system clock stands at start + 1 s and the override lies 3 s behind it, so the elapsed
  // time is 1 - 3 = -2 s and is not held at zero.
  TimeUtil::OverrideDateTimeUtc(
      sys::DateTime(systemTicks_ - 3 * sys::TimeSpan::TicksPerSecond, sys::DateTimeKind::Utc));
  EXPECT_NEAR(TimeUtil::CurrentTime() - start, -2.0f, 1e-3f);
}

TEST_F(TimeUtilTest, DateTimeToTimestampTruncatesTowardZero) {
  const sys::DateTime halfBeforeEpoch = TimeUtil::Epoch + sys::TimeSpan::FromMilliseconds(-500);
  // -0.5 s becomes 0; rounding down would give -1.
  EXPECT_EQ(TimeUtil::DateTimeToTimestamp(halfBeforeEpoch), 0);
  EXPECT_EQ(TimeUtil::DateTimeToTimestampDouble(halfBeforeEpoch), -0.5);
  EXPECT_EQ(TimeUtil::DateTimeToMillisecondsTimestamp(halfBeforeEpoch), -500.0);
  // 15,000 ticks are 1.5 ms, at 10,000 ticks per millisecond, and the half is cut off.
  EXPECT_EQ(TimeUtil::DateTimeToMillisecondsTimeStampAsLong(TimeUtil::Epoch + sys::TimeSpan(15'000)), 1);
  // Unspecified counts as local: 01:00 local is midnight UTC here.
  EXPECT_EQ(TimeUtil::DateTimeToTimestamp(sys::DateTime(1970, 1, 1, 1)), 0);
}

TEST_F(TimeUtilTest, MillisecondsRoundHalfAwayFromZero) {
  EXPECT_EQ(TimeUtil::MillisecondsTimestampToDateTime(1.5),
            sys::DateTime(1970, 1, 1, 0, 0, 0, 2, sys::DateTimeKind::Utc));
  EXPECT_EQ(TimeUtil::MillisecondsTimestampToDateTime(-1.5), TimeUtil::Epoch + sys::TimeSpan::FromMilliseconds(-2));
  EXPECT_EQ(TimeUtil::TimestampToDateTime(0), TimeUtil::Epoch);
  EXPECT_EQ(TimeUtil::TimestampToDateTime(0).Kind(), sys::DateTimeKind::Utc);
  EXPECT_EQ(TimeUtil::TimestampToDateTime(1.25), TimeUtil::Epoch + sys::TimeSpan::FromMilliseconds(1250));
  EXPECT_EQ(TimeUtil::TimestampToDateTime(std::int64_t{981173106}),
            sys::DateTime(2001, 2, 3, 4, 5, 6, 0, sys::DateTimeKind::Utc));
}

TEST_F(TimeUtilTest, ClampsAtBothEndsOfTheRange) {
  // Results fall on whole milliseconds, so the highest value that is not clamped lands 9,999 ticks
  // before the last tick.
  const struct {
    double milliseconds;
    sys::DateTime expected;
    const char* failure;  // the precondition that clamps, if any
  } cases[] = {
      {1e300, kLatest, "timestamp max ms"},
      {-1e300, sys::DateTime(0, sys::DateTimeKind::Utc), "timestamp min ms"},
      {253402300800000.0, kLatest, "timestamp max ticks"},  // the millisecond after 9999-12-31 23:59:59.999
      {253402300799999.0, sys::DateTime(kMaxTicks - 9'999, sys::DateTimeKind::Utc), nullptr},
      {922337203685476.9, kLatest, "timestamp max ticks"},  // within a millisecond of the span limit
  };
  for (const auto& c : cases) {
    // Made anew for each case, so the texts hold that case's failures only.
    PreconditionFailures failures;
    const sys::DateTime result = TimeUtil::MillisecondsTimestampToDateTime(c.milliseconds);
    EXPECT_EQ(result, c.expected) << c.milliseconds;
    EXPECT_EQ(result.Kind(), sys::DateTimeKind::Utc);
    if (c.failure) {
      EXPECT_THAT(failures.Texts(), ElementsAre(HasSubstr(c.failure))) << c.milliseconds;
    } else {
      EXPECT_THAT(failures.Texts(), IsEmpty());
    }
  }
}

TEST_F(TimeUtilTest, UnrepresentableInputRaises) {
  EXPECT_THROW(TimeUtil::MillisecondsTimestampToDateTime(std::numeric_limits<double>::quiet_NaN()),
               sys::ArgumentException);
  // Tick 0 lies at -62135596800000 ms. One millisecond earlier raises, although the far lower
  // -1e300 in the clamping test returns tick 0 and reports a failure.
  EXPECT_THROW(TimeUtil::MillisecondsTimestampToDateTime(-62135596800001.0), sys::ArgumentOutOfRangeException);
  EXPECT_EQ(TimeUtil::MillisecondsTimestampToDateTime(-62135596800000.0), sys::DateTime(0, sys::DateTimeKind::Utc));
}

}  // namespace
