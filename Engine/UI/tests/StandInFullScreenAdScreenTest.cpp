// The desktop plays no full-screen ad of the native ad SDK, only a panel of its kind over everything,
// which the player closes once its close delay has passed; the SDK answers the close. A creative the
// engine-side platform helper shows in a container gets the same panel, closable while the creative
// allows it, until its container closes.

#include "Engine/UI/StandInFullScreenAdScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/tests/UiTest.h"

namespace stavo {
namespace {

using Texts = std::vector<std::string>;

// Shows ads through the SDK's Java helper, taps the panel that stands in for them, and checks both
// the labels in the scene and the messages sent back to the game. Messages land in journal_, which
// During() empties before a step and returns after it, so each check sees the messages of its own
// step alone. Time passes only with the frames the test runs, so countdowns are exact. A game
// button beneath the panel counts the taps that get through.
class StandInFullScreenAdScreenTest : public testing::UiTest {
 protected:
  StandInFullScreenAdScreenTest() {
    sdk_->GetSettings().closeDelaySeconds = 2;
    sdk_->SetFullScreenAdScreen(std::make_shared<StandInFullScreenAdScreen>());
    // Eight frames of 0.25 make up the two-second close delay; a quarter has an exact binary
    // value, so adding frames brings in no rounding error.
    Host().SetFrameDelta(0.25);
    // The object is found by its name: the SDK's messages reach journal_ through the component
    // added here.
    NewObject("QalviMobileAdsObject")
        .AddComponent<testing::SdkMessages>(journal_, Texts{"OnInterstitialAdDisplayed", "OnInterstitialAdDismissed",
                                                   "OnPrestitialAdDisplayed", "OnPrestitialAdDismissed",
                                                   "OnRewardedAdDisplayed", "OnRewardedAdDismissed",
                                                   "OnCreditAvailable"});
    // The game's own button under the ad.
    auto game = NewRect("GameButton", {{0, 0}, {1, 1}});
    game->GetSceneObject().AddComponent<Image>();
    // Anchors from (0, 0) to (1, 1) stretch this button over its whole parent, so a tap that
    // passed the panel would be counted.
    game->GetSceneObject().AddComponent<Button>()->AddClickListener([this] { ++gameClicks_; });
  }

  AndroidJavaObject Activity() const {
    return AndroidJavaClass(kJavaPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
  }
  Texts Labels() {
    Texts texts;
    for (const auto& label : GetEngine().FindObjectsOfType<TextLabel>()) texts.push_back(label->text());
    return texts;
  }
  // Compares whole label texts, so "Closes in 2" does not count as "Close".
  bool Shows(const std::string& text) {
    const Texts texts = Labels();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // The messages of the frames `step` runs.
  Texts During(const std::function<void()>& step) {
    journal_.clear();
    step();
    return journal_;
  }
  // Where the close button is, from the lower left.
  Vector2 CloseButton() {
    const ScreenFacts screen = GetEngine().GetScreen();
    // Measured upwards from the bottom: on a 1000 x 2000 screen this is (800, 1900), near the
    // upper right corner.
    return {0.8f * static_cast<float>(screen.width), 0.95f * static_cast<float>(screen.height)};
  }

  testing::InstalledNativeAdSdk sdk_;
  AndroidJavaClass helper_{"com.qalvi.sdk.mobileads.stavo.StavoHelper"};
  Texts journal_;
  int gameClicks_ = 0;
};

TEST_F(StandInFullScreenAdScreenTest, APanelOfTheAdsKindCountsDownAndClosesOnlyByItsButtonAfterTheDelay) {
  // What differs between the kinds of ad: how one is made and shown, the messages expected on
  // showing and closing, and the words on the panel once it can be closed.
  struct Case {
    std::string kind;
    std::string title;
    std::function<AndroidJavaObject()> create;
    std::function<void(const AndroidJavaObject&)> show;
    Texts displayed;
    Texts closed;
    std::string closingWords;
  };
  // Creates and precaches an ad, then runs a frame before handing it back, so that show is not
  // called in the frame of the request. The cases hold this function by reference, so it has to be
  // declared before them and outlive them.
  const std::function<AndroidJavaObject(const char*, const char*)> load = [this](const char* create,
                                                                                 const char* precache) {
    auto ad = helper_.CallStatic<AndroidJavaObject>(create, Activity(), "slot");
    helper_.CallStatic(precache, ad);
    Host().Step();
    return ad;
  };
  const Case cases[] = {
      {"interstitial", "Interstitial ad", [&] { return load("createInterstitialAd", "precacheInterstitialAd"); },
       [this](const AndroidJavaObject& ad) { helper_.CallStatic("showInterstitialAd", ad, "game over"); },
       {"OnInterstitialAdDisplayed"}, {"OnInterstitialAdDismissed"}, ""},
      {"prestitial", "Prestitial ad", [&] { return load("createPrestitialAd", "precachePrestitialAd"); },
       [this](const AndroidJavaObject& ad) { helper_.CallStatic("showIfAvailable", ad); },
       {"OnPrestitialAdDisplayed"}, {"OnPrestitialAdDismissed"}, ""},
      {"rewarded", "Rewarded ad", [&] { return load("createRewardedAd", "precacheRewardedAd"); },
       [this](const AndroidJavaObject& ad) { helper_.CallStatic("showRewardedAd", ad, Activity(), "shop"); },
       {"OnRewardedAdDisplayed"}, {"OnRewardedAdDismissed", "OnCreditAvailable"}, "Reward earned"},
  };
  for (const Case& c : cases) {
    const AndroidJavaObject ad = c.create();
    // Call and frame are measured together, so a message counts whether it is sent at once or in
    // the next frame. The lists are compared in order: for a rewarded ad the dismissal has to come
    // before the credit.
    EXPECT_EQ(During([&] {
                c.show(ad);
                Host().Step();
              }),
              c.displayed)
        << c.kind;
    EXPECT_TRUE(Shows(c.title)) << c.kind;
    EXPECT_TRUE(Shows("Closes in 2")) << c.kind;
    EXPECT_FALSE(Shows("Close")) << c.kind;

    // A second later: no close button yet, and the game below takes no tap.
    EXPECT_TRUE(During([&] { Tap(CloseButton()); }).empty()) << c.kind;
    // A point away from the close button, over the game's button.
    EXPECT_TRUE(During([&] { Tap({100, 100}); }).empty()) << c.kind;
    // The counter is not reset between kinds, so from the second kind on this also covers the tap
    // that closed the ad before.
    EXPECT_EQ(gameClicks_, 0) << c.kind;
    EXPECT_TRUE(Shows("Closes in 1")) << c.kind;

    // Another 0.75 seconds, which take the panel past the rest of its delay.
    for (int frame = 0; frame < 3; ++frame) Host().Step();
    EXPECT_FALSE(Shows("Closes in 1")) << c.kind;
    EXPECT_TRUE(Shows("Close")) << c.kind;
    EXPECT_TRUE(Shows(c.closingWords)) << c.kind;

    EXPECT_EQ(During([&] {
                Tap(CloseButton());
                Host().Step();
              }),
              c.closed)
        << c.kind;
    EXPECT_FALSE(Shows(c.title)) << c.kind;
    EXPECT_TRUE(During([&] { Host().Step(); }).empty()) << "closed once: " << c.kind;
  }
}

TEST_F(StandInFullScreenAdScreenTest, AHelpersCreativeIsClosableWhileAllowedAndStaysUntilItsContainerCloses) {
  auto& platform = sdk_.Helper();
  // The platform helper has a creative screen of its own, apart from the one the fixture gave the
  // SDK for its full-screen ads.
  platform.SetCreativeScreen(std::make_shared<StandInFullScreenAdScreen>());
  NewObject(std::string(NativePlatformHelperStandIn::kReceiverObjectName))
      .AddComponent<testing::SdkMessages>(journal_, Texts{"OnUserRequestedClose", "OnAdContainerDestroyed"});
  AndroidJavaClass helper(NativePlatformHelperStandIn::kClassName);
  const auto creative = helper.CallStatic<AndroidJavaObject>("createMraidCreativeAdapter", Activity(),
                                                             std::string("{}"), std::string("Rewarded"));
  const auto container = helper.CallStatic<AndroidJavaObject>("createInterstitialAdContainer", Activity());
  // Creative and container are made separately and joined only here; later the creative is the
  // handle for allowing the close, the container the one for closing.
  helper.CallStatic("showAdCreativeAdapter", creative, container);
  Host().Step();
  EXPECT_TRUE(Shows("Rich rewarded ad"));
  EXPECT_TRUE(Shows("Closing is not allowed yet"));
  EXPECT_TRUE(During([&] { Tap(CloseButton()); }).empty());
  EXPECT_EQ(gameClicks_, 0);

  // No delay counts down here: the button appears because the creative's permission changes.
  helper.CallStatic("isCloseAllowedUpdateCreativeAdapter", creative, true);
  Host().Step();
  EXPECT_TRUE(Shows("Close"));
  // The tap only asks for the close. One message arrives, and the panel has to stay until the
  // container is closed below.
  EXPECT_EQ(During([&] {
              Tap(CloseButton());
              Host().Step();
            }),
            (Texts{"OnUserRequestedClose"}));
  EXPECT_TRUE(Shows("Rich rewarded ad"));

  EXPECT_EQ(During([&] {
              helper.CallStatic("closeAdContainer", container);
              Host().Step();
            }),
            (Texts{"OnAdContainerDestroyed"}));
  EXPECT_FALSE(Shows("Rich rewarded ad"));
}

TEST_F(StandInFullScreenAdScreenTest, ABannerIsAGreyRectangleLabelledAdAtHalfItsHeight) {
  StandInBannerScreen banners;
  // Called directly, without the SDK. The number 7 is the key under which Hide() finds the banner
  // again. The rectangle is 1850 - 1800 = 50 pixels high, hence the font size of 25 below.
  banners.Show(7, PixelRect{100, 1800, 420, 1850});
  Host().Step();
  EXPECT_TRUE(Shows("Ad"));
  EXPECT_FLOAT_EQ(GetEngine().FindObjectOfType<TextLabel>()->fontSize(), 25);
  banners.Hide(7);
  Host().Step();
  EXPECT_FALSE(Shows("Ad"));
}

}  // namespace
}  // namespace stavo
