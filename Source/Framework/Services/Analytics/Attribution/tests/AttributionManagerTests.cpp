/*
 * Checks how an event and a session number combine into one conversion value, how prices map to
 * revenue events, and that the full event map has no gaps or duplicates. The tests use the shared
 * manager instance and only query it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "Base/Exception.h"
#include "Source/Framework/Services/Analytics/Attribution/AttributionManager.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {
namespace {

constexpr const char* FirstInstallKey = "f6e0c134-47f3-4b02-b86b-2070fbb126f3";

TEST(AttributionManagerTest, TheHighBitsNameTheEventAndTheLowBitsTheSession) {
  const AttributionManager& manager = AttributionManager::Instance();
  // Session 0 of SessionCount has this fixed key in place of a name built from event and number.
  EXPECT_EQ(manager.GetAttributionEventName(AttributionEvent::SessionCount, 0), FirstInstallKey);
  EXPECT_EQ(manager.GetCvValue(AttributionEvent::SessionCount, 0), 0);
  EXPECT_EQ(manager.GetAttributionEventName(AttributionEvent::RevenueLte199, 4), "RevenueLte199_4");
  // The event takes the bits above the low four: RevenueLte199 is 1, so 1 * 16 + 4 = 20.
  // RevenueGt399 is 3, so session 15 gives 3 * 16 + 15 = 63, the highest value.
  EXPECT_EQ(manager.GetCvValue(AttributionEvent::RevenueLte199, 4), 20);
  EXPECT_EQ(manager.GetCvValue(AttributionEvent::RevenueGt399, 15), 63);
  // The message is compared as well as the type, so the exception is caught by hand here.
  try {
    manager.GetCvValue(AttributionEvent::SessionCount, 16);
    FAIL() << "a session above 15 has no conversion value";
  } catch (const sys::Exception& error) {
    EXPECT_STREQ(error.what(), "Session number should be between 0 and 15");
  }
  EXPECT_THROW(manager.GetCvValue(AttributionEvent::SessionCount, -1), sys::Exception);
  EXPECT_NO_THROW(manager.Validate());
}

TEST(AttributionManagerTest, APriceFallsInTheFirstBandThatHoldsIt) {
  // Both sides of each limit are covered, 199 against 200 and 399 against 400. A negative price
  // lands in the lowest band.
  const struct {
    std::int64_t price;
    AttributionEvent event;
  } cases[] = {{0, AttributionEvent::RevenueLte199},   {199, AttributionEvent::RevenueLte199},
               {200, AttributionEvent::RevenueLte399}, {399, AttributionEvent::RevenueLte399},
               {400, AttributionEvent::RevenueGt399},  {-5, AttributionEvent::RevenueLte199}};
  for (const auto& c : cases) {
    EXPECT_EQ(AttributionManager::Instance().GetEligibleRevenueEvent(c.price), c.event) << c.price;
  }
}

TEST(AttributionManagerTest, TheMapHoldsEveryEventAndSessionWithDistinctValues) {
  const AnalyticsObjectMap map = AttributionManager::Instance().GetAttributionEventMap();
  ASSERT_EQ(map.Size(), 64u);
  std::set<std::int32_t> values;
  for (const auto& [key, value] : map) values.insert(*value.As<std::int32_t>());
  // Four events times sixteen sessions give 64 entries. With 64 distinct values between 0 and 63,
  // each number in that range is used exactly once.
  EXPECT_EQ(values.size(), 64u);
  EXPECT_EQ(*values.begin(), 0);
  EXPECT_EQ(*values.rbegin(), 63);
  EXPECT_EQ(map.begin()->first, FirstInstallKey);
  EXPECT_EQ(*map.Find("SessionCount_15")->As<std::int32_t>(), 15);
  EXPECT_EQ(*map.Find("RevenueLte399_0")->As<std::int32_t>(), 32);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::Attribution
