/*
 * Opens a measurement with a starting balance, closes it with a later one and checks that the
 * spend is opening minus closing, and that closing puts the opening balance back to NotOpen.
 */
#include "Game/Core/Controller/SpendMeasurement.h"

#include <gtest/gtest.h>

namespace Plovix::Game {
namespace {

TEST(SpendMeasurementTest, MeasuresOnceFromOpeningToTheFirstClosing) {
  SpendMeasurement spend;
  EXPECT_EQ(spend.balanceAtStartGame(), SpendMeasurement::NotOpen);

  spend.Open(1000);
  EXPECT_EQ(spend.balanceAtStartGame(), 1000);
  spend.Close(750);
  EXPECT_EQ(spend.coinSpendDuringGame(), 250);
  EXPECT_EQ(spend.balanceAtStartGame(), SpendMeasurement::NotOpen);

  spend.Close(100);
  EXPECT_EQ(spend.coinSpendDuringGame(), 250) << "a second closing changes nothing";
}

TEST(SpendMeasurementTest, CoinsGainedDuringTheGameCountAsANegativeSpend) {
  SpendMeasurement spend;
  spend.Open(100);
  // 100 - 400 = -300: the result is signed and not clamped at zero.
  spend.Close(400);
  EXPECT_EQ(spend.coinSpendDuringGame(), -300);
}

}  // namespace
}  // namespace Plovix::Game
