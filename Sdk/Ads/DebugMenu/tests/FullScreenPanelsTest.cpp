// The interstitial and prestitial panels drive one slot each of the started facade over the native ad
// SDK stand-in, worked through their buttons: the interstitial panel as the rewarded one with its own
// messages, the placeholder app load id before each create and the HUD picture; the prestitial panel
// with toasts only and buttons that only its own actions change.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/AdSdk/NativeAdSdkCall.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/Sprite.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/QADEUIInterstitialManager.h"
#include "Sdk/Ads/DebugMenu/QADEUIPrestitialManager.h"
#include "Sdk/Ads/DebugMenu/tests/PanelTestScene.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using Buttons = std::vector<std::string>;

class FullScreenPanelsTest : public PanelTestScene {
 protected:
  // The buttons are bound before the scene is activated and the slot is named last. When this
  // returns the slot's ad exists: the first test finds the create call without having clicked
  // Create.
  Ref<QADEUIInterstitialManager> OpenInterstitial(const std::string& slot, bool isShared = false,
                                                  const std::string& name = "Interstitial") {
    const SingleSlotScene scene = MakeSingleSlotScene(name);
    auto panel = scene.root->AddComponent<QADEUIInterstitialManager>(scene.controls, scene.hud, isShared);
    BindActions(scene.controls, *panel);
    scene.root->SetActive(true);
    panel->SetSlotName(slot);
    return panel;
  }

  // Same order of steps as for the interstitial panel, but this panel takes neither a HUD nor a
  // shared flag.
  Ref<QADEUIPrestitialManager> OpenPrestitial(const std::string& slot) {
    const SingleSlotScene scene = MakeSingleSlotScene("Prestitial");
    auto panel = scene.root->AddComponent<QADEUIPrestitialManager>(scene.controls);
    BindActions(scene.controls, *panel);
    scene.root->SetActive(true);
    panel->SetSlotName(slot);
    return panel;
  }

  // The stand-in's calls of these methods, each as "method lastArgument".
  std::vector<std::string> CallsOf(std::initializer_list<std::string_view> methods) const {
    // Walking the calls in the outer loop keeps the order in which they were recorded, so one
    // comparison also checks the order between different methods. A listed method must have been
    // called with at least one argument, since args.back() is taken unchecked.
    std::vector<std::string> calls;
    for (const auto& call : sdk_->Calls()) {
      for (const std::string_view method : methods) {
        if (call.method == method) calls.push_back(call.method + " " + stavo::NativeAdSdkArgText(call.args.back()));
      }
    }
    return calls;
  }
};

TEST_F(FullScreenPanelsTest, TheInterstitialPanelDrivesItsSlotFromCreateToDisposeWithItsHudPicture) {
  stavo::testing::LocalHttpServer images;
  // The width of 3 is what later identifies this picture in the HUD.
  const std::vector<std::uint8_t> png = stavo::EncodePng(stavo::PixelSurface(3, 5, {0, 0, 255, 255}));
  images.Answer("/hud.png", {200, {{"Content-Type", "image/png"}}, std::string(png.begin(), png.end()), {}});
  // The answer has a url and a title but no subtext, which is why HudSubtext is expected to be
  // absent further down.
  sdk_->Answer("getBrandedHudIcon", std::string(R"({"url":")" + images.Url("/hud.png") + R"(","title":"Title"})"));
  // This test reads the panel's messages as toasts, so the automation dialog is off before the
  // panel opens.
  Commons::ShowAutomationDialog = false;

  auto panel = OpenInterstitial("i12");
  // The order matters here: the app load id has to reach the SDK before the ad is created.
  EXPECT_EQ(CallsOf({"setQadeAppLoadId", "createInterstitialAd"}),
            (std::vector<std::string>{"setQadeAppLoadId 123456789L", R"(createInterstitialAd "i12")"}));
  EXPECT_EQ(Pressable("Interstitial"), (Buttons{"Precache", "Show", "Dispose"}));

  probe.Click("Interstitial/Precache");
  // Precache goes away with the click itself, before the load has been waited for.
  EXPECT_EQ(Pressable("Interstitial"), (Buttons{"Show", "Dispose"}));
  // Only the start of the toast is matched, because the ad's details follow it.
  ASSERT_TRUE(StepUntil([this] { return !ToastStartingWith("Ad Loaded.  loadedAdDetails {").empty(); }));
  const auto hud = probe.Get("Interstitial/Hud").GetComponent<stavo::Image>();
  // The picture comes over HTTP and gets its own wait; the load toast does not show that it has
  // arrived.
  ASSERT_TRUE(StepUntil([&hud] { return hud->sprite() != nullptr; }));
  EXPECT_EQ(hud->sprite()->texture->width(), 3);
  EXPECT_EQ(probe.TextOf("Interstitial/HudTitle"), "Title");
  EXPECT_FALSE(probe.Exists("Interstitial/HudSubtext"));

  sdk_->ClearCalls();
  probe.Click("Interstitial/Show");
  // The surface is the slot name with a suffix: "i12" gives "i12_SHOW_BUTTON".
  EXPECT_EQ(CallsOf({"showInterstitialAd"}), std::vector<std::string>{R"(showInterstitialAd "i12_SHOW_BUTTON")"});
  // A shown ad is used up, so Dispose is all that is left until a new one is created.
  EXPECT_EQ(Pressable("Interstitial"), Buttons{"Dispose"});
  EXPECT_TRUE(Toasted("Ad displayed at surface i12_SHOW_BUTTON"));
  EXPECT_TRUE(Toasted("Ad dismissed at surface i12_SHOW_BUTTON"));

  probe.Click("Interstitial/Dispose");
  EXPECT_FALSE(facade_->IsInterstitialAdExists("i12"));
  EXPECT_EQ(Pressable("Interstitial"), Buttons{"Create"});
  // The reference taken before Dispose still works, so the HUD image is switched off rather than
  // destroyed.
  EXPECT_FALSE(hud->IsEnabled());
}

TEST_F(FullScreenPanelsTest, InterstitialFailuresAndSkipsOfAnySlotLeaveDisposeOnlyAndShowOnlyTheirOwn) {
  Commons::ShowAutomationDialog = false;
  auto panel = OpenInterstitial("i12");
  // The second slot needs a real ad, since the event below is raised with that ad as its sender.
  facade_->CreateInterstitialAd("other");
  const auto other = facade_->GetInterstitialAd("other");
  facade_->OnInterstitialAdSkipped.Raise(other.get());
  // A skip in a foreign slot gives no message, yet it still reduces this panel's buttons to
  // Dispose.
  EXPECT_TRUE(Toasts().empty());
  EXPECT_EQ(Pressable("Interstitial"), Buttons{"Dispose"});

  // Disposing and creating again gives the second skip a new ad instead of the state the first one
  // left.
  probe.Click("Interstitial/Dispose");
  probe.Click("Interstitial/Create");
  facade_->OnInterstitialAdSkipped.Raise(facade_->GetInterstitialAd("i12").get());
  // The whole list is compared, so this also shows that the foreign skip added no toast later.
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Ad skipped."});
  EXPECT_EQ(Pressable("Interstitial"), Buttons{"Dispose"});
}

TEST_F(FullScreenPanelsTest, ASharedInterstitialPanelKeepsItsButtonsAndDropsItsAdWhenAnyInterstitialIsDismissed) {
  auto panel = OpenInterstitial("dap_i12", /*isShared=*/true, "Shared");
  // Drops the calls made while opening, so the single app load id below comes from
  // PrecacheForShared.
  sdk_->ClearCalls();
  panel->PrecacheForShared();
  EXPECT_EQ(CallsOf({"setQadeAppLoadId"}), std::vector<std::string>{"setQadeAppLoadId 123456789L"});
  EXPECT_EQ(Pressable("Shared"), (Buttons{"Create", "Precache", "Show", "Dispose"}));

  facade_->CreateInterstitialAd("other");
  facade_->PrecacheInterstitialAd("other");
  // The other ad must be loaded before it is shown, as the test needs its dismissal.
  ASSERT_TRUE(StepUntil([this] { return facade_->IsInterstitialAdAvailable("other"); }));
  facade_->ShowInterstitialAd("other", std::string("s"));
  // The shared panel's ad disappears although the dismissed ad belongs to another slot.
  EXPECT_TRUE(StepUntil([this] { return !facade_->IsInterstitialAdExists("dap_i12"); }));
  EXPECT_EQ(Pressable("Shared"), (Buttons{"Create", "Precache", "Show", "Dispose"}));
}

TEST_F(FullScreenPanelsTest, ThePrestitialPanelToastsItsSlotsEventsAndOnlyItsActionsMoveItsButtons) {
  Commons::ShowAutomationDialog = true;  // the prestitial panel toasts all the same
  auto panel = OpenPrestitial("pre");
  EXPECT_EQ(Pressable("Prestitial"), (Buttons{"Precache", "Show", "Dispose"}));
  probe.Click("Prestitial/Precache");
  EXPECT_EQ(Pressable("Prestitial"), (Buttons{"Show", "Dispose"}));
  EXPECT_TRUE(Toasted("Ad loaded."));

  probe.Click("Prestitial/Show");
  EXPECT_EQ(Pressable("Prestitial"), Buttons{"Dispose"});
  EXPECT_TRUE(Toasted("Ad displayed."));
  EXPECT_TRUE(Toasted("Ad dismissed."));
  EXPECT_TRUE(TakeDialogs().empty());

  // The failure is raised by hand for the panel's own slot: it is toasted, but the buttons stay as
  // Show left them.
  facade_->OnPrestitialAdFailedToLoad.Raise(facade_->GetPrestitialAd("pre").get());
  EXPECT_TRUE(Toasted("Ad failed to load."));
  EXPECT_EQ(Pressable("Prestitial"), Buttons{"Dispose"});

  // Without this the toasts of the panel's own slot would still be listed and the check for none
  // would fail.
  ClearMessages();
  facade_->CreatePrestitialAd("other");
  facade_->OnPrestitialAdClicked.Raise(facade_->GetPrestitialAd("other").get());
  EXPECT_TRUE(Toasts().empty());

  probe.Click("Prestitial/Dispose");
  EXPECT_FALSE(facade_->IsPrestitialAdExists("pre"));
  EXPECT_EQ(Pressable("Prestitial"), Buttons{"Create"});
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
