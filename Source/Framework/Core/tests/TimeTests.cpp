/*
 * Checks the conversion between dates and seconds since the start of 1970, and a time provider
 * that can be set by hand. Tests that depend on the current time put a FixedClock in place first,
 * so their results do not change from run to run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "Base/Exception.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Core/Time/DebuggableDateTimeProvider.h"
#include "Source/Framework/Core/tests/FixedClock.h"

namespace TovelGames::Framework::Core::Time {
namespace {

using Testing::FixedClock;

const sys::DateTime kNoon(2024, 5, 1, 12, 30, 0, 0, sys::DateTimeKind::Utc);

// Takes ticks, not seconds, so that times within a second can be built; negative values lie before
// the epoch.
sys::DateTime AfterEpoch(std::int64_t ticks) { return sys::DateTime(DateTimeUtils::Epoch.Ticks() + ticks, sys::DateTimeKind::Utc); }

TEST(EpochSecondsTest, FromEpochSecondsAndBackGiveTheSameNumber) {
  EXPECT_EQ(DateTimeUtils::FromEpochSeconds(0), DateTimeUtils::Epoch);
  EXPECT_EQ(DateTimeUtils::FromEpochSeconds(0).Kind(), sys::DateTimeKind::Utc);
  // The last two values are the limits of the date range: the first second of year 1 and the last
  // second of year 9999.
  for (const std::int64_t seconds : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{1714566600},
                                     std::int64_t{-62135596800}, std::int64_t{253402300799}}) {
    EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(DateTimeUtils::FromEpochSeconds(seconds)), seconds) << seconds;
  }
}

TEST(EpochSecondsTest, RoundsDownOnBothSidesOfTheEpoch) {
  const std::int64_t halfSecond = sys::TimeSpan::TicksPerSecond / 2;
  EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(AfterEpoch(halfSecond)), 0);
  // Half a second before the epoch must give -1; cutting off the fraction would give 0, the same
  // as half a second after it.
  EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(AfterEpoch(-halfSecond)), -1);
  EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(AfterEpoch(-2 * sys::TimeSpan::TicksPerSecond)), -2);
}

TEST(EpochSecondsTest, ALocalTimeIsTakenAsItReads) {
  const sys::DateTime local(1970, 1, 1, 1, 0, 0, 0, sys::DateTimeKind::Local);
  // One o'clock local time gives 3600 in whatever zone the test runs, as no shift to UTC is made.
  EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(local), 3600);
}

TEST(EpochSecondsTest, SecondsOutsideTheDateRangeAreRejected) {
  // One second past each limit. INT64_MAX also covers a value whose tick count would not fit in 64
  // bits.
  EXPECT_THROW(DateTimeUtils::FromEpochSeconds(253402300800), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTimeUtils::FromEpochSeconds(-62135596801), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTimeUtils::FromEpochSeconds(INT64_MAX), sys::ArgumentOutOfRangeException);
}

TEST(EpochSecondsTest, CurrentEpochSecondsFollowTheWallClock) {
  FixedClock clock(kNoon);
  EXPECT_EQ(DateTimeUtils::GetCurrentEpochSeconds(), 1714566600);
}

TEST(DebuggableDateTimeProviderTest, StartsAtTheDeviceTimeAndKeepsWhatIsSet) {
  // Must exist before the provider is made, so that the provider starts at kNoon.
  FixedClock clock(kNoon);
  DebuggableDateTimeProvider provider;
  EXPECT_EQ(provider.UtcNow(), kNoon);
  provider.SetUtcNow(kNoon + sys::TimeSpan::FromSeconds(3600));
  // The two times are kept apart: setting Now to noon leaves UtcNow one hour ahead.
  provider.SetNow(kNoon);
  EXPECT_EQ(provider.UtcNow(), kNoon + sys::TimeSpan::FromSeconds(3600));
  EXPECT_EQ(provider.Now(), kNoon);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Time
