#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Services/Advertising/Analytics/AdUtility.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"

namespace TovelGames::Framework::Services::Advertising {
namespace {

using Analytics::AnalyticsStringMap;
using ::testing::_;
using ::testing::Eq;

using Pairs = std::vector<std::pair<std::string, std::optional<std::string>>>;

Pairs PairsOf(const std::optional<AnalyticsStringMap>& map) {
  Pairs pairs;
  if (map) {
    for (const auto& [key, value] : *map) pairs.emplace_back(key, value);
  }
  return pairs;
}

class AdUtilityTests : public ::testing::Test {
 protected:
  std::shared_ptr<Analytics::Testing::MockAnalyticsService> analytics =
      std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>();
  AdUtility utility{analytics};
  std::vector<Pairs> sent;

  void SetUp() override {
    ON_CALL(*analytics, TrackEvent(Eq("ad_request"), _))
        .WillByDefault(
            [this](std::string_view, const std::optional<AnalyticsStringMap>& data) { sent.push_back(PairsOf(data)); });
  }
};

TEST_F(AdUtilityTests, EachKindSendsOneAdRequestWithItsTypeAndAnEmptyNetworkType) {
  utility.TrackAdImpression("INTERSTITIAL");
  utility.TrackAdClick("BANNER");
  utility.TrackAdFailedToDisplay("REWARDED_VID");

  EXPECT_EQ(sent, (std::vector<Pairs>{
                      {{"type", "impression"}, {"ad_unit_id", "INTERSTITIAL"}, {"network_type", ""}},
                      {{"type", "click"}, {"ad_unit_id", "BANNER"}, {"network_type", ""}},
                      {{"type", "failedToPlay"}, {"ad_unit_id", "REWARDED_VID"}, {"network_type", ""}},
                  }));
}

TEST_F(AdUtilityTests, ExtraParametersFollowTheEventsOwnAndNeverReplaceThem) {
  AnalyticsStringMap extra;
  extra.Add("placement", "shop");
  extra.Add("type", "forged");
  utility.SetExtraAnalyticParameters(extra);

  utility.TrackAdEvent("impression", "PRESTITIAL", std::string("gam"), {});

  EXPECT_EQ(sent,
            (std::vector<Pairs>{
                {{"type", "impression"}, {"ad_unit_id", "PRESTITIAL"}, {"network_type", "gam"}, {"placement", "shop"}},
            }));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising
