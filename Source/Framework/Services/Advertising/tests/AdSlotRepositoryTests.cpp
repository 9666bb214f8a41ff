#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Advertising/AdSlot/AdSlotManager.h"
#include "Source/Framework/Services/Advertising/AdSlot/AdSlotRepository.h"

namespace TovelGames::Framework::Services::Advertising {
namespace {

using Behavior = AdSlotPickBehavior;

AdSlotMap Slots(AdType type, std::vector<AdSlotDefinition> definitions) {
  AdSlotMap map;
  map.Set(type, std::move(definitions));
  return map;
}

std::vector<std::string> Picks(AdSlotRepository& repository, AdType type, Behavior behavior, int count,
                               const std::optional<std::string>& group = std::nullopt) {
  std::vector<std::string> picks;
  for (int i = 0; i < count; ++i) {
    repository.Next(type, behavior, group);
    picks.push_back(repository.GetCurrent(type).value_or("-"));
  }
  return picks;
}

TEST(AdSlotRepositoryTest, OrderedPicksCycleAndGroupedPicksKeepTheirOwnCounter) {
  AdSlotRepository repository(Slots(AdType::BannerAd, {"A", {std::pair<std::string, std::string>{"B", "GAM"}}, "C",
                                                       {std::pair<std::string, std::string>{"D", "GAM"}}}),
                              7);
  EXPECT_EQ(Picks(repository, AdType::BannerAd, Behavior::Ordered, 2), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Picks(repository, AdType::BannerAd, Behavior::Ordered, 3, "GAM"), (std::vector<std::string>{"B", "D", "B"}));
  EXPECT_EQ(Picks(repository, AdType::BannerAd, Behavior::Ordered, 3), (std::vector<std::string>{"C", "D", "A"}));
  // "Default" means the slots without a group.
  EXPECT_EQ(Picks(repository, AdType::BannerAd, Behavior::Ordered, 3, "Default"), (std::vector<std::string>{"A", "C", "A"}));
  EXPECT_EQ(Picks(repository, AdType::BannerAd, Behavior::AlwaysFirst, 2, "GAM"), (std::vector<std::string>{"B", "B"}));
}

TEST(AdSlotRepositoryTest, AMissingTypeOrGroupKeepsTheCurrentSlot) {
  AdSlotRepository repository(Slots(AdType::RewardedAd, {"MOB_PLOVIX_RWD"}), 1);
  EXPECT_EQ(repository.GetCurrent(AdType::RewardedAd), std::nullopt);
  for (const Behavior behavior : {Behavior::Randomized, Behavior::Ordered, Behavior::AlwaysFirst, Behavior::Weighted}) {
    EXPECT_EQ(repository.Get(AdType::RewardedAd, behavior), "MOB_PLOVIX_RWD");
  }
  EXPECT_FALSE(repository.Next(AdType::RewardedAd, Behavior::Ordered, std::string("Helium")));
  EXPECT_FALSE(repository.Next(AdType::BannerAd, Behavior::Ordered, std::nullopt));
  EXPECT_EQ(repository.Get(AdType::BannerAd, Behavior::Ordered), std::nullopt);
  EXPECT_EQ(repository.GetCurrent(AdType::RewardedAd), "MOB_PLOVIX_RWD");
  EXPECT_EQ(repository.GetCount(AdType::BannerAd), 0);
  EXPECT_EQ(repository.GetAt(AdType::RewardedAd, 1), std::nullopt);
  repository.SetCurrent(AdType::RewardedAd, "unknown");
  EXPECT_EQ(repository.GetCurrent(AdType::RewardedAd), "MOB_PLOVIX_RWD");
  EXPECT_EQ(repository.GetAdType("MOB_PLOVIX_RWD"), AdType::RewardedAd);
  EXPECT_FALSE(repository.Exists("mob_plovix_rwd"));
}

TEST(AdSlotRepositoryTest, WeightedPicksFollowTheWeights) {
  AdSlotRepository weighted(Slots(AdType::InterstitialAd, {{std::pair<std::string, float>{"light", 1.0F}},
                                                           {std::pair<std::string, float>{"heavy", 3.0F}}}),
                            42);
  int heavy = 0;
  for (const std::string& pick : Picks(weighted, AdType::InterstitialAd, Behavior::Weighted, 400)) heavy += pick == "heavy";
  EXPECT_GT(heavy, 250);
  EXPECT_LT(heavy, 350);
  AdSlotRepository weightless(Slots(AdType::InterstitialAd, {{std::pair<std::string, float>{"first", 0.0F}},
                                                             {std::pair<std::string, float>{"second", 0.0F}}}),
                              42);
  EXPECT_EQ(Picks(weightless, AdType::InterstitialAd, Behavior::Weighted, 3),
            (std::vector<std::string>{"first", "first", "first"}));
}

TEST(AdSlotManagerTest, TestModeSwitchesWhichRepositoryAnswers) {
  AdSlotManager manager(Slots(AdType::BannerAd, {"prod"}), std::nullopt);
  manager.Next(AdType::BannerAd, Behavior::Ordered, std::nullopt);
  manager.SetTestMode(true);
  EXPECT_EQ(manager.GetCurrent(AdType::BannerAd), std::nullopt);
  EXPECT_FALSE(manager.ContainsAny(AdType::BannerAd));
  manager.SetTestMode(false);
  EXPECT_EQ(manager.GetCurrent(AdType::BannerAd), "prod");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising
