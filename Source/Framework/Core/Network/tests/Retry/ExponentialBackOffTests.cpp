#include "Source/Framework/Core/Network/Retry/ExponentialBackOff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace TovelGames::Framework::Core::Network {
namespace {

std::vector<std::int32_t> Take(ExponentialBackOff& backOff, int count) {
  std::vector<std::int32_t> intervals;
  for (int i = 0; i < count; ++i) intervals.push_back(backOff.Next());
  return intervals;
}

TEST(ExponentialBackOffTest, DefaultsGrowFourfoldAndStopExactlyAtOneHour) {
  ExponentialBackOff backOff;
  EXPECT_EQ(Take(backOff, 10), (std::vector<std::int32_t>{500, 2000, 8000, 32000, 128000, 512000, 2048000, 3600000,
                                                            3600000, 3600000}));
}

TEST(ExponentialBackOffTest, SequencesForChosenSettings) {
  struct Case {
    std::string name;
    std::int32_t initial;
    std::int32_t max;
    float multiplier;
    std::vector<std::int32_t> expected;
  };
  const std::vector<Case> cases = {
      {"each product rounded down until the ceiling", 2000, 120000, 1.5F,
       {2000, 3000, 4500, 6750, 10125, 15187, 22780, 34170, 51255, 76882, 115323, 120000, 120000}},
      {"factor below one shrinks to zero", 10, 1000, 0.5F, {10, 5, 2, 1, 0, 0}},
      {"ceiling below the start", 5000, 100, 2.0F, {5000, 100, 100}},
      {"product past the 32-bit range", std::numeric_limits<std::int32_t>::max(),
       std::numeric_limits<std::int32_t>::max(), 4.0F,
       {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()}},
  };
  for (const Case& current : cases) {
    SCOPED_TRACE(current.name);
    ExponentialBackOff backOff(current.initial, current.max, current.multiplier);
    EXPECT_EQ(Take(backOff, static_cast<int>(current.expected.size())), current.expected);
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network
