#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Source/Framework/Core/Network/Jwt/JwtTokenAbstract.h"
#include "Source/Framework/Core/Network/tests/RestTesting/UnifiedRestFixtures.h"
#include "Source/Framework/Core/tests/FixedClock.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using Core::Testing::FixedClock;
using Testing::DayToken;

const sys::DateTime kReceived(2024, 5, 1, 12, 0, 0, 0, sys::DateTimeKind::Utc);

class SchemeToken : public DayToken {
 public:
  using DayToken::DayToken;
  std::string GetAuthorizationHeaderValue() const override { return "JWT." + TokenString; }
};

struct AgeCase {
  double ageSeconds;
  bool expired;
};

class JwtTokenAgeTest : public ::testing::TestWithParam<AgeCase> {};

TEST_P(JwtTokenAgeTest, ExpiresOnlyOnceStrictlyOlderThanItsLifetime) {
  const DayToken token("t", Time::TDateTime(kReceived));
  FixedClock clock(kReceived + sys::TimeSpan::FromSeconds(GetParam().ageSeconds));
  EXPECT_DOUBLE_EQ(token.GetTotalSecondsSinceCreated(), GetParam().ageSeconds);
  EXPECT_EQ(token.IsExpired(), GetParam().expired);
  EXPECT_EQ(token.WillExpireWithin(0.0F), token.IsExpired());
}

INSTANTIATE_TEST_SUITE_P(Ages, JwtTokenAgeTest,
                         ::testing::Values(AgeCase{0.0, false}, AgeCase{86400.0, false}, AgeCase{86400.001, true},
                                           AgeCase{-10.0, false},
                                           AgeCase{200000.0, true}));

TEST(JwtToken, WillExpireWithinLooksAheadOrBack) {
  const DayToken token("t", Time::TDateTime(kReceived));
  FixedClock clock(kReceived + sys::TimeSpan::FromSeconds(86000.0));
  EXPECT_FALSE(token.WillExpireWithin(400.0F));
  EXPECT_TRUE(token.WillExpireWithin(400.5F));
  EXPECT_FALSE(token.WillExpireWithin(-90000.0F));
  FixedClock later(kReceived + sys::TimeSpan::FromSeconds(90000.0));
  EXPECT_TRUE(token.IsExpired());
  EXPECT_FALSE(token.WillExpireWithin(-3601.0F));
}

TEST(JwtToken, AuthorizationHeaderUsesTheBearerSchemeUnlessTheTokenReplacesIt) {
  EXPECT_EQ(DayToken("abc.def", Time::TDateTime(kReceived)).GetAuthorizationHeaderValue(), "Bearer abc.def");
  EXPECT_EQ(SchemeToken("abc.def", Time::TDateTime(kReceived)).GetAuthorizationHeaderValue(), "JWT.abc.def");
}

TEST(JwtToken, StoredTokenKeepsItsReceiptTimeSoItsAgeGoesOnAcrossRuns) {
  const DayToken stored("abc", Time::TDateTime(kReceived));
  const std::optional<std::string> json = stored.ToJson();
  ASSERT_TRUE(json);
  EXPECT_EQ(*json, R"({"tokenString":"abc","createdAt":{"originalUtcValue":"2024-05-01T12:00:00.0000000Z"}})");

  FixedClock nextRun(kReceived + sys::TimeSpan::FromSeconds(86401.0));
  DayToken read;
  ASSERT_TRUE(read.PopulateFromJson(*json));
  EXPECT_EQ(read.TokenString, "abc");
  EXPECT_EQ(read.CreatedAt.OriginalUtcValue, kReceived);
  EXPECT_TRUE(read.IsExpired());
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network
