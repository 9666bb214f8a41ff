/*
 * Pins the text forms of a reward's state, which are the time span format and the JSON object
 * built around it. Valid values are written and read back, so formatter and parser have to change
 * together. Text of another shape gives no value at all, never a partly filled state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Game/Shell/Ads/RewardedVideoState.h"

namespace Plovix::Shell {
namespace {

TEST(RewardedVideoStateTest, TimeSpansUseTheInvariantConstantForm) {
  struct Case {
    sys::TimeSpan span;
    std::string text;
  };
  // A tick is 100 nanoseconds, so 5 ticks print as .0000005. The fraction has seven digits when
  // there is one and is left out when it is zero; days appear only when needed.
  const Case cases[] = {
      {sys::TimeSpan::FromSeconds(7200), "02:00:00"},
      {sys::TimeSpan::FromSeconds(0), "00:00:00"},
      {sys::TimeSpan(sys::TimeSpan::TicksPerDay + 3 * sys::TimeSpan::TicksPerHour + 5), "1.03:00:00.0000005"},
      {sys::TimeSpan::FromMilliseconds(-1500), "-00:00:01.5000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatConstantTimeSpan(c.span), c.text);
    EXPECT_EQ(ParseConstantTimeSpan(c.text), c.span) << c.text;
  }
  EXPECT_EQ(ParseConstantTimeSpan("00:00:01.5"), sys::TimeSpan::FromMilliseconds(1500));
  // Hours end at 23, so a full day needs the day part, and a fraction takes one to seven digits.
  for (const char* bad : {"", "2:00", "24:00:00", "00:60:00", "aa:00:00", "00:00:00.", "00:00:00.12345678", "1.:00:00:00"}) {
    EXPECT_EQ(ParseConstantTimeSpan(bad), std::nullopt) << bad;
  }
}

TEST(RewardedVideoStateTest, JsonKeepsTheThreeFieldsAndReadsThemBackByName) {
  // The start lies years back, so a two-hour reward reads as expired whenever the test runs.
  const sys::DateTime started(2001, 4, 2, 20, 15, 0, 0, sys::DateTimeKind::Utc);
  const RewardedVideoState state(started, sys::TimeSpan::FromSeconds(7200), 2);
  EXPECT_EQ(state.ToJson(),
            R"({"activationTime":"2001-04-02T20:15:00Z","duration":"02:00:00","multiplier":2,"isExpired":true})");
  const auto read = RewardedVideoState::FromJson(
      R"({"isExpired":false,"extra":1,"multiplier":3,"duration":"01:30:00","activationTime":"2001-04-02T20:15:00.25Z"})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->activationTime, started + sys::TimeSpan::FromMilliseconds(250));
  EXPECT_EQ(read->duration, sys::TimeSpan::FromSeconds(5400));
  EXPECT_EQ(read->multiplier, 3);
  EXPECT_EQ(RewardedVideoState::FromJson(state.ToJson())->activationTime, started);
}

TEST(RewardedVideoStateTest, TextOfAnotherShapeIsNotAState) {
  // A missing start, a duration given as a number and a multiplier beyond the integer range are
  // each enough to refuse the whole text.
  for (const char* bad : {"", "not json", "[]", R"({"duration":"02:00:00","multiplier":2})",
                          R"({"activationTime":"yesterday","duration":"02:00:00","multiplier":2})",
                          R"({"activationTime":"2001-04-02T20:15:00Z","duration":7200,"multiplier":2})",
                          R"({"activationTime":"2001-04-02T20:15:00Z","duration":"02:00:00","multiplier":1e40})"}) {
    EXPECT_EQ(RewardedVideoState::FromJson(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace Plovix::Shell
