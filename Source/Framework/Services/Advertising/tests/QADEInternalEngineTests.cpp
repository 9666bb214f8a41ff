// The adapter over the real facade, the native ad SDK stand-in and a local fake of the engine server:
// the game's banner, interstitial and rewarded calls reach the SDK and its answers come back as the
// adapter's events, frame by frame, on a headless engine.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"
#include "Source/Framework/Services/Advertising/tests/QADEInternalTestSupport.h"
#include "Sdk/Ads/Testing/AdEngineRun.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

namespace Engine = ::Qalvi::QADE;
using Texts = std::vector<std::string>;

// Runs the adapter on the real manager and consent manager instead of the doubles. The server and
// SDK members are constructed before the constructor body runs, so both are already in place when
// the adapter starts.
class QADEInternalEngineTest : public QADEInternalTest {
 protected:
  QADEInternalEngineTest() {
    // Comes before the adapter is built, so native state from an earlier test in the same process
    // is not picked up by this one.
    Engine::NativeInterface::Reset();
    adapter = std::make_unique<QADE::QADEInternal>(
        service, [] { return stavo::Ref<Engine::IQADEManager>(Engine::QADEManager::Create()); },
        [] { return Engine::ConsentManager::Instance().get(); });
    adapter->Initialize();
    // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor. If the start times out, the test is marked failed but its body still runs.
    EXPECT_TRUE(StepInRealTime([this] { return adapter->IsInitialized(); }));
  }
  ~QADEInternalEngineTest() override {
    // The adapter is a base class member and would otherwise outlive the server and the SDK below,
    // since derived members are destroyed first. Resetting it here lets it shut down while both
    // still exist.
    adapter.reset();
    Engine::testing::ForgetAdEngineRun();
  }

  bool StepInRealTime(const std::function<bool()>& done) { return stavo::testing::StepInRealTime(Host(), done); }

  Engine::testing::FakeEngineServer server_;
  stavo::testing::InstalledNativeAdSdk sdk_;
  Texts events_;
};

TEST_F(QADEInternalEngineTest, TheGamesPlacementsReachTheSdkAndItsAnswersComeBackAsTheAdaptersEvents) {
  adapter->SubscribeBannerAdEvents();
  adapter->SubscribeInterstitialAdEvents();
  adapter->SubscribeRewardedAdEvents();
  // The handlers write to one list, so the final comparison checks the order across ad types as
  // well as the content.
  adapter->OnBannerAdDisplayed().Subscribe(
      [this](AdEventArgs::AdEventSender, const AdEventArgs::BannerAdEventArgs&) { events_.push_back("banner displayed"); });
  adapter->OnInterstitialAdDismissed().Subscribe(
      [this](AdEventArgs::AdEventSender, const AdEventArgs::InterstitialAdEventArgs& args) {
        events_.push_back("interstitial dismissed " + args.SurfaceName.value_or(""));
      });
  adapter->OnRewardedAdDismissed().Subscribe([this](AdEventArgs::AdEventSender, const AdEventArgs::RewardedAdEventArgs& args) {
    events_.push_back(std::string("rewarded dismissed ") + (args.DidReceiveCredit ? "with credit" : "without credit"));
  });
  adapter->OnCreditValidationSuccess().Subscribe(
      [this](AdEventArgs::AdEventSender, const AdEventArgs::RewardedAdCreditSuccessEventArgs& args) {
        events_.push_back("credited " + args.RewardType.value_or("") + " " + args.RewardValue.value_or(""));
      });

  adapter->ShowBannerAd("ban");
  Host().RunFrames(3);
  adapter->PrecacheInterstitialAd("i12");
  adapter->PrecacheRewardedAd("rv");
  // Loading takes real time, so a fixed number of frames would not do. The ASSERT ends the test
  // here if either ad never loads, as the shows below depend on both.
  ASSERT_TRUE(StepInRealTime([this] { return adapter->IsInterstitialAdAvailable("i12") && adapter->IsRewardedAdAvailable("rv"); }));
  adapter->ShowInterstitialAd("i12", "between-games");
  Host().RunFrames(3);
  adapter->ShowRewardedAd("rv", "shop");
  Host().RunFrames(4);

  // The credit confirmation is expected as a separate event after the dismissal, even though the
  // dismissal already reports that credit was received.
  EXPECT_EQ(events_, (Texts{"banner displayed", "interstitial dismissed between-games", "rewarded dismissed with credit",
                            "credited coins 1"}));
  EXPECT_EQ(sdk_->CallsOf("notifyCreditProcessed").size(), 1U);
  adapter->DestroyBannerAd("ban");
  adapter->DestroyInterstitialAd("i12");
  adapter->DestroyRewardedAd("rv");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
