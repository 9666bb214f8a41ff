#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Source/Framework/Core/Dictionary/SessionCounter.h"
#include "Source/Framework/Core/Dictionary/Util.h"
#include "Source/Framework/Core/Dictionary/tests/DictionaryFileTestSupport.h"
#include "Source/Framework/Core/tests/FixedClock.h"

namespace TovelGames::Framework::Core::Dictionary {
namespace {

using Core::Testing::FixedClock;

const sys::DateTime kStart(2024, 5, 1, 12, 0, 0, 0, sys::DateTimeKind::Utc);

class SessionCounterTest : public Testing::DictionaryFileTest {
 protected:
  // A counter started `secondsAfterEnd` after a session numbered 5 ended.
  static std::int64_t NumberAfter(std::int64_t secondsAfterEnd) {
    {
      const auto file = Open();
      file->SetLong(SessionCounter::SESSION_NUMBER_KEY, 5, false);
      file->SetLong(SessionCounter::LAST_SESSION_ENDTIME, Util::GetTimestampFromDateTime(kStart), true);
    }
    FixedClock clock(kStart + sys::TimeSpan::FromSeconds(static_cast<double>(secondsAfterEnd)));
    return SessionCounter(Open()).SessionNumber();
  }
};

TEST_F(SessionCounterTest, AStartWithinTenMinutesOfTheEndContinuesTheSession) {
  EXPECT_EQ(NumberAfter(599), 5);
}

TEST_F(SessionCounterTest, ALaterStartCountsANewSession) {
  EXPECT_EQ(NumberAfter(600), 6);
}

TEST_F(SessionCounterTest, TheNumberAndTheEndTimeSurviveARestart) {
  FixedClock clock(kStart);
  {
    SessionCounter counter(Open());
    EXPECT_EQ(counter.SessionNumber(), 1);
    counter.Kill();
    counter.EndSession();
    EXPECT_FALSE(counter.IsAdjacentSession()) << "a killed counter has no file";
  }
  EXPECT_EQ(Open()->GetLong(SessionCounter::LAST_SESSION_ENDTIME, 0), Util::GetTimestampFromDateTime(kStart));
  EXPECT_EQ(SessionCounter(Open()).SessionNumber(), 1) << "adjacent to the killed session";
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Dictionary
