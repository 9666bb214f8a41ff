// The facade's per-slot operations over the native wrappers and the native ad SDK stand-in: what each
// operation sends, the events relayed from the SDK's messages on later frames, and the neutral answers
// before the runner made the tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeAdMessageRoutes.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Native/NativeInterstitialAd.h"
#include "Sdk/Ads/Native/NativePrestitialAd.h"
#include "Sdk/Ads/Native/NativeRewardedAd.h"

namespace Qalvi::QADE {
namespace {

using Texts = std::vector<std::string>;

std::string Show(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "none"; }

// Takes the SDK's ad messages on the receiver object, as the runner's receiver does.
class AdMessageReceiver : public stavo::Component {
 public:
  // Registers in the constructor, so the receiver's routes are in place as soon as the component
  // is added and before any frame runs.
  AdMessageReceiver() { NativeAdMessageRoutes::Register(*this); }
};

class QADEManagerAdsTests : public stavo::testing::EngineTest {
 protected:
  // Order matters here: what an earlier test left in the static state goes first, then the native
  // interface starts, then the receiver is made under the name that interface declares for it. The
  // tables come last.
  QADEManagerAdsTests() {
    ResetTables();
    NativeInterface::Reset();
    NativeInterface::Initialize();
    ConsentManager::ResetForNewRun();
    NewObject(std::string(NativeInterface::NativeMessageReceiverObjectName)).AddComponent<AdMessageReceiver>();
    // A borrowed pointer: the fixture neither deletes the facade nor keeps an owning handle to it.
    facade_ = QADEManager::Create().Get();
    MakeTables();
  }
  // Wrappers are disposed before the native interface is reset, so their disposal still runs with
  // the interface initialized.
  ~QADEManagerAdsTests() override {
    ResetTables();
    NativeInterface::Reset();
    ConsentManager::ResetForNewRun();
  }

  // Call it only on tables that are not made yet: emplace replaces a table that exists, and its
  // wrappers would go undisposed. Banners have no line here because their table is a plain
  // container that exists from the start.
  static void MakeTables() {
    QADEManager::InterstitialAds().emplace();
    QADEManager::PrestitialAds().emplace();
    QADEManager::RewardedAds().emplace();
    QADEManager::DAPs().emplace();
    QADEManager::CustomContentLoaders().emplace();
  }

  // Disposes what a test left, so that no wrapper is released undisposed.
  static void ResetTables() {
    // Works for the five optional tables. One that was not made is skipped, which lets the
    // destructor run after a test that already reset them. Resetting the optional, rather than
    // clearing the container, restores the state before the runner made it.
    const auto disposeAll = [](auto& table) {
      if (!table) return;
      for (auto& [slot, ad] : *table) ad->Dispose();
      table.reset();
    };
    disposeAll(QADEManager::InterstitialAds());
    disposeAll(QADEManager::PrestitialAds());
    disposeAll(QADEManager::RewardedAds());
    disposeAll(QADEManager::DAPs());
    disposeAll(QADEManager::CustomContentLoaders());
    // The banner table cannot be absent, so it is emptied instead of reset.
    for (auto& [slot, banner] : QADEManager::BannerAds()) banner->Dispose();
    QADEManager::BannerAds().clear();
  }

  // Messages from the SDK arrive on later frames, so an expectation about an event needs this call
  // between the operation and the check.
  void Frames(int count = 3) { Host().RunFrames(count); }

  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::ConsoleCapture console_;
  QADEManager* facade_ = nullptr;
  Texts events_;
};

TEST_F(QADEManagerAdsTests, ARewardedViewIsRelayedFromTheSdksMessagesOnLaterFrames) {
  // Builds one handler per event name. Each handler also checks that the sender is the very
  // wrapper the facade holds for the slot, not a copy or another ad.
  const auto note = [this](const char* name) {
    return [this, name](const RewardedAd* sender, const RewardedAdEventArgs& args) {
      EXPECT_EQ(sender, facade_->GetRewardedAd("rv").get());
      events_.push_back(std::string(name) + "(" + Show(args.SurfaceName) + ", " + Show(args.ImpressionId) + ", " +
                        (args.DidReceiveCredit ? "credit" : "no credit") + ")");
    };
  };
  facade_->OnRewardedAdLoaded.Subscribe(note("Loaded"));
  facade_->OnRewardedAdDisplayed.Subscribe(note("Displayed"));
  facade_->OnRewardedAdDismissedWithResult.Subscribe(note("Dismissed"));

  // No explicit create comes first: precaching makes the missing ad itself, which is why
  // createRewardedAd heads the expected calls below.
  facade_->PrecacheRewardedAd("rv");
  EXPECT_TRUE(events_.empty()) << "never inside the call";
  Frames();
  // Availability is asked of the SDK and not answered from a cached flag, so this line adds its
  // own entry to the call log.
  EXPECT_TRUE(facade_->IsRewardedAdAvailable("rv"));
  facade_->ShowRewardedAd("rv", "home");
  Frames();

  // The impression id is known from loading on, the surface name only once the ad was shown with
  // one, and the credit only at dismissal.
  EXPECT_EQ(events_, (Texts{"Loaded(none, \"imp-1\", no credit)", "Displayed(\"home\", \"imp-1\", no credit)",
                            "Dismissed(\"home\", \"imp-1\", credit)"}));
  EXPECT_EQ(sdk_->CallTexts(), (Texts{"createRewardedAd(PlayerActivity, \"rv\")", "precacheRewardedAd(RewardedAd#1)",
                                      "isRewardedAdAvailable(RewardedAd#1)",
                                      "showRewardedAd(RewardedAd#1, PlayerActivity, \"home\")"}));
}

TEST_F(QADEManagerAdsTests, RewardedOperationsCreateOnceNotifyOnlyAnExistingAdAndUnhookOnDestroy) {
  int failures = 0;
  facade_->OnRewardedAdFailedToLoad.Subscribe([&](const RewardedAd*) { ++failures; });

  // A notification about a slot without an ad must not create one: the check below finds no ad,
  // and no didPrompt call for it reaches the SDK.
  facade_->DidPromptRewardedAd("rv", "s");
  EXPECT_FALSE(facade_->IsRewardedAdExists("rv"));
  // An empty slot stops at the create step and sends nothing. An empty surface name is only
  // logged: the ad is still made and shown with "".
  facade_->ShowRewardedAd("", "home");
  facade_->ShowRewardedAd("rv", "");
  // The ad exists since the show above, so this adds neither a second SDK ad nor a second event
  // hook. A double hook would make the one failed load below count as two.
  facade_->CreateRewardedAd("rv");
  facade_->DidPromptRewardedAd("rv", "s");
  facade_->DidNotOfferAdRewardedAd("rv");
  // Without fill the next precache ends in a failed load, the event counted here.
  sdk_->GetSettings().fill = false;
  facade_->PrecacheRewardedAd("rv");
  Frames();
  EXPECT_EQ(failures, 1) << "one ad, hooked once";

  facade_->DestroyRewardedAd("rv");
  // The second destroy finds nothing, so the SDK log holds a single destroyRewardedAd.
  facade_->DestroyRewardedAd("rv");
  // Imitates a message that arrives after the ad is gone. Handle "1" was RewardedAd#1; it no
  // longer resolves, so the message ends in a console line and the count stays at 1.
  NativeRewardedAd::RaiseEventForNativeMessage("1", 5);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(facade_->IsRewardedAdExists("rv"));

  EXPECT_EQ(sdk_->CallTexts(), (Texts{"createRewardedAd(PlayerActivity, \"rv\")",
                                      "showRewardedAd(RewardedAd#1, PlayerActivity, \"\")",
                                      "didPrompt(RewardedAd#1, \"s\")", "didNotOfferAd(RewardedAd#1)",
                                      "precacheRewardedAd(RewardedAd#1)", "destroyRewardedAd(RewardedAd#1)"}));
  // The first line names CreateRewardedAdIfNotExists although ShowRewardedAd was called, because
  // showing goes through that step.
  EXPECT_EQ(console_.Texts(),
            (Texts{"[] QADE: method=CreateRewardedAdIfNotExists msg=Rewarded Ad: null or empty Ad Slot.",
                   "[] QADE: method=ShowRewardedAd msg=Empty surfaceName passed. You should be passing a non-empty surfaceName.",
                   "[] RaiseEventForNativeMessage() RewardedAd handle not found."}));
}

TEST_F(QADEManagerAdsTests, FullScreenKindsRelayTheirOwnEventsAndAPrestitialsMemoryFailureNone) {
  // The two memory messages below differ only in their handle, and this is the handler that may
  // record one.
  facade_->OnInterstitialAdFailedMemoryThreshold.Subscribe([this](const InterstitialAd*, const AdEventArgs& args) {
    events_.push_back("interstitial memory " + Show(args.Stage));
  });
  facade_->OnInterstitialAdDismissed.Subscribe(
      [this](const InterstitialAd*, const AdEventArgs& args) { events_.push_back("interstitial dismissed " + Show(args.SurfaceName)); });
  facade_->OnPrestitialAdDismissed.Subscribe([this](const PrestitialAd*) { events_.push_back("prestitial dismissed"); });

  facade_->PrecacheInterstitialAd("i12");
  facade_->PrecachePrestitialAd("p12");
  Frames();
  EXPECT_TRUE(facade_->IsInterstitialAdAvailable("i12"));
  EXPECT_TRUE(facade_->GetPrestitialAd("p12")->Available());
  facade_->ShowInterstitialAd("i12", "end");
  facade_->ShowPrestitialAd("p12");
  Frames();
  // Handles follow the order of creation across kinds: the interstitial is "1" and the prestitial
  // "2". Raised directly, the event is delivered inside the call, so no frames are needed before
  // the check.
  NativeInterstitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "1", "stage": "low"})", 7);
  NativePrestitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "2", "stage": "low"})", 7);

  // Both dismissals come from the frames after the shows, in show order. The memory event is last
  // because it was raised by hand afterwards.
  EXPECT_EQ(events_, (Texts{"interstitial dismissed \"end\"", "prestitial dismissed", "interstitial memory \"low\""}));
  facade_->DestroyInterstitialAd("i12");
  facade_->DestroyPrestitialAd("p12");
  EXPECT_FALSE(facade_->IsInterstitialAdExists("i12"));
  EXPECT_FALSE(facade_->IsPrestitialAdExists("p12"));
}

TEST_F(QADEManagerAdsTests, APlacementIsMadeOnceAndItsIconEventsReachTheFacade) {
  facade_->OnDAPIconLoaded.Subscribe(
      [this](const DynamicAdPlacement*, const DAPEventArgs& args) { events_.push_back("loaded " + Show(args.SurfaceName)); });
  facade_->OnDAPIconDisplayed.Subscribe(
      [this](const DynamicAdPlacement*, const DAPEventArgs& args) { events_.push_back("displayed " + Show(args.SurfaceName)); });

  facade_->CreateDAPIcon("dap", 100, 50);
  // A repeated create keeps the existing placement and only logs that it is already available.
  facade_->CreateDAPIcon("dap", 100, 50);
  facade_->PrecacheDAP("dap");
  Frames();
  facade_->ShowDAPIcon("dap", "home");
  Frames();
  facade_->HideDAPIcon("dap");
  // An empty slot yields null plus a console line, the last one expected below.
  EXPECT_EQ(facade_->GetDAP(""), nullptr);
  facade_->DestroyDAP("dap");

  // Before a show the surface name is present but empty, so Show prints "" and not none.
  EXPECT_EQ(events_, (Texts{"loaded \"\"", "displayed \"home\""}));
  // The place is all zeros because no position was set; the 100 and 50 given at creation do not
  // end up in it. Hiding and destroying log nothing.
  EXPECT_EQ(console_.Texts(), (Texts{"[] DAP for dap created", "[] DAP for dap already available",
                                     "[] DAP for dap precached", "[] show DAP icon surfaceName home, x 0 y 0 w 0 h 0",
                                     "[] DAP for dap show called with surface name: home",
                                     "[] DAP: null or empty Ad Slot."}));
}

TEST_F(QADEManagerAdsTests, CustomContentIsLoadedThroughItsLoaderAndHandedToTheFacadesListeners) {
  // Shared ownership keeps the items alive beyond the handler and the loader.
  std::vector<std::shared_ptr<CustomContentBase>> items;
  facade_->OnCustomContentLoaded.Subscribe(
      [&](const CustomContentLoader*, const CustomContentLoader::ContentLoadedEventArgs& args) {
        events_.push_back("loaded " + Show(args.adSlotName));
        if (args.customContents) items = *args.customContents;
      });

  // Loading makes the loader for the slot when there is none, as precaching does for the other
  // kinds.
  facade_->LoadCustomContentLoader("cc");
  Frames();
  EXPECT_TRUE(facade_->IsCustomContentExists("cc"));
  facade_->DestroyCustomContentLoader("cc");

  EXPECT_EQ(events_, Texts{"loaded \"cc\""});
  ASSERT_EQ(items.size(), 1U);
  // Read after the loader was destroyed: the content does not depend on the loader's lifetime.
  EXPECT_EQ(items[0]->JSONPayloadString, R"({"title":"Stand-in content"})");
  // The test holds the item, so it disposes it itself; the fixture's cleanup covers only what is
  // in the tables.
  items[0]->Dispose();
}

TEST_F(QADEManagerAdsTests, ABannerIsMadeOnceShownThroughTheSdkAndNotAvailableOnceDestroyed) {
  facade_->OnBannerAdDisplayed.Subscribe(
      [this](const BannerAd* sender, const AdEventArgs&) { events_.push_back(sender ? "displayed" : "no sender"); });

  facade_->CreateBannerAd("ban", BannerPosition::Bottom, true);
  // The slot is taken, so the other size and position are ignored and no second createBannerView
  // is sent.
  facade_->CreateBannerAd("ban", AdSize(300, 250), 0, 0);
  facade_->ShowBannerAd("ban");
  Frames();
  facade_->SetBannerPosition("ban", 1, 2, 3, 4);
  facade_->HideBannerAd("ban");
  facade_->DestroyBannerAd("ban");
  // The slot is empty again. Showing and positioning log "not available" and, unlike creating,
  // neither revive the banner nor call the SDK.
  facade_->ShowBannerAd("ban");
  facade_->SetBannerPosition("ban", 1, 2, 3, 4);

  EXPECT_EQ(events_, Texts{"displayed"});
  // 120 and 1789 fit a 1080 × 1920 screen at 420 dpi: 320 × 50 dp are about 840 × 131 pixels, so x
  // is (1080 - 840) / 2 = 120 and y is 1920 - 131 = 1789.
  EXPECT_EQ(sdk_->CallTexts(), (Texts{"convertAdWidthAndHeightInDpToPixels(PlayerActivity, 320, 50)",
                                      "createBannerView(PlayerActivity, \"ban\", 120, 1789, 320, 50)",
                                      "showBannerAd(BannerView#1)",
                                      "setBannerAdPosition(PlayerActivity, BannerView#1, 1, 2, 3, 4)",
                                      "hide(BannerView#1)", "destroyBannerAd(BannerView#1)"}));
  const Texts lines = console_.Texts();
  // Skips the three lines logged ahead of the facade's own "created" line, so that only what
  // follows is compared.
  const Texts facadeLines(lines.begin() + 3, lines.end());
  EXPECT_EQ(facadeLines, (Texts{"[] Banner Ad for ban created", "[] Banner Ad for ban already available",
                                "[] Banner Ad for ban show called",
                                "[] NativeBannerAd: Set Banner Position x 1 y 2 bannerWidth 3 bannerHeight 4",
                                "[] Banner Ad for ban not available", "[] Banner Ad for ban not available"}));
}

TEST_F(QADEManagerAdsTests, BeforeTheRunnerMadeTheTablesOperationsAnswerTheirNeutralValue) {
  // Undoes the constructor's MakeTables. With tables, three of the four calls below would make
  // their ad on demand or outright; without them, nothing may reach the SDK.
  ResetTables();
  facade_->PrecacheRewardedAd("rv");
  facade_->ShowInterstitialAd("i12", "end");
  facade_->LoadCustomContentLoader("cc");
  facade_->CreateDAPIcon("dap", 1, 1);

  EXPECT_FALSE(facade_->IsRewardedAdExists("rv"));
  EXPECT_FALSE(facade_->IsInterstitialAdAvailable("i12"));
  // The neutral value is null for a getter and false for a question.
  EXPECT_EQ(facade_->GetPrestitialAd("p12"), nullptr);
  EXPECT_FALSE(facade_->IsDAPExists("dap"));
  EXPECT_FALSE(facade_->IsCustomContentExists("cc"));
  EXPECT_TRUE(sdk_->CallTexts().empty());
}

}  // namespace
}  // namespace Qalvi::QADE
