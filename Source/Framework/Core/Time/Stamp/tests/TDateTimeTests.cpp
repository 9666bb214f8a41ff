/*
 * Tests the stamp's arithmetic, its shift by the online time and its JSON form. The online offset
 * is static state shared by all stamps, so the fixture clears it after each test. Tests that set
 * it first pin the device clock to noon, which makes the difference exact. The JSON tests go
 * through the optional-returning helper, the throwing member, the bool-returning member and
 * nlohmann's own conversion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "Source/Framework/Core/Time/Stamp/TDateTimeUtils.h"
#include "Source/Framework/Core/tests/FixedClock.h"

namespace TovelGames::Framework::Core::Time {
namespace {

using Testing::FixedClock;

const sys::DateTime kNoon(2024, 5, 1, 12, 30, 0, 0, sys::DateTimeKind::Utc);

class TDateTimeTest : public ::testing::Test {
 protected:
  // Without this, an offset set by one test would shift UtcValue in the next.
  ~TDateTimeTest() override { TDateTime::ClearOnlineTimestamp(); }
};

TEST_F(TDateTimeTest, StampsSubtractByTheirDeviceTimesWithOrWithoutAnOffset) {
  const TDateTime first(kNoon);
  const TDateTime second(kNoon + sys::TimeSpan::FromSeconds(2.5));
  EXPECT_EQ(second.Subtract(first).TotalSeconds(), 2.5);
  {
    // Pinning the clock makes the offset exactly 60 seconds. The block ends the pinning, while the
    // offset stays in force for the checks below.
    FixedClock clock(kNoon);
    TDateTime::SetOnlineTimestamp(DateTimeExtensions::ToEpochSeconds(kNoon) - 60);
  }
  // Still 2.5, because the subtraction works on the device times and leaves the offset out.
  EXPECT_EQ(second.Subtract(first).TotalSeconds(), 2.5);
  EXPECT_EQ(second.Subtract(sys::TimeSpan::FromSeconds(2.5)).OriginalUtcValue, kNoon);
}

TEST_F(TDateTimeTest, AServerBehindTheDeviceMovesEveryUtcValueBack) {
  EXPECT_FALSE(TDateTime::IsOnline());
  FixedClock clock(kNoon);
  EXPECT_EQ(TDateTime::UtcNow().UtcValue(), kNoon);

  TDateTime::SetOnlineTimestamp(DateTimeExtensions::ToEpochSeconds(kNoon) - 60);

  EXPECT_TRUE(TDateTime::IsOnline());
  // The difference is device time minus server time, so a server that is behind gives a positive
  // value: 12:30:00 less 12:29:00 is 60 seconds.
  EXPECT_EQ(TDateTime::OnlineTimeDifference(), sys::TimeSpan::FromSeconds(60));
  const TDateTime stamp = TDateTime::UtcNow();
  // The stored value stays on device time; the offset is applied when UtcValue is read.
  EXPECT_EQ(stamp.OriginalUtcValue, kNoon);
  EXPECT_EQ(stamp.OriginalUtcValue - stamp.UtcValue(), sys::TimeSpan::FromSeconds(60));
}

TEST_F(TDateTimeTest, JsonRoundTripKeepsTheStampToTheTick) {
  // 1234567 ticks use all seven fraction digits, so a loss of precision in either direction would
  // show.
  const TDateTime stamp(sys::DateTime(kNoon.Ticks() + 1234567, sys::DateTimeKind::Utc));
  const std::optional<std::string> json = stamp.ToJson();
  ASSERT_EQ(json, R"({"originalUtcValue":"2024-05-01T12:30:00.1234567Z"})");
  const std::optional<TDateTime> back = TDateTimeUtils::FromJson(*json);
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
  // From the fourth text on: a number instead of a string, a word, month 13, a fraction of eight
  // digits, and an offset that takes the time an hour below the first tick.
  for (const char* json : {"", "{}", "[]", R"({"originalUtcValue":5})", R"({"originalUtcValue":"yesterday"})",
                           R"({"originalUtcValue":"2024-13-01T00:00:00Z"})", R"({"originalUtcValue":"2024-05-01T12:30:00.12345678Z"})",
                           R"({"originalUtcValue":"0001-01-01T00:00:00+01:00"})"}) {
    EXPECT_FALSE(TDateTimeUtils::FromJson(json).has_value()) << json;
  }
}

TEST_F(TDateTimeTest, IsASerializableObjectOfTheFramework) {
  const TDateTime noon(kNoon);
  const Infra::SerializableBaseObject& base = noon;
  EXPECT_EQ(base.ToJson(), R"({"originalUtcValue":"2024-05-01T12:30:00.0000000Z"})");

  TDateTime stamp;
  // The member returns the stamp itself, so calls can be chained.
  EXPECT_EQ(&stamp.FromJson(R"({"originalUtcValue":"2024-05-01T12:30:00Z"})"), &stamp);
  EXPECT_EQ(stamp.OriginalUtcValue, kNoon);
  // Both failing reads run on a stamp that already holds noon, so the last check covers the
  // throwing and the bool-returning way alike.
  EXPECT_THROW(stamp.FromJson(R"({"originalUtcValue":"noon"})"), TVException);
  stavo::ConsoleCapture console;  // the failed population logs an error
  EXPECT_FALSE(stamp.PopulateFromJson("{}"));
  EXPECT_EQ(stamp.OriginalUtcValue, kNoon) << "a failed read keeps the stamp";
}

TEST_F(TDateTimeTest, ReadsAndWritesInsideALargerDocument) {
  const nlohmann::ordered_json document = {{"issued", TDateTime(kNoon)}};
  EXPECT_EQ(document.dump(), R"({"issued":{"originalUtcValue":"2024-05-01T12:30:00.0000000Z"}})");
  // The nested value is read as a stamp straight from the parsed document, without going through
  // text again.
  EXPECT_EQ(document.at("issued").get<TDateTime>().OriginalUtcValue, kNoon);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Time
