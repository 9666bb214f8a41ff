// The rewarded panel drives one slot of the started facade over the native ad SDK stand-in, worked
// through its buttons: its buttons follow the slot's state, its messages name the slot's events, the
// reward label shows only the credits for its own surface, and the branded HUD picture comes from a
// loopback image server, or a failed download is reported.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Base/Format.h"
#include "Engine/AdSdk/NativeAdSdkCall.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/Sprite.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/QADEUIRewardedManager.h"
#include "Sdk/Ads/DebugMenu/tests/PanelTestScene.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using stavo::SceneObject;

// Press and the default of Pressable address a panel named "Rewarded". A panel opened under
// another name is driven through its methods and read by passing that name.
class RewardedPanelTest : public PanelTestScene {
 protected:
  RewardedPanelTest() {
    // The tests wait for toasts, which a dialog would not produce. The base fixture's destructor
    // turns the switch on again.
    Commons::ShowAutomationDialog = false;  // every message a toast
  }

  // Returns the panel still inactive but fully bound, so a caller decides when it starts to
  // listen.
  Ref<QADEUIRewardedManager> MakePanel(const std::string& name, bool isShared) {
    const SingleSlotScene scene = MakeSingleSlotScene(name);
    auto panel = scene.root->AddComponent<QADEUIRewardedManager>(scene.controls, scene.hud,
                                                                 NewLabel(*scene.root, "Reward", {0, 100}), isShared);
    BindActions(scene.controls, *panel);
    QADEUIRewardedManager* p = panel.Get();
    // BindActions covers the four action buttons, so the HUD's dismiss button is bound here, again
    // by plain pointer.
    scene.hud.dismissHudButton->AddClickListener([p] { p->DismissBrandedHUD(); });
    return panel;
  }

  // Opens the panel on the slot, as the menu does.
  Ref<QADEUIRewardedManager> Open(const std::string& slot, bool isShared = false,
                                  const std::string& name = "Rewarded") {
    auto panel = MakePanel(name, isShared);
    // Activated before it is given the slot: a closed panel hears no events, and naming the slot
    // is what creates the ad on a panel that is not shared.
    panel->GetSceneObject().SetActive(true);
    panel->SetSlotName(slot);
    return panel;
  }

  std::vector<std::string> Pressable(const std::string& panel = "Rewarded") const {
    // The qualified name is needed, because a plain call would find this method again and recurse
    // without end. The redeclaration exists for the default panel name.
    return PanelTestScene::Pressable(panel);
  }

  void Press(const char* button) { probe.Click(std::string("Rewarded/") + button); }

  bool Loaded(const std::string& slot) {
    // Asks the facade and not the panel's messages, so it also works for slots the panel does not
    // follow and while the panel is closed.
    return StepUntil([this, slot] { return facade_->IsRewardedAdAvailable(slot); });
  }
};

TEST_F(RewardedPanelTest, TheButtonsFollowTheSlotFromCreateThroughShowToDispose) {
  auto panel = Open("rv");
  EXPECT_EQ(probe.TextOf("Rewarded/Slot"), "rv");
  EXPECT_TRUE(facade_->IsRewardedAdExists("rv"));  // created by the slot name
  // Create is off because naming the slot has already made the ad.
  EXPECT_EQ(Pressable(), (std::vector<std::string>{"Precache", "Show", "Dispose"}));

  Press("Precache");
  EXPECT_EQ(Pressable(), (std::vector<std::string>{"Show", "Dispose"}));
  // The prefix reaches up to the brace, so a toast that says NULL in place of the details does not
  // satisfy the wait.
  ASSERT_TRUE(StepUntil([this] { return !ToastStartingWith("Ad Loaded.  loadedAdDetails {").empty(); }));
  EXPECT_NE(ToastStartingWith("Ad Loaded.").find(R"("SlotName":"rv")"), std::string::npos);

  // Drops the calls made while creating and loading, so the list below holds what pressing Show
  // caused.
  sdk_->ClearCalls();
  Press("Show");
  EXPECT_EQ(Pressable(), (std::vector<std::string>{"Dispose"}));
  std::vector<std::string> offer;
  // Other calls are skipped but the order is kept, so the comparison also proves that the accept
  // and the click are reported before the ad is shown. The last argument is the surface, written
  // as quoted text.
  for (const auto& call : sdk_->Calls()) {
    if (call.method == "didPromptAccept" || call.method == "didSurfaceClick" || call.method == "showRewardedAd") {
      offer.push_back(call.method + " " + stavo::NativeAdSdkArgText(call.args.back()));
    }
  }
  EXPECT_EQ(offer,
            (std::vector<std::string>{R"(didPromptAccept "rv_SHOW_BUTTON")", R"(didSurfaceClick "rv_SHOW_BUTTON")",
                                      R"(showRewardedAd "rv_SHOW_BUTTON")"}));
  EXPECT_TRUE(Toasted("Ad displayed. At surface: 'rv_SHOW_BUTTON'"));
  EXPECT_TRUE(Toasted("Ad dismissed with credit. At surface: 'rv_SHOW_BUTTON'"));
  EXPECT_TRUE(StepUntil([this] { return probe.TextOf("Rewarded/Reward") == "Reward: coins = 1"; }));
  // The label gives the name and amount alone, while CurrentReward also carries the validation
  // data and the slot and surface the credit came from.
  EXPECT_EQ(
      panel->CurrentReward(),
      "coins, 1; Validity: stand-in; ValiditySignature: stand-in-signature at slotname: rv surface:rv_SHOW_BUTTON");

  // A weak reference, since a shared one held by the test would itself keep the ad alive and
  // expired() could not become true.
  const std::weak_ptr<const RewardedAd> ad = facade_->GetRewardedAd("rv");
  Press("Dispose");
  EXPECT_TRUE(ad.expired());  // released by the time Dispose returns
  EXPECT_EQ(Pressable(), std::vector<std::string>{"Create"});
  EXPECT_EQ(probe.TextOf("Rewarded/Reward"), "Reward: None");
  EXPECT_EQ(panel->CurrentReward(), "");
}

TEST_F(RewardedPanelTest, DisposeWithoutAnAdLeavesTheButtonsButClearsTheRewardAndTheHud) {
  auto panel = Open("rv");
  // Removed behind the panel's back, so the panel still has the buttons of a slot with an ad when
  // Dispose is pressed.
  facade_->DestroyRewardedAd("rv");
  // Puts a known text in the label, so the reset to "Reward: None" is seen to come from Dispose.
  probe.Get("Rewarded/Reward").GetComponent<stavo::TextLabel>()->SetText("Reward: old");
  Press("Dispose");
  // Nothing was there to destroy, so the buttons do not change to Create alone as they do after a
  // real Dispose.
  EXPECT_EQ(Pressable(), (std::vector<std::string>{"Precache", "Show", "Dispose"}));
  EXPECT_EQ(probe.TextOf("Rewarded/Reward"), "Reward: None");
  EXPECT_FALSE(probe.Get("Rewarded/Hud").GetComponent<stavo::Image>()->IsEnabled());
  // Precache and Show without an ad do nothing, buttons included.
  Press("Precache");
  Press("Show");
  EXPECT_EQ(Pressable(), (std::vector<std::string>{"Precache", "Show", "Dispose"}));
  // Precache has not made a new ad in passing, unlike the multi-slot panel, which creates a
  // missing one first.
  EXPECT_FALSE(facade_->IsRewardedAdExists("rv"));
}

TEST_F(RewardedPanelTest, ALoadWithoutDetailsSaysNull) {
  auto panel = Open("rv");
  // Raised by hand with default arguments, which carry no details. The toast is read without
  // stepping a frame, so the handler answers within the call.
  facade_->OnRewardedAdLoaded.Raise(facade_->GetRewardedAd("rv").get(), RewardedAdEventArgs());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Ad Loaded.  loadedAdDetails NULL"});
}

// The HUD picture a loaded ad names comes from the loopback server: shown at its own size or the
// icon's, with the icon's texts; anything that is not a picture is a failed download.
TEST_F(RewardedPanelTest, TheHudPictureIsFetchedAndShownOrItsFailedDownloadIsReported) {
  stavo::testing::LocalHttpServer images;
  // Width and height differ so that swapping them would show, and the colour is one the check at
  // the end can recognise.
  stavo::PixelSurface pixels(4, 2, {200, 30, 30, 255});
  const std::vector<std::uint8_t> png = stavo::EncodePng(pixels);
  images.Answer("/hud.png", {200, {{"Content-Type", "image/png"}}, std::string(png.begin(), png.end()), {}});
  // Served with status 200 and a picture's content type, so the failure has to come from decoding
  // and not from the download.
  images.Answer("/bad.png", {200, {{"Content-Type", "image/png"}}, "not a picture", {}});

  struct Case {
    std::string url;
    float width, height;
    const char* title;
    const char* subtext;
    int shownWidth, shownHeight;  // 0: a failed download
    std::string error;            // its error text, when known
  };
  // The icon's size applies when both sides are usable, with fractions cut off: 8.9 by 6.2 shows
  // as 8 by 6. A width of 0 or of 3e9 makes the whole size fall back to the picture's own 4 by 2,
  // even though the height given is fine.
  const Case cases[] = {
      {images.Url("/hud.png"), 0, 6, "Bonus", "", 4, 2, ""},
      {images.Url("/hud.png"), 8.9f, 6.2f, "", "x2 coins", 8, 6, ""},
      {images.Url("/hud.png"), 3e9f, 2, "", "", 4, 2, ""},  // beyond any picture the engine makes
      {images.Url("/missing.png"), 0, 0, "t", "s", 0, 0, "HTTP/1.1 404 Not Found"},
      {images.Url("/bad.png"), 0, 0, "t", "s", 0, 0, "The answer is not a picture that can be decoded"},
      {"file:///etc/hostname", 0, 0, "t", "s", 0, 0, ""},  // the engine's request speaks http and https only
      {"not a url", 0, 0, "t", "s", 0, 0, ""},
  };
  auto panel = Open("rv");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Replaced before the ad is made again, so the coming load finds this case's icon. In the
    // format, doubled braces come out as single ones and {0} to {4} are filled in the order of the
    // arguments.
    sdk_->Answer("getBrandedHudIcon",
                 std::string(sys::Format(R"({{"url":"{0}","title":"{1}","subtext":"{2}","width":{3},"height":{4}}})",
                                         c.url, c.title, c.subtext, c.width, c.height)));
    // Each case needs a new ad and its own load. Dispose comes first because it is what makes
    // Create pressable again, and it also takes away the HUD of the case before.
    Press("Dispose");
    Press("Create");
    Press("Precache");
    ASSERT_TRUE(Loaded("rv"));
    const auto hud = probe.Get("Rewarded/Hud").GetComponent<stavo::Image>();
    const std::string failure = "Retrieve Image URL " + c.url + ". Error: ";
    // Ends on a picture or on a failure, so the wrong outcome is reported by the checks below and
    // not as a wait that ran out. The prefix contains the address, which ties the toast to this
    // case.
    ASSERT_TRUE(StepUntil([&] { return hud->IsEnabled() || !ToastStartingWith(failure).empty(); }));
    if (c.shownWidth == 0) {
      EXPECT_FALSE(hud->IsEnabled());
      EXPECT_FALSE(probe.Exists("Rewarded/HudTitle"));
      const std::string toast = ToastStartingWith(failure);
      if (!c.error.empty()) {
        EXPECT_EQ(toast, failure + c.error);
      }
      // Holds for cases without a known error text too: something has to follow the prefix.
      EXPECT_GT(toast.size(), failure.size());
    } else {
      ASSERT_TRUE(hud->sprite());
      EXPECT_EQ(hud->sprite()->texture->width(), c.shownWidth);
      EXPECT_EQ(hud->sprite()->texture->height(), c.shownHeight);
      EXPECT_EQ(hud->sprite()->pivot, (stavo::Vector2{0, 0}));
      // Colour channels run from 0 to 1 here, so the encoded 200 reads back as 200 / 255, about
      // 0.78.
      EXPECT_EQ(hud->sprite()->texture->GetPixel(0, 0), (stavo::Color{200 / 255.0f, 30 / 255.0f, 30 / 255.0f, 1}));
      EXPECT_TRUE(probe.Get("Rewarded/DismissHud").GetComponent<stavo::Button>()->interactable());
      // The string_view makes this compare characters; two plain const char pointers would be
      // compared by address.
      EXPECT_EQ(probe.Exists("Rewarded/HudTitle"), std::string_view(c.title) != "");
      EXPECT_EQ(probe.Exists("Rewarded/HudSubtext"), std::string_view(c.subtext) != "");
      probe.Click("Rewarded/DismissHud");
      EXPECT_FALSE(hud->IsEnabled());
      EXPECT_FALSE(probe.Exists("Rewarded/HudTitle"));
    }
    ClearMessages();
  }
}

TEST_F(RewardedPanelTest, OnlyCreditsForItsOwnSurfaceReachTheRewardLabel) {
  auto panel = Open("rv");
  Press("Precache");
  ASSERT_TRUE(Loaded("rv"));
  ClearMessages();
  // Goes past the panel's button, which would have named the surface "rv_SHOW_BUTTON".
  facade_->ShowRewardedAd("rv", "elsewhere");  // the same slot shown on another surface
  // The toast follows the slot and so appears for a foreign surface as well; the label below
  // follows the surface and stays untouched.
  ASSERT_TRUE(Toasted("Ad dismissed with credit. At surface: 'elsewhere'"));
  // Leaves time for a credit that arrives late, so the checks that follow do not pass merely by
  // being early.
  Host().RunFrames(10);
  EXPECT_EQ(panel->CurrentReward(), "");
  EXPECT_EQ(probe.TextOf("Rewarded/Reward"), "");

  // The loaded ad was used up by the show above, so the second half needs a new one.
  Press("Dispose");
  Press("Create");
  Press("Precache");
  ASSERT_TRUE(Loaded("rv"));
  // Set after the load and before the show, so it is in place when the credit is validated.
  // Neither "E42" nor "expired" turns up in the texts expected below.
  sdk_->SetValidationFailure(std::pair{"E42", "expired"});
  Press("Show");
  // The facade tells every failure as one message without a code.
  EXPECT_TRUE(StepUntil([this] { return probe.TextOf("Rewarded/Reward") == " - Validation Error"; }));
  EXPECT_TRUE(Toasted("Credit Validation adSlot rv for surface rv_SHOW_BUTTON Failed:  - Validation Error"));
}

TEST_F(RewardedPanelTest, FailuresOfAnySlotLeaveDisposeOnlyWhileOtherEventsOfOtherSlotsShowNothing) {
  auto panel = Open("rv");
  facade_->CreateRewardedAd("other");
  facade_->PrecacheRewardedAd("other");
  ASSERT_TRUE(Loaded("other"));
  // Frames in which a toast for the other slot's load would appear if the panel did not filter by
  // slot.
  Host().RunFrames(5);
  EXPECT_TRUE(Toasts().empty());
  EXPECT_EQ(Pressable(), (std::vector<std::string>{"Precache", "Show", "Dispose"}));

  facade_->ShowRewardedAd("other", "s");
  facade_->ShowRewardedAd("other", "s");  // consumed: fails to display
  Host().RunFrames(10);
  EXPECT_TRUE(Toasts().empty());
  // The failure of "other" shows no message here but still changes this panel's buttons: the
  // message is filtered by slot, the button change is not.
  EXPECT_EQ(Pressable(), std::vector<std::string>{"Dispose"});
}

TEST_F(RewardedPanelTest, AClosedPanelHearsNothingAndDestroysItsAdOnlyWhileDestroyOnExitIsSet) {
  auto panel = Open("rv");
  probe.Get("Rewarded").SetActive(false);
  // DestroyOnExitEnabled still has its initial value of true, so closing the panel took the ad
  // along.
  EXPECT_FALSE(facade_->IsRewardedAdExists("rv"));

  Commons::DestroyOnExitEnabled = false;
  probe.Get("Rewarded", true).SetActive(true);
  // Reopening does not name the slot again, so no ad is made until Create is pressed.
  Press("Create");
  Press("Precache");
  // Closed right after Precache, so the load finishes while nobody on the panel listens.
  probe.Get("Rewarded").SetActive(false);
  ASSERT_TRUE(Loaded("rv"));  // the ad outlives the panel
  Host().RunFrames(5);
  EXPECT_TRUE(Toasts().empty());
  const std::weak_ptr<const RewardedAd> kept = facade_->GetRewardedAd("rv");

  probe.Get("Rewarded", true).SetActive(true);
  Press("Create");  // destroys the kept ad first
  EXPECT_TRUE(kept.expired());
  EXPECT_TRUE(facade_->IsRewardedAdExists("rv"));
  // The kept ad was loaded, so an ad that exists but is not available is a new one.
  EXPECT_FALSE(facade_->IsRewardedAdAvailable("rv"));
}

TEST_F(RewardedPanelTest, ASharedPanelKeepsItsButtonsAndDropsItsAdWhenAnyRewardedAdIsDismissed) {
  // A shared panel leaves its buttons alone: neither naming the slot nor loading its ad below
  // changes which can be pressed.
  auto panel = Open("dap_rv", /*isShared=*/true, "Shared");
  EXPECT_EQ(Pressable("Shared"),
            (std::vector<std::string>{"Create", "Precache", "Show", "Dispose"}));  // as the scene set them
  panel->PrecacheForShared();
  ASSERT_TRUE(Loaded("dap_rv"));
  EXPECT_EQ(Pressable("Shared"), (std::vector<std::string>{"Create", "Precache", "Show", "Dispose"}));

  facade_->CreateRewardedAd("other");
  facade_->PrecacheRewardedAd("other");
  ASSERT_TRUE(Loaded("other"));
  // The dismissal of "other" is what drops the shared ad. It arrives some frames later, hence the
  // wait, and "other" itself stays with the facade.
  facade_->ShowRewardedAd("other", "s");
  EXPECT_TRUE(StepUntil([this] { return !facade_->IsRewardedAdExists("dap_rv"); }));
  EXPECT_TRUE(facade_->IsRewardedAdExists("other"));
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
