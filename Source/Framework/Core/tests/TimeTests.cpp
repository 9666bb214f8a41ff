#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "Base/Exception.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Core/Time/DebuggableDateTimeProvider.h"
#include "Source/Framework/Core/Time/TDateTime.h"
#include "Source/Framework/Core/Time/TDateTimeUtils.h"
#include "Source/Framework/Core/tests/FixedClock.h"

namespace TovelGames::Framework::Core::Time {
namespace {

using Testing::FixedClock;

const sys::DateTime kNoon(2024, 5, 1, 12, 30, 0, 0, sys::DateTimeKind::Utc);

sys::DateTime AfterEpoch(std::int64_t ticks) { return sys::DateTime(DateTimeUtils::Epoch.Ticks() + ticks, sys::DateTimeKind::Utc); }

TEST(EpochSecondsTest, FromEpochSecondsAndBackGiveTheSameNumber) {
  EXPECT_EQ(DateTimeUtils::FromEpochSeconds(0), DateTimeUtils::Epoch);
  EXPECT_EQ(DateTimeUtils::FromEpochSeconds(0).Kind(), sys::DateTimeKind::Utc);
  for (const std::int64_t seconds : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{1714566600},
                                     std::int64_t{-62135596800}, std::int64_t{253402300799}}) {
    EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(DateTimeUtils::FromEpochSeconds(seconds)), seconds) << seconds;
  }
}

TEST(EpochSecondsTest, RoundsDownOnBothSidesOfTheEpoch) {
  const std::int64_t halfSecond = sys::TimeSpan::TicksPerSecond / 2;
  EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(AfterEpoch(halfSecond)), 0);
  EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(AfterEpoch(-halfSecond)), -1);
  EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(AfterEpoch(-2 * sys::TimeSpan::TicksPerSecond)), -2);
}

TEST(EpochSecondsTest, ALocalTimeIsTakenAsItReads) {
  const sys::DateTime local(1970, 1, 1, 1, 0, 0, 0, sys::DateTimeKind::Local);
  EXPECT_EQ(DateTimeExtensions::ToEpochSeconds(local), 3600);
}

TEST(EpochSecondsTest, SecondsOutsideTheDateRangeAreRejected) {
  EXPECT_THROW(DateTimeUtils::FromEpochSeconds(253402300800), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTimeUtils::FromEpochSeconds(-62135596801), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTimeUtils::FromEpochSeconds(INT64_MAX), sys::ArgumentOutOfRangeException);
}

TEST(EpochSecondsTest, CurrentEpochSecondsFollowTheWallClock) {
  FixedClock clock(kNoon);
  EXPECT_EQ(DateTimeUtils::GetCurrentEpochSeconds(), 1714566600);
}

class TDateTimeTest : public ::testing::Test {
 protected:
  ~TDateTimeTest() override { TDateTime::ClearOnlineTimestamp(); }
};

TEST_F(TDateTimeTest, StampsSubtractByTheirDeviceTimesWithOrWithoutAnOffset) {
  const TDateTime first(kNoon);
  const TDateTime second(kNoon + sys::TimeSpan::FromSeconds(2.5));
  EXPECT_EQ(second.Subtract(first).TotalSeconds(), 2.5);
  {
    FixedClock clock(kNoon);
    TDateTime::SetOnlineTimestamp(DateTimeExtensions::ToEpochSeconds(kNoon) - 60);
  }
  EXPECT_EQ(second.Subtract(first).TotalSeconds(), 2.5);
  EXPECT_EQ(second.Subtract(sys::TimeSpan::FromSeconds(2.5)).OriginalUtcValue, kNoon);
}

TEST_F(TDateTimeTest, AServerBehindTheDeviceMovesEveryUtcValueBack) {
  EXPECT_FALSE(TDateTime::IsOnline());
  FixedClock clock(kNoon);
  EXPECT_EQ(TDateTime::UtcNow().UtcValue(), kNoon);

  TDateTime::SetOnlineTimestamp(DateTimeExtensions::ToEpochSeconds(kNoon) - 60);

  EXPECT_TRUE(TDateTime::IsOnline());
  EXPECT_EQ(TDateTime::OnlineTimeDifference(), sys::TimeSpan::FromSeconds(60));
  const TDateTime stamp = TDateTime::UtcNow();
  EXPECT_EQ(stamp.OriginalUtcValue, kNoon);
  EXPECT_EQ(stamp.OriginalUtcValue - stamp.UtcValue(), sys::TimeSpan::FromSeconds(60));
}

TEST_F(TDateTimeTest, JsonRoundTripKeepsTheStampToTheTick) {
  const TDateTime stamp(sys::DateTime(kNoon.Ticks() + 1234567, sys::DateTimeKind::Utc));
  const std::string json = TDateTimeUtils::ToJson(stamp);
  EXPECT_EQ(json, R"({"originalUtcValue":"2024-05-01T12:30:00.1234567Z"})");
  const std::optional<TDateTime> back = TDateTimeUtils::FromJson(json);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->OriginalUtcValue, stamp.OriginalUtcValue);
  EXPECT_EQ(back->OriginalUtcValue.Kind(), sys::DateTimeKind::Utc);
}

TEST_F(TDateTimeTest, JsonFromOtherWritersIsReadAsUtc) {
  const struct {
    const char* json;
    sys::DateTime expected;
  } cases[] = {
      {R"({"originalUtcValue":"2024-05-01T12:30:00Z"})", kNoon},
      {R"({"originalUtcValue":"2024-05-01T12:30:00"})", kNoon},
      {R"({"originalUtcValue":"2024-05-01T14:30:00+02:00"})", kNoon},
      {R"({"originalUtcValue":"2024-05-01T12:30:00.5Z"})", kNoon + sys::TimeSpan::FromMilliseconds(500)},
  };
  for (const auto& c : cases) {
    const std::optional<TDateTime> stamp = TDateTimeUtils::FromJson(c.json);
    ASSERT_TRUE(stamp.has_value()) << c.json;
    EXPECT_EQ(stamp->OriginalUtcValue, c.expected) << c.json;
  }
}

TEST_F(TDateTimeTest, JsonThatIsNoStampGivesNone) {
  for (const char* json : {"", "{}", "[]", R"({"originalUtcValue":5})", R"({"originalUtcValue":"yesterday"})",
                           R"({"originalUtcValue":"2024-13-01T00:00:00Z"})", R"({"originalUtcValue":"2024-05-01T12:30:00.12345678Z"})",
                           R"({"originalUtcValue":"0001-01-01T00:00:00+01:00"})"}) {
    EXPECT_FALSE(TDateTimeUtils::FromJson(json).has_value()) << json;
  }
}

TEST(DebuggableDateTimeProviderTest, StartsAtTheDeviceTimeAndKeepsWhatIsSet) {
  FixedClock clock(kNoon);
  DebuggableDateTimeProvider provider;
  EXPECT_EQ(provider.UtcNow(), kNoon);
  provider.SetUtcNow(kNoon + sys::TimeSpan::FromSeconds(3600));
  provider.SetNow(kNoon);
  EXPECT_EQ(provider.UtcNow(), kNoon + sys::TimeSpan::FromSeconds(3600));
  EXPECT_EQ(provider.Now(), kNoon);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Time
