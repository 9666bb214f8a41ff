/*
 * Tests AdManager and AdExtensions::PersistAdStatus against a fake advertising engine that records
 * its calls as strings. A test decides when the engine's start is reported and which ad types are
 * available, then checks which show, hide and load calls went out. The main fixture registers one
 * manager with the service locator and calls it directly as well. A second fixture boots the shell
 * services without the fake and checks that the managers then do nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Game/Shell/Ads/AdExtensions.h"
#include "Game/Shell/Ads/AdManager.h"
#include "Game/Shell/Ads/RewardedVideoManager.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/tests/AdvertisingTestSupport.h"

namespace Plovix::Shell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Ads = TovelGames::Framework::Services::Advertising;

class AdManagerTest : public Testing::AdvertisingTest {
 protected:
  AdManagerTest() {
    Locator().LoadServices(TovelGames::Framework::Core::ServiceBatch().Add<IAdManager>(ads_));
    PlovixServiceProvider::Bind<NetConfigManager>(std::make_shared<NetConfigManager>());
  }
  ~AdManagerTest() override {
    // The bindings are made through static calls and would outlast the fixture, so they are taken
    // back here. The checks are needed because the rewarded manager is bound by one test alone.
    if (PlovixServiceProvider::HasService<NetConfigManager>()) PlovixServiceProvider::UnBind<NetConfigManager>();
    if (PlovixServiceProvider::HasService<IRewardedVideoManager>()) PlovixServiceProvider::UnBind<IRewardedVideoManager>();
  }

  void OwnRemoveAds() { Db().SetBool(AdManager::RemoveAdsKey, true); }
  // Clears the record last, so that a test sees the calls it causes and not those made by the
  // engine's start.
  void InterstitialReady() {
    engine().FinishStart(true);
    engine().available[Ads::AdType::InterstitialAd] = true;
    engine().ClearCalls();
  }
  void StepSeconds(double seconds) {
    // The margin keeps a sum that rounds to just under the target from costing an extra frame: at
    // 0.05 s a frame, 0.2 s takes four steps.
    for (double passed = 0; passed < seconds - 1e-9; passed += Host().FrameDelta()) Host().Step();
  }

  // Hides the base fixture's member of the same name, which holds the fake; engine() and CallsOf()
  // belong to the base and still reach that one.
  std::shared_ptr<AdManager> ads_ = std::make_shared<AdManager>();
};

TEST_F(AdManagerTest, RemoveAdsStopsBannersAndInterstitialsButStillHidesTheBanner) {
  OwnRemoveAds();
  InterstitialReady();
  EXPECT_FALSE(ads_->CanShowInterstitial());
  ads_->ShowBanner();
  ads_->PrepareInterstitial();
  ads_->ShowInterstitial();
  bool finished = false;
  ads_->ShowInterstitial([&] { finished = true; });
  // The overload without a callback shows its ad after a delay, so the empty lists below mean
  // something only once that delay has passed.
  StepSeconds(1.0);
  EXPECT_THAT(CallsOf("ShowBannerAd"), IsEmpty());
  EXPECT_THAT(CallsOf("PrecacheInterstitialAd"), IsEmpty());
  EXPECT_THAT(CallsOf("ShowInterstitialAd"), IsEmpty());
  // The callback is dropped, not run at once, so a caller cannot count on it to carry on when ads
  // are removed.
  EXPECT_FALSE(finished);
  ads_->HideBanner();
  EXPECT_THAT(CallsOf("HideBannerAd"), ElementsAre("HideBannerAd(BANNER)"));
}

TEST_F(AdManagerTest, BannerCallsMadeBeforeTheEngineStartedRunInCallOrderOnceItHas) {
  ads_->ShowBanner();
  ads_->HideBanner();
  EXPECT_THAT(CallsOf("ShowBannerAd"), IsEmpty());
  engine().FinishStart(true);
  // One list for both names, since CallsOf filters by a single name and would lose the order
  // between them.
  std::vector<std::string> bannerCalls;
  for (const auto& call : engine().Calls()) {
    if (call == "ShowBannerAd(BANNER)" || call == "HideBannerAd(BANNER)") bannerCalls.push_back(call);
  }
  EXPECT_THAT(bannerCalls, ElementsAre("ShowBannerAd(BANNER)", "HideBannerAd(BANNER)"));
}

TEST_F(AdManagerTest, AFailedEngineStartShowsAndLoadsNothing) {
  ads_->ShowBanner();
  ads_->PrepareInterstitial();
  engine().FinishStart(false);
  EXPECT_THAT(CallsOf("ShowBannerAd"), IsEmpty());
  EXPECT_THAT(CallsOf("PrecacheInterstitialAd"), IsEmpty());
  EXPECT_FALSE(ads_->CanShowInterstitial());
}

TEST_F(AdManagerTest, InterstitialWaitsItsDelayInUnscaledTimeAndUsesTheGameSurface) {
  InterstitialReady();
  Host().SetFrameDelta(0.05);
  // At scale zero a delay measured in game time would not end. The two checks place the show after
  // 0.2 s and by 0.4 s of frame time, that is, within frames five to eight.
  stavo::Time::SetTimeScale(0.0F);
  ads_->ShowInterstitial();
  StepSeconds(0.2);
  EXPECT_THAT(CallsOf("ShowInterstitialAd"), IsEmpty());
  StepSeconds(0.2);
  EXPECT_THAT(CallsOf("ShowInterstitialAd"), ElementsAre("ShowInterstitialAd(INTERSTITIAL,TemporarySlotName)"));
  stavo::Time::SetTimeScale(1.0F);
}

TEST_F(AdManagerTest, InterstitialWithoutAnAdReadyIsLoadedInstead) {
  engine().FinishStart(true);
  engine().ClearCalls();
  ads_->ShowInterstitial();
  StepSeconds(1.0);
  EXPECT_THAT(CallsOf("ShowInterstitialAd"), IsEmpty());
  EXPECT_THAT(CallsOf("PrecacheInterstitialAd"), ElementsAre("PrecacheInterstitialAd(INTERSTITIAL)"));
}

TEST_F(AdManagerTest, InterstitialCallbackRunsOnDismissalAndOnDisplayFailureButNeverWithoutAnAd) {
  InterstitialReady();
  int finished = 0;
  // The overload with a callback shows the ad at once: no frame is stepped before the check.
  ads_->ShowInterstitial([&] { ++finished; });
  EXPECT_THAT(CallsOf("ShowInterstitialAd"), ElementsAre("ShowInterstitialAd(INTERSTITIAL,TemporarySlotName)"));
  EXPECT_EQ(finished, 0);
  engine().OnInterstitialAdDismissed().Raise(&engine(), Ads::AdEventArgs::InterstitialAdEventArgs("TemporarySlotName"));
  EXPECT_EQ(finished, 1);

  // The fake still lists an interstitial as available, so a second show goes out. A count of 2
  // afterwards, not 3, proves that the first callback was let go after its own ad.
  ads_->ShowInterstitial([&] { ++finished; });
  engine().OnInterstitialAdFailedToDisplay().Raise(
      &engine(), Ads::AdEventArgs::InterstitialAdFailedToDisplayEventArgs("TemporarySlotName"));
  EXPECT_EQ(finished, 2);

  engine().available[Ads::AdType::InterstitialAd] = false;
  engine().ClearCalls();
  ads_->ShowInterstitial([&] { ++finished; });
  EXPECT_EQ(finished, 2);
  EXPECT_THAT(CallsOf("PrecacheInterstitialAd"), ElementsAre("PrecacheInterstitialAd(INTERSTITIAL)"));
}

TEST_F(AdManagerTest, PersistAdStatusLoadsOnlyWhatIsNotReady) {
  PlovixServiceProvider::Bind<IRewardedVideoManager>(std::make_shared<RewardedVideoManager>(7200, 2));
  engine().FinishStart(true);
  engine().available[Ads::AdType::InterstitialAd] = true;
  engine().available[Ads::AdType::RewardedAd] = true;
  engine().ClearCalls();
  AdExtensions::PersistAdStatus(*ServiceProvider::GetAdvertising());
  EXPECT_THAT(CallsOf("PrecacheInterstitialAd"), IsEmpty());
  EXPECT_THAT(CallsOf("PrecacheRewardedAd"), IsEmpty());

  // An empty map makes both types unavailable. The record is still empty at this point, so each
  // list below holds exactly the one new call.
  engine().available.clear();
  AdExtensions::PersistAdStatus(*ServiceProvider::GetAdvertising());
  EXPECT_THAT(CallsOf("PrecacheInterstitialAd"), ElementsAre("PrecacheInterstitialAd(INTERSTITIAL)"));
  EXPECT_THAT(CallsOf("PrecacheRewardedAd"), ElementsAre("PrecacheRewardedAd(REWARDED)"));
}

class WithoutAdvertisingTest : public Testing::ShellServicesTest {
 protected:
  WithoutAdvertisingTest() { Boot(stavo::SystemLanguage::English); }
};

TEST_F(WithoutAdvertisingTest, AGameWhoseAdServiceDidNotStartGoesOnWithoutAds) {
  AdManager ads;
  ads.ShowBanner();
  ads.PrepareInterstitial();
  EXPECT_FALSE(ads.CanShowInterstitial());
  bool finished = false;
  ads.ShowInterstitial([&] { finished = true; });
  EXPECT_FALSE(finished);
  RewardedVideoManager videos(7200, 2);
  // This manager is bound to no provider, so the test makes its lifecycle calls itself and ends
  // with Destroy.
  videos.Awake();
  videos.Start();
  EXPECT_FALSE(videos.isVideoAvailable());
  videos.ShowVideo([&] { finished = true; }, RewardedSurfaces::CoinMultiplier);
  videos.PrepareRewardedVideo();
  EXPECT_FALSE(finished);
  videos.Destroy();
}

}  // namespace
}  // namespace Plovix::Shell
