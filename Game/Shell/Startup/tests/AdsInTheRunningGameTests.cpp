// The game's ads in the running application before the sunset, on the desktop's native ad SDK (every
// request filled after a second, every full-screen ad closing itself after one): the ad engine starts
// behind the main menu, the banner shows in a game, an interstitial shows between games, and the
// end-of-game video credits its coins. What the SDK was asked is read from its call log.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "Base/Object.h"
#include "Engine/Host/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Data/GameData.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Score/IScoreManager.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Shell/Ads/IAdManager.h"
#include "Game/Shell/Ads/RewardedVideoManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Startup/tests/ApplicationStart.h"
#include "Source/Framework/Services/Advertising/IAdvertisingService.h"
#include "Source/Framework/Services/Finance/IFinance.h"

namespace Plovix::Shell {
namespace {

using Game::MessageBus;
using Testing::ApplicationStart;
using Testing::kBeforeTheSunset;
using Testing::InFreshProcess;

// The engine's consent pass gives up on the refused engine server after five tries and their pauses.
constexpr auto kAdEngineStart = std::chrono::seconds(60);

class AdsInTheRunningGameTest : public ::testing::Test {
 protected:
  stavo::testing::TemporaryFolder folder_;
};

std::size_t CallsOf(ApplicationStart& start, const std::string& method) { return start.AdSdk()->CallsOf(method).size(); }

void Publish(MessageBus::Topic topic) {
  PlovixServiceProvider::GetService<MessageBus>()->Publish(MessageBus::Event(topic, sys::Object()));
}

// A button of that name that the player can tap now.
stavo::Ref<stavo::Button> AwaitTappable(ApplicationStart& start, const std::string& name) {
  stavo::Ref<stavo::Button> found;
  start.AwaitInRealTime([&] {
    for (const auto& button : start.Host().GetEngine().FindObjectsOfType<stavo::Button>()) {
      const stavo::SceneObject& object = button->GetSceneObject();
      if (object.Name() == name && object.ActiveInHierarchy() && button->interactable()) found = button;
    }
    return static_cast<bool>(found);
  });
  EXPECT_TRUE(found) << "no " << name << " button to tap";
  return found;
}

// The game now playing has earned these coins.
void GameEarned(std::int32_t coins) {
  Game::Data::GameData played;
  played.score = Game::Data::ScoreData{};
  played.score->coins = coins;
  PlovixServiceProvider::GetService<Game::IScoreManager>()->LoadState(played);
}

// Through the first start's dialogs to the main menu, with the ad engine started behind it.
void StartToTheMainMenuWithAds(ApplicationStart& start) {
  ASSERT_TRUE(start.AcceptTheTermsAndCloseTheFirstNotice());
  start.ExpectStartedCompletely(ApplicationStart::Requests::RefusedLocally);
  ASSERT_TRUE(start.AwaitInRealTime([] { return ServiceProvider::GetAdvertising()->IsInitialized(); }, kAdEngineStart));
  EXPECT_EQ(CallsOf(start, "start"), 1u);
}

TEST_F(AdsInTheRunningGameTest, TheBannerShowsInAGameAnInterstitialBetweenGamesAndTheEndOfGameVideoCreditsItsCoins) {
  InFreshProcess([&] {
    ApplicationStart start(folder_.Path(), kBeforeTheSunset);
    ASSERT_NO_FATAL_FAILURE(StartToTheMainMenuWithAds(start));

    // A player past the tutorial gets the banner as the game opens.
    Game::TutorialFlags::SetInitialTutorialFinished();
    start.AwaitGameFromPlay();
    EXPECT_TRUE(start.AwaitInRealTime([&] { return CallsOf(start, "showBannerAd") == 1; }));
    stavo::Ref<stavo::SceneObject> banner;
    ASSERT_TRUE(start.AwaitInRealTime([&] { return static_cast<bool>(banner = start.Host().GetEngine().Find("Banner")); }));
    // The game asks for no position, so the banner sits at the top, centred (the desktop has no notch).
    const stavo::ScreenRect place = stavo::ScreenRectOf(*banner->GetComponent<stavo::RectTransform>());
    EXPECT_NEAR(place.max.y, static_cast<float>(stavo::Screen::height()), 1.0f);
    EXPECT_NEAR(place.min.x + place.max.x, static_cast<float>(stavo::Screen::width()), 1.0f);
    EXPECT_GT(place.max.y - place.min.y, 0.0f);

    // Restarting an unfinished game shows the interstitial the menu and the game precached.
    const auto ads = ServiceProvider::GetAdManager();
    ASSERT_TRUE(start.AwaitInRealTime([&] { return ads->CanShowInterstitial(); }));
    Publish(MessageBus::Topic::GAME_RESTART);
    ASSERT_TRUE(start.AwaitInRealTime([&] { return CallsOf(start, "showInterstitialAd") == 1; }));
    EXPECT_NE(start.AdSdk()->CallsOf("showInterstitialAd").front().text.find("TemporarySlotName"), std::string::npos)
        << start.AdSdk()->CallsOf("showInterstitialAd").front().text;
    EXPECT_TRUE(start.AwaitInRealTime([] { return stavo::SceneManager::ActiveSceneName() == "Game"; }));
    EXPECT_GE(CallsOf(start, "hide"), 1u) << "the banner came down with the game";

    // A game that ends with coins offers its video; watched to its end, it multiplies them.
    const auto videos = RewardedVideoManager::Bound();
    ASSERT_NE(videos, nullptr);
    ASSERT_TRUE(start.AwaitInRealTime([&] { return videos->isVideoAvailable(); }));
    constexpr std::int32_t kGameCoins = 12;
    GameEarned(kGameCoins);
    const auto finance = ServiceProvider::GetFinance();
    const std::int32_t before = finance->GetBalance();
    Publish(MessageBus::Topic::GAME_END);
    EXPECT_EQ(finance->GetBalance(), before + kGameCoins);
    start.Tap(AwaitTappable(start, "Watch"));
    EXPECT_TRUE(start.AwaitInRealTime([&] { return finance->GetBalance() == before + 2 * kGameCoins; }))
        << "balance " << finance->GetBalance();
    EXPECT_EQ(CallsOf(start, "showRewardedAd"), 1u);
    EXPECT_EQ(CallsOf(start, "validateCredit"), 1u);
    EXPECT_TRUE(start.AwaitInRealTime([&] { return CallsOf(start, "notifyCreditProcessed") == 1; }))
        << "the engine confirms the credit it validated";

    // The popup keeps its offer up; closing it, an interstitial follows the video when one is ready:
    // the restarted game found the restart's still unshown and precached none, so one is asked for here.
    EXPECT_FALSE(ads->CanShowInterstitial());
    ads->PrepareInterstitial();
    ASSERT_TRUE(start.AwaitInRealTime([&] { return ads->CanShowInterstitial(); }));
    start.Tap(AwaitTappable(start, "Close"));
    EXPECT_TRUE(start.AwaitInRealTime([&] { return CallsOf(start, "showInterstitialAd") == 2; }));
    EXPECT_EQ(finance->GetBalance(), before + 2 * kGameCoins);
  });
}

// With the rewarded-video mediation on, the main menu offers the timed reward: its video, watched to
// its end, starts the two hours; the game played meanwhile shows its interstitial when it ends and, once
// that is dismissed, collects its coins multiplied.
TEST_F(AdsInTheRunningGameTest, WithMediationTheMenuVideoStartsTheTimedRewardAndTheNextGameEndsWithAnInterstitialThenDoubledCoins) {
  InFreshProcess([&] {
    ApplicationStart start(folder_.Path(), kBeforeTheSunset);
    ASSERT_NO_FATAL_FAILURE(StartToTheMainMenuWithAds(start));
    Game::Configuration::DefaultConfiguration().enableRewardedVideoMediation = true;
    Game::TutorialFlags::SetInitialTutorialFinished();
    // The main menu shows the offer from its next load on; leaving an unfinished game for it shows
    // an interstitial over it.
    start.AwaitGameFromPlay();
    const auto ads = ServiceProvider::GetAdManager();
    ASSERT_TRUE(start.AwaitInRealTime([&] { return ads->CanShowInterstitial(); }));
    Publish(MessageBus::Topic::GAME_GO_HOME);
    ASSERT_TRUE(start.AwaitMainMenu());
    EXPECT_TRUE(start.AwaitInRealTime([&] { return CallsOf(start, "showInterstitialAd") == 1; }));

    const auto videos = RewardedVideoManager::Bound();
    ASSERT_NE(videos, nullptr);
    ASSERT_TRUE(start.AwaitInRealTime([&] { return videos->isVideoAvailable(); }));
    start.Tap(AwaitTappable(start, "RewardedVideo"));
    start.Tap(AwaitTappable(start, "Watch"));
    ASSERT_TRUE(start.AwaitInRealTime([&] { return videos->hasActiveRerward(); }));
    EXPECT_EQ(videos->activeReward->duration, sys::TimeSpan::FromSeconds(7200));
    EXPECT_EQ(CallsOf(start, "showRewardedAd"), 1u);

    start.AwaitGameFromPlay();
    ASSERT_TRUE(start.AwaitInRealTime([&] { return ads->CanShowInterstitial(); }));
    constexpr std::int32_t kGameCoins = 9;
    GameEarned(kGameCoins);
    const auto finance = ServiceProvider::GetFinance();
    const std::int32_t before = finance->GetBalance();
    Publish(MessageBus::Topic::GAME_END);
    EXPECT_TRUE(start.AwaitInRealTime([&] { return CallsOf(start, "showInterstitialAd") == 2; }));
    EXPECT_EQ(finance->GetBalance(), before + kGameCoins);
    start.Tap(AwaitTappable(start, "Accept"));
    EXPECT_TRUE(start.AwaitInRealTime([&] { return finance->GetBalance() == before + 2 * kGameCoins; }))
        << "balance " << finance->GetBalance() - before << " over the game's " << kGameCoins;
  });
}

}  // namespace
}  // namespace Plovix::Shell
