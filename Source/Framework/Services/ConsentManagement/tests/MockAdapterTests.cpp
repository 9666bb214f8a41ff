/*
 * Checks MockAdapter, a consent adapter that takes its answers from the test. MockOptions flags
 * and an optional FeatureAvailabilityData decide what its queries report, and both can be replaced
 * later. Dialog and TCF string requests wait inside the adapter until a matching Did... call
 * answers them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/ConsentManagement/Adapters/MockAdapter.h"

namespace TovelGames::Framework::Services::ConsentManagement {
namespace {

using ::testing::ElementsAre;

// The optional starts empty, so comparing it with false also fails when the callback never ran.
// The OnInitialized event must report the same false as the callback.
TEST(MockAdapterTest, WithoutOptionsItNeitherSupportsNorInitializes) {
  MockAdapter adapter;
  std::vector<bool> events;
  adapter.OnInitialized().Subscribe([&](const ICMPAdapter*, bool success) { events.push_back(success); });
  std::optional<bool> completed;
  adapter.Initialize([&](bool success) { completed = success; });

  EXPECT_FALSE(adapter.Supports());
  EXPECT_FALSE(adapter.ShouldCollectConsent());
  EXPECT_EQ(completed, false);
  EXPECT_THAT(events, ElementsAre(false));
  FeatureAvailabilityData data;
  EXPECT_FALSE(adapter.TryGetConsent(data));
}

TEST(MockAdapterTest, ItsOptionsAndDataAreWhatItReports) {
  const FeatureAvailabilityData given({FeatureData(CMPFeatures::Admob, true, false, "r7rvuoyDz", "AdMob")});
  MockAdapter adapter(MockOptions::Supports | MockOptions::ShouldCollectConsent | MockOptions::ShouldInitialize, given);
  std::optional<bool> completed;
  adapter.Initialize([&](bool success) { completed = success; });

  EXPECT_TRUE(adapter.Supports());
  EXPECT_TRUE(adapter.ShouldCollectConsent());
  EXPECT_TRUE(adapter.IsInitialized());
  EXPECT_EQ(completed, true);
  FeatureAvailabilityData data;
  ASSERT_TRUE(adapter.TryGetConsent(data));
  EXPECT_EQ(data, given);

  // Both setters act on the live adapter: Supports and TryGetConsent turn false without another
  // Initialize.
  adapter.SetOptions(MockOptions::None);
  adapter.SetFeatureAvailabilityData(std::nullopt);
  EXPECT_FALSE(adapter.Supports());
  EXPECT_FALSE(adapter.TryGetConsent(data));
}

// The dismissed and failed callbacks of one dialog form a pair, and the first answer uses up both.
// Failing the consent dialog and then dismissing it therefore leaves only "consent failed", and a
// second TCF string finds nobody waiting.
TEST(MockAdapterTest, KeptRequestsAreAnsweredOnceEach) {
  MockAdapter adapter;
  std::vector<std::string> calls;
  adapter.ShowConsentDialog([&] { calls.push_back("consent dismissed"); }, [&] { calls.push_back("consent failed"); });
  adapter.ShowSettingsDialog([&] { calls.push_back("settings dismissed"); }, [&] { calls.push_back("settings failed"); });
  adapter.GetTCFString([&](const std::optional<std::string>& value) { calls.push_back("tcf " + value.value_or("none")); });

  adapter.DidFailedToShowConsentDialog();
  adapter.DidDismissConsentDialog();
  adapter.DidDismissSettingsDialog();
  adapter.DidFailedToShowSettingsDialog();
  adapter.DidReceivedTCFString("abc");
  adapter.DidReceivedTCFString("again");

  EXPECT_THAT(calls, ElementsAre("consent failed", "settings dismissed", "tcf abc"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::ConsentManagement
