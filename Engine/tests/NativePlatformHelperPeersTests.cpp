#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/AdSdk/NativePlatformHelperStandIn.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Scene/Component.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"

namespace stavo::testing {
namespace {

using Texts = std::vector<std::string>;
using Helper = NativePlatformHelperStandIn;

const char* const kPeerMessages[] = {
    "OnCreativeAdapterAdLoaded",
    "OnCreativeAdapterAdFailedToLoad",
    "OnCreativeAdapterRequestClose",
    "OnCreativeAdapterAdClicked",
    "OnAdContainerCreated",
    "OnAdContainerVisible",
    "OnAdContainerDestroyed",
    "OnUserRequestedClose",
    "OnConfirmationDialogPositiveButton",
    "OnConfirmationDialogNegativeButton",
    "OnReportServiceReportStop",
    "OnCreativeAdapterIncentivizedAdCredit",
};

// Writes every message it hears as "name text".
class MessageLog final : public Component {
 public:
  explicit MessageLog(Texts& log) {
    for (const char* name : kPeerMessages) {
      RegisterMessage(
          name, [&log, name](const sys::Object& text) { log.push_back(std::string(name) + " " + text.ToString()); });
    }
  }
};

// Writes what it is asked to draw.
class DrawingLog final : public Helper::ICreativeScreen {
 public:
  void ShowCreative(std::int32_t container, const std::string& label, std::function<void()> closeRequested) override {
    log.push_back("show " + std::to_string(container) + " " + label);
    closeControls[container] = std::move(closeRequested);
  }
  void SetCloseAllowed(std::int32_t container, bool allowed) override {
    log.push_back("closable " + std::to_string(container) + (allowed ? " yes" : " no"));
  }
  void RemoveCreative(std::int32_t container) override { log.push_back("remove " + std::to_string(container)); }
  void ShowBanner(std::int32_t creative, const std::string& label) override {
    log.push_back("banner " + std::to_string(creative) + " " + label);
  }
  void RemoveBanner(std::int32_t creative) override { log.push_back("unbanner " + std::to_string(creative)); }

  Texts log;
  std::map<std::int32_t, std::function<void()>> closeControls;
};

class NativePlatformHelperPeersTest : public EngineTest {
 protected:
  NativePlatformHelperPeersTest() {
    NewObject(std::string(Helper::kReceiverObjectName)).AddComponent<MessageLog>(messages_);
  }

  Helper& Peers() { return sdk_.Helper(); }
  static AndroidJavaObject Activity() {
    return AndroidJavaClass(kJavaPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
  }
  template <class R = void, class... A>
  static R Call(std::string_view method, A&&... args) {
    return AndroidJavaClass(Helper::kClassName).CallStatic<R>(method, std::forward<A>(args)...);
  }
  static AndroidJavaObject CreateRich() {
    return Call<AndroidJavaObject>("createMraidCreativeAdapter", Activity(), std::string("{}"),
                                   std::string("Interstitial"));
  }
  static AndroidJavaObject CreateContainer() {
    return Call<AndroidJavaObject>("createInterstitialAdContainer", Activity());
  }
  // The messages of the next frame.
  Texts NextFrame() {
    messages_.clear();
    Host().Step();
    return messages_;
  }

  InstalledNativeAdSdk sdk_;
  Texts messages_;
};

TEST_F(NativePlatformHelperPeersTest, PeersHaveDistinctHashesAndTheDefaultAnswersComeInALaterFrame) {
  const auto rich = CreateRich();
  const auto image =
      Call<AndroidJavaObject>("createImageCreativeAdapter", Activity(), std::string("{}"), std::string("Banner"));
  Peers().AnswerNullOnNextCreate("createInterstitialAdContainer");
  EXPECT_TRUE(CreateContainer().IsNull());
  const auto container = CreateContainer();
  const auto dialog = Call<AndroidJavaObject>("createConfirmationDialog", Activity(), std::string("Leave?"),
                                              std::string("Yes"), std::string("No"));
  EXPECT_EQ(Peers().LastPeer(Helper::kContainerPeer), 3);
  EXPECT_EQ(Peers().LastPeer(Helper::kDialogPeer), 4);

  Call("loadAdCreativeAdapter", Activity(), rich);
  Call("loadAdCreativeAdapter", Activity(), rich);
  Call("showAdCreativeAdapter", rich, container);
  EXPECT_FALSE(Call<bool>("isAdTranslucentCreativeAdapterMethod", image));
  Call("showConfirmationDialog", dialog);
  Call("requestCloseCreativeAdapter", rich);
  Call("closeAdContainer", container);
  Call("closeAdContainer", container);
  Call("destroyAdCreativeAdapter", rich);
  Call("destroyAdCreativeAdapter", rich);
  Call("showProgressDialog", Activity(), std::string("Loading..."));
  Call("dismissProgressDialog");
  EXPECT_TRUE(messages_.empty());

  EXPECT_EQ(
      NextFrame(),
      (Texts{R"(OnAdContainerCreated {"hashCode":3})", R"(OnAdContainerVisible {"hashCode":3})",
             R"(OnCreativeAdapterAdLoaded {"hashCode":1})", R"(OnConfirmationDialogPositiveButton {"hashCode":4})",
             R"(OnCreativeAdapterRequestClose {"hashCode":1})", R"(OnAdContainerDestroyed {"hashCode":3})"}));
  EXPECT_TRUE(NextFrame().empty());
  EXPECT_EQ(
      Peers().CallTextsOf("destroyAdCreativeAdapter"),
      (Texts{"destroyAdCreativeAdapter(MraidCreativeAdapter#1)", "destroyAdCreativeAdapter(MraidCreativeAdapter#1)"}));
  EXPECT_EQ(Peers().CallTexts().size(), 17U);
  EXPECT_EQ(Peers().CallTexts()[7], "showAdCreativeAdapter(MraidCreativeAdapter#1, InterstitialAdContainer#3)");
}

TEST_F(NativePlatformHelperPeersTest, ScriptsChooseFailedOrSilentLoadsSilentContainersAndTheDialogsButton) {
  Peers().ScriptLoadAnswer(Helper::LoadAnswer::Failed, "no fill");
  Call("loadAdCreativeAdapter", Activity(), CreateRich());
  Peers().ScriptLoadAnswer(Helper::LoadAnswer::Silent);
  Call("loadAdCreativeAdapter", Activity(), CreateRich());
  Peers().SetContainersAnswer(false);
  CreateContainer();
  Peers().ScriptDialogAnswer(Helper::DialogAnswer::Negative);
  Call("showConfirmationDialog", Call<AndroidJavaObject>("createConfirmationDialog", Activity(), std::string("m"),
                                                         std::string("y"), std::string("n")));

  EXPECT_EQ(NextFrame(), (Texts{R"(OnCreativeAdapterAdFailedToLoad {"hashCode":1,"failedMessage":"no fill"})",
                                R"(OnConfirmationDialogNegativeButton {"hashCode":4})"}));
}

TEST_F(NativePlatformHelperPeersTest, TestsPostAnyMessageAboutAPeerWithItsHashAsNumberOrText) {
  Peers().SetNextHashCode(-9);
  CreateRich();
  EXPECT_EQ(Peers().LastPeer(Helper::kMraidPeer), -9);
  Peers().PostAbout("OnReportServiceReportStop", -9, R"({"positionInSeconds":4,"remainingInSeconds":"2"})");
  Peers().PostAbout("OnCreativeAdapterAdClicked", -9, "{}", Helper::HashForm::DecimalText);
  Peers().PostText("OnCreativeAdapterAdClicked", "not json");

  EXPECT_EQ(NextFrame(),
            (Texts{R"(OnReportServiceReportStop {"hashCode":-9,"positionInSeconds":4,"remainingInSeconds":"2"})",
                   R"(OnCreativeAdapterAdClicked {"hashCode":"-9"})", "OnCreativeAdapterAdClicked not json"}));
}

TEST_F(NativePlatformHelperPeersTest, HeadlessThePlayerClosesACreativeOnceItAllowsClosingAfterARewardedOneCredits) {
  const auto show = [](const std::string& lineItem) -> AndroidJavaObject {
    auto creative =
        Call<AndroidJavaObject>("createMraidCreativeAdapter", Activity(), lineItem, std::string("Interstitial"));
    Call("showAdCreativeAdapter", creative, CreateContainer());
    return creative;
  };
  const auto rewarded = show(R"({"type":"Rewarded"})");
  const auto interstitial = show(R"({"type":"Interstitial"})");
  NextFrame();
  Call("isCloseAllowedUpdateCreativeAdapter", rewarded, false);
  EXPECT_TRUE(NextFrame().empty());

  for (int times = 0; times < 2; ++times) {
    Call("isCloseAllowedUpdateCreativeAdapter", rewarded, true);
    Call("isCloseAllowedUpdateCreativeAdapter", interstitial, true);
  }
  EXPECT_EQ(NextFrame(), (Texts{R"(OnCreativeAdapterIncentivizedAdCredit {"hashCode":1})",
                                R"(OnUserRequestedClose {"hashCode":2})", R"(OnUserRequestedClose {"hashCode":4})"}));

  Peers().SetClosesWhenAllowed(false);
  Peers().SetRewardsWhenClosable(false);
  Call("isCloseAllowedUpdateCreativeAdapter", show(R"({"type":"Rewarded"})"), true);
  NextFrame();
  EXPECT_TRUE(NextFrame().empty());
}

TEST_F(NativePlatformHelperPeersTest, AShownCreativeIsDrawnInItsContainerWithACloseControlForThePlayer) {
  const auto screen = std::make_shared<DrawingLog>();
  Peers().SetCreativeScreen(screen);
  const auto rich = CreateRich();
  const auto container = CreateContainer();
  Call("showAdCreativeAdapter", rich, container);
  Call("isCloseAllowedUpdateCreativeAdapter", rich, true);
  NextFrame();

  screen->closeControls.at(2)();
  EXPECT_EQ(NextFrame(), (Texts{R"(OnUserRequestedClose {"hashCode":2})"}));
  Call("closeAdContainer", container);
  Call("showAdCreativeAdapter", rich, container);

  EXPECT_EQ(screen->log, (Texts{"show 2 rich interstitial", "closable 2 yes", "remove 2"}));
}

TEST_F(NativePlatformHelperPeersTest, ABannerCreativeIsDrawnWhileVisibleAndFullScreenOnesAreNot) {
  const auto screen = std::make_shared<DrawingLog>();
  Peers().SetCreativeScreen(screen);
  const auto banner = Call<AndroidJavaObject>("createImageCreativeAdapter", Activity(), std::string("{}"),
                                              std::string("Banner"));
  const auto rich = CreateRich();
  for (const AndroidJavaObject* creative : {&banner, &rich}) {
    Call("onAdVisibleCreativeAdapter", *creative);
    Call("onAdHiddenCreativeAdapter", *creative);
  }
  Call("onAdVisibleCreativeAdapter", banner);
  Call("destroyAdCreativeAdapter", banner);

  EXPECT_EQ(screen->log, (Texts{"banner 1 image banner", "unbanner 1", "banner 1 image banner", "unbanner 1"}));
}

}  // namespace
}  // namespace stavo::testing
