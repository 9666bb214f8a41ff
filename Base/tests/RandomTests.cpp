/*
 * Checks sys::Random for its exact output, for repeatability from a seed and for the bounds of its
 * ranges. The seeds are fixed, so a failing draw comes back on the next run.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <vector>

#include "Base/Random.h"

namespace {

TEST(Random, MatchesThePcg32ReferenceSequence) {
  sys::Random random(42, 54);
  // The outputs must match bit for bit, so a change to seeding or stepping that still looks random
  // fails here.
  const std::array<std::uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (auto value : expected) EXPECT_EQ(random.Next(), value);
}

TEST(Random, SameSeedSameSequence) {
  sys::Random first(1234);
  sys::Random second(1234);
  sys::Random other(1235);
  std::vector<int> a, b, c;
  for (int i = 0; i < 50; ++i) {
    a.push_back(first.Range(0, 1000));
    b.push_back(second.Range(0, 1000));
    c.push_back(other.Range(0, 1000));
  }
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(Random, IntegerRangeExcludesItsUpperBound) {
  sys::Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Range(1, 6);
    ASSERT_GE(value, 1);
    ASSERT_LT(value, 6);
    seen.insert(value);
  }
  // Set equality also proves that both ends, 1 and 5, are really drawn.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
  // An empty or reversed integer range yields its first argument instead of failing.
  EXPECT_EQ(random.Range(3, 3), 3);
  EXPECT_EQ(random.Range(5, -5), 5);
  EXPECT_EQ(random.Range(-4, -3), -4);
  for (int i = 0; i < 100; ++i) {
    // The width of this range is 2^32 - 1, too large for an int, so a signed subtraction would
    // overflow.
    const int wide = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

TEST(Random, FloatingValuesStayInTheirRanges) {
  sys::Random random(99);
  for (int i = 0; i < 2000; ++i) {
    const double unit = random.NextDouble();
    ASSERT_GE(unit, 0.0);
    ASSERT_LT(unit, 1.0);
    const float value = random.Range(-2.5f, 4.0f);
    ASSERT_GE(value, -2.5f);
    ASSERT_LE(value, 4.0f);
    // Unlike the integer form, reversed float bounds span the same interval, and the upper bound
    // itself is allowed.
    const float reversed = random.Range(4.0f, -2.5f);
    ASSERT_GE(reversed, -2.5f);
    ASSERT_LE(reversed, 4.0f);
  }
}

}  // namespace
