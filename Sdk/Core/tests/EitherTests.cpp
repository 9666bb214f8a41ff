/*
 * Checks how a value that holds one of two sides is matched, compared, hashed and printed.
 */
#include <gtest/gtest.h>

#include <string>

#include "Sdk/Core/Options/Either.h"

namespace {

using Qalvi::Core::Util::Either;
using Answer = Either<int, std::string>;

TEST(Either, MatchCallsTheHeldSideOnly) {
  int leftCalls = 0, rightCalls = 0;
  const auto match = [&](const Answer& answer) {
    return answer.Match(
        [&](int value) {
          ++leftCalls;
          return std::to_string(value);
        },
        [&](const std::string& text) {
          ++rightCalls;
          return text;
        });
  };
  EXPECT_EQ(match(Answer(5)), "5");
  EXPECT_EQ(match(Answer(std::string("error"))), "error");
  // Counted over both matches, so a handler that also ran for the other side would show up as 2.
  EXPECT_EQ(leftCalls, 1);
  EXPECT_EQ(rightCalls, 1);
}

TEST(Either, EqualOnlyOnTheSameSide) {
  using Same = Either<int, int>;
  EXPECT_NE(Same::Left(1), Same::Right(1));
  EXPECT_EQ(Same::Left(1), Same::Left(1));
  // The hash leaves out the side, so equal hashes do not mean equal values.
  EXPECT_EQ(Same::Left(1).GetHashCode(), Same::Right(1).GetHashCode());
  EXPECT_FALSE(Same::Left(0).Equals(sys::Object()));
  EXPECT_TRUE(Same::Left(0).Equals(sys::Object(Same::Left(0))));
  // Holds the same left value, but in an Either with another right type, so it is not equal.
  EXPECT_FALSE(Same::Left(0).Equals(sys::Object(Answer::Left(0))));
}

TEST(Either, Text) {
  EXPECT_EQ(Answer::Left(5).ToString(), "Either(Left(5))");
  EXPECT_EQ(Answer::Right("no").ToString(), "Either(Right(no))");
}

}  // namespace
