/*
 * Checks ReplacePieceBoosterPrice against a table in which each row pairs a base price, a
 * multiplier and a count of replacements used with the price expected from them.
 */
#include "Game/Core/Controller/BoosterPrice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Plovix::Game {
namespace {

struct PriceCase {
  std::int32_t basePrice;
  std::int32_t multiplier;
  std::int32_t used;
  std::int32_t price;
};

class BoosterPriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(BoosterPriceTest, IsTheBasePriceTimesTheMultiplierToThePowerOfTheReplacementsUsed) {
  const PriceCase& c = GetParam();
  EXPECT_EQ(ReplacePieceBoosterPrice(c.basePrice, c.multiplier, c.used), c.price);
}

// 50 * 3^3 is 1350, and a zero multiplier with no replacement used still gives 250, as 0^0 counts
// as 1. 250 * 2^24 is 4,194,304,000, past the maximum of 2,147,483,647.
INSTANTIATE_TEST_SUITE_P(
    Prices, BoosterPriceTest,
    ::testing::Values(PriceCase{250, 2, 0, 250}, PriceCase{250, 2, 1, 500}, PriceCase{250, 2, 2, 1000},
                      PriceCase{50, 3, 3, 1350}, PriceCase{250, 1, 9, 250}, PriceCase{250, 0, 0, 250},
                      PriceCase{250, 0, 2, 0},
                      // A price past the 32-bit range stays at the largest one instead of turning negative.
                      PriceCase{250, 2, 24, std::numeric_limits<std::int32_t>::max()},
                      PriceCase{250, 2, 200, std::numeric_limits<std::int32_t>::max()}));

}  // namespace
}  // namespace Plovix::Game
