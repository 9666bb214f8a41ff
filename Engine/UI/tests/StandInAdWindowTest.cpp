// The native ad SDK stand-in's placeholders in the application's window, on SDL's offscreen display:
// a banner's grey rectangle, a rewarded ad's panel over it, the close button the mouse clicks once the
// close delay has passed, and the credit that follows; and the platform helper stand-in's creative in
// its container, whose close button the mouse clicks once the creative allows closing.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Desktop/DesktopHost.h"
#include "Engine/Desktop/Testing/MouseEvents.h"
#include "Engine/Desktop/Testing/OffscreenDisplay.h"
#include "Engine/Desktop/Testing/WindowWaits.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerClicks.h"
#include "Engine/UI/StandInBannerScreen.h"
#include "Engine/UI/StandInFullScreenAdScreen.h"
#include "Engine/UI/tests/UiTest.h"

namespace stavo {
namespace {

using Texts = std::vector<std::string>;

constexpr Rgba8 kWindowBackground{0, 0, 64, 255};
constexpr Rgba8 kBannerGrey{128, 128, 128, 255};
constexpr Rgba8 kPanel{28, 30, 38, 255};
constexpr Rgba8 kCloseButton{236, 236, 240, 255};

// Within the rounding of the renderer's blending.
::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected) {
  // The smaller value is taken from the larger, so the difference is never negative. Alpha is not
  // compared.
  const auto close = [](std::uint8_t a, std::uint8_t b) { return (a > b ? a - b : b - a) <= 2; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "rgb " << int{actual.r} << "," << int{actual.g} << "," << int{actual.b};
}

class StandInAdWindowTest : public ::testing::Test {
 protected:
  StandInAdWindowTest() {
    // A delay of one second leaves time to see the panel without its button, yet keeps the test
    // short.
    sdk_->GetSettings().closeDelaySeconds = 1;
    sdk_->SetBannerScreen(banners_);
    sdk_->SetFullScreenAdScreen(std::make_shared<StandInFullScreenAdScreen>());
    Engine& engine = host_.GetEngine();
    SceneObject& camera = *engine.CreateObject("Main Camera");
    camera.GetTransform().SetLocalPosition({0, 0, -10});
    // The same colour as kWindowBackground, which the tests look for wherever no ad is drawn.
    camera.AddComponent<Camera>()->SetBackgroundColor(Color::FromRgb8(0, 0, 64));
    SceneObject& events = *engine.CreateObject("EventSystem");
    events.AddComponent<EventSystem>();
    events.AddComponent<PointerClicks>();
    engine.CreateObject("QalviMobileAdsObject")
        ->AddComponent<testing::SdkMessages>(journal_, Texts{"OnRewardedAdLoaded", "OnRewardedAdDisplayed",
                                                             "OnRewardedAdDismissed", "OnCreditAvailable"});
  }

  AndroidJavaObject Activity() const {
    return AndroidJavaClass(kJavaPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
  }
  // Window pixels from the top left.
  Rgba8 PixelAt(int x, int y) const { return host_.LastFrame().at(x, y); }
  // Real-time frames until the condition holds.
  bool RunUntil(const std::function<bool()>& done) { return testing::RunUntil(host_, done); }
  // False before the window's first frame.
  bool Shows(int x, int y, Rgba8 colour) const {
    // The bounds are checked first, so no pixel is read outside the frame.
    return host_.LastFrame().Contains(x, y) && Near(PixelAt(x, y), colour);
  }
  // Press and release are each waited for until the host has read them, so they arrive as two
  // separate inputs. The assertions inside need a function that returns nothing.
  void Click(int x, int y) {
    testing::PushMouseButton(true, x, y);
    ASSERT_TRUE(testing::RunUntilInputRead(host_));
    testing::PushMouseButton(false, x, y);
    ASSERT_TRUE(testing::RunUntilInputRead(host_));
  }

  // Members are built in this order and destroyed in reverse: the display is there before the host
  // opens its window, the folder before the host's configuration asks for its path, and the SDK
  // before the host starts.
  testing::OffscreenDisplay display_;
  testing::TemporaryFolder folder_;
  testing::InstalledNativeAdSdk sdk_;
  std::shared_ptr<StandInBannerScreen> banners_ = std::make_shared<StandInBannerScreen>();
  DesktopHost host_{testing::TestConfig(folder_.Path()), DesktopOptions{.drawFrame = RenderScreen}};
  AndroidJavaClass helper_{"com.qalvi.sdk.mobileads.stavo.StavoHelper"};
  Texts journal_;
};

TEST_F(StandInAdWindowTest, ARewardedPanelCoversTheBannerUntilTheMouseClosesItAfterItsDelayAndThenCredits) {
  // The 540 × 960 window: a 320 × 50 banner at the bottom centre.
  banners_->Show(1, PixelRect{110, 910, 430, 960});
  // The point lies 5 pixels inside the banner's top-left corner; the next one checked is 10 pixels
  // above its upper edge.
  ASSERT_TRUE(RunUntil([&] { return Shows(115, 915, kBannerGrey); }));
  EXPECT_TRUE(Near(PixelAt(115, 900), kWindowBackground));

  const auto ad = helper_.CallStatic<AndroidJavaObject>("createRewardedAd", Activity(), "rv");
  helper_.CallStatic("precacheRewardedAd", ad);
  // Showing waits for the loaded message, and the exact match also proves that nothing else was
  // reported before it.
  ASSERT_TRUE(RunUntil([&] { return journal_ == Texts{"OnRewardedAdLoaded"}; }));
  helper_.CallStatic("showRewardedAd", ad, Activity(), "shop");
  ASSERT_TRUE(RunUntil([&] { return Shows(115, 915, kPanel); })) << "the panel lies over the banner";
  EXPECT_TRUE(Near(PixelAt(270, 700), kPanel));
  // This point lies on the close button once that is shown, so the panel's colour here means the
  // button is still missing.
  EXPECT_TRUE(Near(PixelAt(372, 25), kPanel)) << "no close button yet";

  // Frames follow the clock in the window.
  ASSERT_TRUE(RunUntil([&] { return Shows(372, 25, kCloseButton); }));
  // Clearing drops the loaded and displayed messages, so the count of two below can only be
  // reached by what follows the click.
  journal_.clear();
  Click(440, 48);
  // Both messages and the uncovered background are awaited together, as they need not arrive in
  // the same frame.
  ASSERT_TRUE(RunUntil([&] { return journal_.size() >= 2 && Shows(270, 700, kWindowBackground); }));
  EXPECT_EQ(journal_, (Texts{"OnRewardedAdDismissed", "OnCreditAvailable"}));
  // The banner was never shown again, so it must have stayed in place beneath the panel.
  EXPECT_TRUE(Near(PixelAt(115, 915), kBannerGrey));
}

TEST_F(StandInAdWindowTest, AShownCreativeCoversTheWindowAndTheMouseAsksToCloseItOnceClosingIsAllowed) {
  auto& platform = sdk_.Helper();
  platform.SetCreativeScreen(std::make_shared<StandInFullScreenAdScreen>());
  // The helper's messages go to an object with this name, so it is made before the creative is
  // shown.
  host_.GetEngine()
      .CreateObject(std::string(NativePlatformHelperStandIn::kReceiverObjectName))
      ->AddComponent<testing::SdkMessages>(journal_, Texts{"OnUserRequestedClose", "OnAdContainerDestroyed"});
  AndroidJavaClass helper(NativePlatformHelperStandIn::kClassName);
  const auto creative = helper.CallStatic<AndroidJavaObject>("createImageCreativeAdapter", Activity(),
                                                             std::string("{}"), std::string("Interstitial"));
  const auto container = helper.CallStatic<AndroidJavaObject>("createInterstitialAdContainer", Activity());
  helper.CallStatic("showAdCreativeAdapter", creative, container);
  ASSERT_TRUE(RunUntil([&] { return Shows(270, 700, kPanel); }));
  EXPECT_TRUE(Near(PixelAt(372, 25), kPanel)) << "no close button yet";
  journal_.clear();
  Click(440, 48);
  // The click was read by the host before this check, and with closing not yet allowed it must
  // send no request.
  EXPECT_TRUE(journal_.empty());

  // Here the button waits for this call, not for a delay.
  helper.CallStatic("isCloseAllowedUpdateCreativeAdapter", creative, true);
  ASSERT_TRUE(RunUntil([&] { return Shows(372, 25, kCloseButton); }));
  Click(440, 48);
  ASSERT_TRUE(RunUntil([&] { return !journal_.empty(); }));
  // The click sends a request and nothing more; the container is still there until it is closed
  // below.
  EXPECT_EQ(journal_, (Texts{"OnUserRequestedClose"}));
  EXPECT_TRUE(Near(PixelAt(270, 700), kPanel)) << "the helper takes it away, not the click";

  // The journal is not cleared here, so the request and the destroyed message must both be in it,
  // in that order.
  helper.CallStatic("closeAdContainer", container);
  ASSERT_TRUE(RunUntil([&] { return journal_.size() >= 2 && Shows(270, 700, kWindowBackground); }));
  EXPECT_EQ(journal_, (Texts{"OnUserRequestedClose", "OnAdContainerDestroyed"}));
}

}  // namespace
}  // namespace stavo
