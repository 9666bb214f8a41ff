#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/Advertising/AdsContext.h"

namespace TovelGames::Framework::Services::Advertising {
namespace {

std::vector<std::pair<AdType, std::vector<std::string>>> Names(const AdSlotMap& map) {
  std::vector<std::pair<AdType, std::vector<std::string>>> names;
  for (const auto& [type, definitions] : map) {
    std::vector<std::string> slots;
    for (const AdSlotDefinition& definition : definitions) slots.push_back(definition.AdSlot);
    names.emplace_back(type, slots);
  }
  return names;
}

TEST(AdsContextTest, AKeyKeepsItsFirstValueAndSlotsGroupByTheirFirstType) {
  Core::Context context;
  auto builder = AdsContext::Builder::Create(context);
  builder.SetQADEAppId("1234567").SetQADEAppId("7654321");
  builder.AppendAdSlot("A", AdType::BannerAd).AppendAdSlot("B", AdType::BannerAd);
  builder.AppendAdSlot("C", AdType::InterstitialAd).AppendAdSlot("D", AdType::BannerAd);
  builder.AppendAdSlot("A", AdType::RewardedAd);  // a known name, whatever its type
  AdSlotMap more;
  more.Set(AdType::RewardedAd, {"R"});
  more.Set(AdType::PrestitialAd, {});
  builder.AppendAdSlot(more);

  const auto fetcher = AdsContext::Fetcher::Create(context);
  EXPECT_EQ(fetcher.GetQADEAppId(), "1234567");
  const auto slots = fetcher.GetAdSlots();
  ASSERT_TRUE(slots);
  EXPECT_EQ(Names(*slots), (std::vector<std::pair<AdType, std::vector<std::string>>>{
                               {AdType::BannerAd, {"A", "B", "D"}},
                               {AdType::InterstitialAd, {"C"}},
                               {AdType::RewardedAd, {"R"}}}));
}

TEST(AdsContextTest, AnEmptyContextGivesTheDefaultsAndRequiresTheSlots) {
  Core::Context context;
  const auto fetcher = AdsContext::Fetcher::Create(context);
  EXPECT_FALSE(fetcher.GetConfigContinueLoadingInterstitial());
  EXPECT_EQ(fetcher.GetConfigDefaultBannerPosition(), BannerPosition::TopCenter);
  EXPECT_EQ(fetcher.GetHeliumAppId(), std::nullopt);
  EXPECT_EQ(fetcher.GetConfigDefaultMediator(), std::nullopt);
  EXPECT_EQ(fetcher.GetAdSlotPickBehavior(), std::nullopt);
  EXPECT_EQ(fetcher.GetTestAdSlots(), std::nullopt);
  try {
    fetcher.GetAdSlots();
    FAIL() << "the slots are required";
  } catch (const sys::Exception& error) {
    EXPECT_STREQ(error.what(), "adSlots is required for AdsContext");
  }
  context.CreateContext("AdsContext");
  context.PutData("AdsContext", "heliumappid", sys::Object(7));
  EXPECT_THROW(fetcher.GetHeliumAppId(), sys::InvalidCastException);
}

TEST(AdsContextTest, TheTestSlotsCoverEveryTypeWithTheirGroups) {
  Core::Context context;
  AdTestContextInitializer::Initialize(context);
  const auto slots = AdsContext::Fetcher::Create(context).GetTestAdSlots();
  ASSERT_TRUE(slots);
  std::vector<std::pair<AdType, std::size_t>> counts;
  for (const auto& [type, definitions] : *slots) counts.emplace_back(type, definitions.size());
  EXPECT_EQ(counts, (std::vector<std::pair<AdType, std::size_t>>{{AdType::BannerAd, 17},
                                                                  {AdType::InterstitialAd, 22},
                                                                  {AdType::RewardedAd, 20},
                                                                  {AdType::PrestitialAd, 4},
                                                                  {AdType::CustomContent, 3}}));
  const AdSlotDefinition& firstHelium = slots->Find(AdType::BannerAd)->at(9);
  EXPECT_EQ(firstHelium.AdSlot, "MOB_VOK_BAN_Helium_MediationTest");
  EXPECT_EQ(firstHelium.Group, "Helium");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising
