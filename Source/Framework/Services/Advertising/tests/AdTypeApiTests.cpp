#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Source/Framework/Services/Advertising/AdTypes/AdTypeApiBannerAd.h"
#include "Source/Framework/Services/Advertising/tests/AdvertisingTestSupport.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

using AdTypes::RewardedAdNotificationType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdTypeApiTest : public AdvertisingTest {
 protected:
  // Slots A, B, C for rewarded ads and one custom-content slot, and test slot T for rewarded ads.
  static void WriteContext(std::optional<AdSlotPickBehavior> behavior = std::nullopt) {
    auto builder = AdsContext::Builder::Create(Core::Context::GetInstance());
    if (behavior) builder.SetAdSlotPickBehavior(*behavior);
    builder.AppendAdSlot("A", AdType::RewardedAd)
        .AppendAdSlot("B", AdType::RewardedAd)
        .AppendAdSlot("C", AdType::RewardedAd)
        .AppendAdSlot("CC", AdType::CustomContent)
        .AppendTestAdSlot("T", AdType::RewardedAd);
  }
  AdTypes::IAdTypeApiRewardedAd& Rewarded() { return *Service().RewardedAd(); }
  std::string CurrentRewarded() { return Internal().adSlotManager->GetCurrent(AdType::RewardedAd).value_or(""); }
};

TEST_F(AdTypeApiTest, NothingActsBeforeTheEngineHasStarted) {
  Boot();
  ClearCalls();
  EXPECT_FALSE(Service().RewardedAd()->IsAvailable());
  Service().BannerAd()->Show();
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_TRUE(Logged("AdTypeApiRewardedAd is not ready to use any API. Wait for initialization."));
  EXPECT_TRUE(Logged("AdTypeApiBannerAd is not ready to use any API. Wait for initialization."));
}

TEST_F(AdTypeApiTest, DisabledAdsRefuseEveryTypeButCustomContent) {
  WriteContext();
  BootStarted();
  Service().Disable();
  ClearCalls();
  Service().RewardedAd()->Show("S");
  EXPECT_FALSE(Service().RewardedAd()->ShowIfAvailableOrPrecache("S"));
  Service().CustomContent()->Load();
  EXPECT_THAT(Calls(), ElementsAre("PrecacheCustomContent(CC)"));
  EXPECT_TRUE(Logged("Cannot make any API calls because Ads are currently DISABLED."));
}

TEST_F(AdTypeApiTest, ATypeWithoutSlotsLogsAndDoesNothing) {
  BootStarted();
  ClearCalls();
  auto prestitial = Service().PrestitialAd();
  prestitial->Show();
  prestitial->Precache();
  EXPECT_FALSE(prestitial->IsAvailable());
  EXPECT_FALSE(prestitial->ShowIfAvailableOrPrecache());
  prestitial->Destroy();
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_TRUE(Logged("'PrestitialAd' AdType has not slots declared in 'AdsContext' context."));
}

TEST_F(AdTypeApiTest, TheFirstOperationPicksTheSlotAndLaterOnesReuseIt) {
  WriteContext();
  BootStarted();
  ClearCalls();
  Rewarded().Precache();
  Rewarded().Show("S");
  ASSERT_TRUE(Rewarded().NextAdSlot());
  Rewarded().Show();
  EXPECT_THAT(Calls(), ElementsAre("PrecacheRewardedAd(A)", "ShowRewardedAd(A,S)", "ShowRewardedAd(B,null)"));
  EXPECT_TRUE(Logged("[RewardedAd] Showing Ad 'A' SurfaceName='S' with Standard API."));
  EXPECT_TRUE(Logged("New AdSlot 'B' activated for any Ad Process for AdType 'RewardedAd'"));
}

TEST_F(AdTypeApiTest, ShowIfAvailableOrPrecacheShowsALoadedAdOrAsksForOne) {
  struct Case {
    bool available;
    bool shown;
    std::string call;
  };
  for (const Case& expected : {Case{false, false, "PrecacheRewardedAd(A)"}, Case{true, true, "ShowRewardedAd(A,S)"}}) {
    WriteContext();
    BootStarted();
    Internal().available[AdType::RewardedAd] = expected.available;
    ClearCalls();
    EXPECT_EQ(Rewarded().ShowIfAvailableOrPrecache("S"), expected.shown);
    EXPECT_THAT(Calls(), ElementsAre("IsRewardedAdAvailable(A)", expected.call));
    bed_.reset();
  }
}

TEST_F(AdTypeApiTest, NextAdSlotRefusesAStaticBehaviourGivenOrByDefault) {
  WriteContext(AdSlotPickBehavior::AlwaysFirst);
  BootStarted();
  EXPECT_FALSE(Rewarded().NextAdSlot());
  EXPECT_FALSE(Rewarded().NextAdSlot(AdSlotPickBehavior::AlwaysFirst));
  EXPECT_TRUE(Rewarded().NextAdSlot(AdSlotPickBehavior::Ordered));
  EXPECT_TRUE(Logged("Cannot execute NextAdSlot because Picking Behavior 'AlwaysFirst' is static."));
}

TEST_F(AdTypeApiTest, ATestSlotIsReachableOnlyInTheTestMode) {
  WriteContext();
  BootStarted();
  EXPECT_FALSE(Rewarded().SetActiveAdSlot("T"));
  EXPECT_FALSE(Rewarded().SetActiveAdSlot(""));
  EXPECT_TRUE(Logged("AdSlot 'T' definition is not exists in Context. Cannot switch to it."));
  EXPECT_TRUE(Logged("AdSlot Value cannot be an Empty String or Null."));
  bed_.reset();

  WriteContext();
  Boot([](FakeAdvertisingInternal&, AdvertisingService& service) { service.SetAdhoc(true); });
  Internal().FinishStart(true);
  ASSERT_TRUE(Rewarded().SetActiveAdSlot("T"));
  ClearCalls();
  Rewarded().Precache();
  EXPECT_THAT(Calls(), ElementsAre("PrecacheRewardedAd(T)"));
  ASSERT_TRUE(Rewarded().SetActiveAdSlot("B"));
  Rewarded().Precache();
  EXPECT_EQ(Calls().back(), "PrecacheRewardedAd(B)");
}

TEST_F(AdTypeApiTest, ForEachAdSlotSkipsTheFilteredStopsOnRequestAndRestoresTheStart) {
  WriteContext();
  BootStarted();
  ASSERT_TRUE(Rewarded().SetActiveAdSlot("C"));

  std::vector<std::string> visited;
  Rewarded().ForEachAdSlot(
      [&](const std::string& slot) {
        visited.push_back(slot + "/" + CurrentRewarded());
        return false;
      },
      std::vector<std::string>{"B"}, false);
  EXPECT_THAT(visited, ElementsAre("A/A", "C/C"));
  EXPECT_EQ(CurrentRewarded(), "C");

  visited.clear();
  Rewarded().ForEachAdSlot([&](const std::string& slot) {
    visited.push_back(slot);
    return slot == "B";
  },
                           std::optional<std::string>(), true);
  EXPECT_THAT(visited, ElementsAre("C", "B"));
  EXPECT_EQ(CurrentRewarded(), "C");
}

TEST_F(AdTypeApiTest, NotifyPassesTheFlagsAndNamesThemInTheLog) {
  BootStarted();
  ClearCalls();
  Rewarded().Notify(RewardedAdNotificationType::DidPromptAccept | RewardedAdNotificationType::DidSurfaceClick, "S");
  EXPECT_THAT(Calls(), ElementsAre("Notify(MOB_PLOVIX_RWD,10,S)"));
  EXPECT_TRUE(Logged(
      "[RewardedAd] Notifying 'MOB_PLOVIX_RWD' Flags='DidPromptAccept, DidSurfaceClick' SurfaceName='S' with "
      "Standard API."));
}

TEST_F(AdTypeApiTest, BannerOperationsReachTheAdapterWithTheBannerSlot) {
  BootStarted();
  ClearCalls();
  auto banner = Service().BannerAd();
  banner->SetPosition(BannerPosition::BottomCenter);
  banner->Show();
  banner->Hide();
  banner->Destroy();
  EXPECT_THAT(Calls(), ElementsAre("SetPosition(MOB_PLOVIX_BAN,2,True)", "ShowBannerAd(MOB_PLOVIX_BAN)",
                                   "HideBannerAd(MOB_PLOVIX_BAN)", "DestroyBannerAd(MOB_PLOVIX_BAN)"));
}

TEST_F(AdTypeApiTest, InterstitialAnswersComeFromTheAdapterForTheCurrentSlot) {
  BootStarted();
  Internal().exists[AdType::InterstitialAd] = true;
  Internal().offerImageUrl = "https://offer.example/image.png";
  ClearCalls();
  auto interstitial = Service().InterstitialAd();
  EXPECT_TRUE(interstitial->Exists());
  EXPECT_EQ(interstitial->GetOfferImageUrl(), "https://offer.example/image.png");
  interstitial->Destroy();
  EXPECT_THAT(Calls(), ElementsAre("InterstitialAdExists(MOB_PLOVIX_I12)",
                                   "GetInterstitialAdOfferImageUrl(MOB_PLOVIX_I12)",
                                   "DestroyInterstitialAd(MOB_PLOVIX_I12)"));
}

TEST_F(AdTypeApiTest, ScheduledSlotsAreDestroyedBeforeTheNextShowOrPrecache) {
  BootStarted();
  auto interstitial = Service().InterstitialAd();
  auto& core = dynamic_cast<AdTypes::AdTypeApiCore&>(*interstitial);
  core.ScheduleToDestroyAdSlot("OLD");
  core.ScheduleToDestroyAdSlot("OLD");
  core.ScheduleToDestroyAdSlot("");
  ClearCalls();
  interstitial->Show("S");
  interstitial->Precache();
  EXPECT_THAT(Calls(), ElementsAre("DestroyInterstitialAd(OLD)", "ShowInterstitialAd(MOB_PLOVIX_I12,S)",
                                   "PrecacheInterstitialAd(MOB_PLOVIX_I12)"));
}

TEST_F(AdTypeApiTest, CastAnswersOnlyTheInterfacesTheApiImplements) {
  Boot();
  EXPECT_NE(Service().RewardedAd()->Cast<AdTypes::IAdTypeApiCacheable>(), nullptr);
  EXPECT_NE(Service().BannerAd()->Cast<AdTypes::IAdTypeApiBannerAd>(), nullptr);
  EXPECT_EQ(Service().BannerAd()->Cast<AdTypes::IAdTypeApiCacheable>(), nullptr);
}

TEST_F(AdTypeApiTest, ApiEventsAreTheAdaptersEvents) {
  BootStarted();
  std::vector<std::string> seen;
  const auto id = Rewarded().OnDismissed().Subscribe(
      [&](AdEventArgs::AdEventSender, const AdEventArgs::RewardedAdEventArgs& args) {
        seen.push_back(args.SlotName.value_or("") + (args.DidReceiveCredit ? ":credit" : ":none"));
      });
  Internal().OnRewardedAdDismissed().Raise(&Service(), AdEventArgs::RewardedAdEventArgs("S", "R", true, "imp"));
  Rewarded().OnDismissed().Unsubscribe(id);
  Internal().OnRewardedAdDismissed().Raise(&Service(), AdEventArgs::RewardedAdEventArgs("S", "R", false, "imp"));
  EXPECT_THAT(seen, ElementsAre("R:credit"));
}

TEST_F(AdTypeApiTest, TheConstructorNamesTheMissingArgument) {
  Boot();
  auto internal = std::make_shared<FakeAdvertisingInternal>();
  const auto failure = [](auto make) {
    try {
      make();
    } catch (const sys::ArgumentNullException& exception) {
      return exception.Message();
    }
    return std::string("no failure");
  };
  EXPECT_EQ(failure([&] { AdTypes::AdTypeApiBannerAd(nullptr, nullptr, nullptr); }), "service");
  EXPECT_EQ(failure([&] { AdTypes::AdTypeApiBannerAd(&Service(), nullptr, internal->adSlotManager); }),
            "internalAdapter");
  EXPECT_EQ(failure([&] { AdTypes::AdTypeApiBannerAd(&Service(), internal, nullptr); }), "adSlotManager");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
