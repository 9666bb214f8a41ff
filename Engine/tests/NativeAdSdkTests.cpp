#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "Engine/AdSdk/NativeAdSdkStandIn.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"

namespace stavo::testing {
namespace {

using Json = nlohmann::json;

// The receiver object the SDK answers: writes each message as "<method> <text>".
class SdkMessages : public Component {
 public:
  // The journal is kept by reference and has to outlive the component, while the method name is
  // copied into each handler. The handlers expect a string value, since they dereference it
  // without a check.
  SdkMessages(Journal& journal, const std::vector<std::string>& methods) {
    for (const auto& method : methods) {
      RegisterMessage(method, [&journal, method](const sys::Object& value) {
        journal.push_back(method + " " + *value.As<std::string>());
      });
    }
  }
};

// Handlers are registered for these names, so a message that a new test expects in the journal has
// to be added here.
const std::vector<std::string> kMessages = {
    "OnSessionStartSuccess", "OnMediatorSdkInitializationFinished", "OnAuthSessionFetchSuccess",
    "OnAuthSessionFetchFailure", "OnRewardedAdLoaded", "OnRewardedAdFailedToLoad", "OnRewardedAdDisplayed",
    "OnRewardedAdDismissed", "OnRewardedAdFailedToDisplay", "OnCreditAvailable", "OnValidationSuccess",
    "OnValidationFailure", "OnInterstitialAdLoaded", "OnInterstitialAdDisplayed", "OnInterstitialAdDismissed",
};

class NativeAdSdkTest : public EngineTest {
 protected:
  NativeAdSdkTest() { NewObject("QalviMobileAdsObject").AddComponent<SdkMessages>(journal_, kMessages); }

  template <class R = void, class... A>
  R Static(std::string_view method, A&&... args) {
    return helper_.CallStatic<R>(method, std::forward<A>(args)...);
  }
  AndroidJavaObject Activity() const {
    return AndroidJavaClass(kJavaPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
  }
  // The messages of the next frame.
  Journal NextFrame() {
    // Clearing first means the result holds just what this one step delivered; messages left from
    // an earlier frame are dropped.
    journal_.clear();
    Host().Step();
    return journal_;
  }

  // Declared before the helper, because members are built in order: the SDK's classes have to be
  // installed when the helper looks up its class, and they go away after it.
  InstalledNativeAdSdk sdk_;
  AndroidJavaClass helper_{"com.qalvi.sdk.mobileads.stavo.StavoHelper"};
};

TEST_F(NativeAdSdkTest, EveryCallIsRecordedWithItsJavaKindsAndEveryObjectHasItsOwnHashUnlessACollisionIsAsked) {
  const AndroidJavaObject user("com.qalvi.sdk.mobileads.config.UserContext");
  user.Call("setUserAuthInfo", "sn", nullptr, std::string("token"));
  const AndroidJavaObject context("com.qalvi.sdk.mobileads.config.QadeContext", user, nullptr);
  Static("setMemoryThresholdValue", std::int64_t{512});
  Static("enableLog", true);
  // Forces the next object, the ad below, to share the user's hash, so that code which tells
  // objects apart by hash can be tried against a collision.
  sdk_->SetNextHashCode(user.HashCode());
  const auto ad = Static<AndroidJavaObject>("createRewardedAd", Activity(), "slot");

  // The text keeps the Java kinds apart: strings are quoted, an int64 ends in L, null is written
  // out, and objects appear as class name, # and hash.
  EXPECT_EQ(sdk_->CallTexts(), (std::vector<std::string>{
                                   "new UserContext()",
                                   "UserContext#1.setUserAuthInfo(\"sn\", null, \"token\")",
                                   "new QadeContext(UserContext#1, null)",
                                   "setMemoryThresholdValue(512L)",
                                   "enableLog(true)",
                                   "createRewardedAd(PlayerActivity, \"slot\")",
                               }));
  EXPECT_EQ(context.HashCode(), 2);
  EXPECT_EQ(ad.HashCode(), user.HashCode());
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(sdk_->CallsOf("setMemoryThresholdValue").at(0).args.at(0)));
  // The user took 1 and the context 2. The ad's forced hash used up no number, so the next object
  // gets 3.
  EXPECT_EQ(AndroidJavaObject("com.qalvi.sdk.mobileads.config.UserContext").HashCode(), 3);
}

TEST_F(NativeAdSdkTest, ARewardedAdLoadsShowsCreditsAndValidatesOnLaterFrames) {
  const auto ad = Static<AndroidJavaObject>("createRewardedAd", Activity(), "rv");
  const auto hash = std::to_string(ad.HashCode());
  EXPECT_FALSE(Static<bool>("isRewardedAdAvailable", ad));

  Static("precacheRewardedAd", ad);
  EXPECT_TRUE(journal_.empty());
  const auto loaded = NextFrame();
  ASSERT_EQ(loaded.size(), 1U);
  // A journal entry is the method name, a space and the text, so the JSON starts right after the
  // first space.
  const auto message = Json::parse(loaded[0].substr(loaded[0].find(' ') + 1));
  EXPECT_EQ(message["objectHashCode"], hash);
  EXPECT_EQ(message["impressionId"], "imp-1");
  EXPECT_EQ(message["loadedAdDetails"]["SlotName"], "rv");
  EXPECT_TRUE(Static<bool>("isRewardedAdAvailable", ad));

  Static("showRewardedAd", ad, Activity(), "home");
  const auto shown = NextFrame();
  // With no close delay set here, display, dismissal and credit all arrive in the same frame, in
  // this order.
  ASSERT_EQ(shown.size(), 3U);
  EXPECT_EQ(shown[0], "OnRewardedAdDisplayed " + hash + ":home:imp-1");
  EXPECT_EQ(shown[1], "OnRewardedAdDismissed " + hash + ":1:home:imp-1");
  const auto credit = Json::parse(shown[2].substr(shown[2].find(' ') + 1));
  EXPECT_EQ(credit["impressionId"], "imp-1");
  EXPECT_EQ(credit["slotName"], "rv");
  EXPECT_EQ(credit["surfaceName"], "home");
  // Showing uses up the loaded ad, but the details of its impression can still be queried.
  EXPECT_FALSE(Static<bool>("isRewardedAdAvailable", ad));
  EXPECT_EQ(Json::parse(Static<std::string>("getLastFullScreenImpressionDetails", Activity()))["impressionId"], "imp-1");

  Static("validateCredit", Activity(), "imp-1");
  // "OnValidationSuccess" has 19 characters; with the space after it, the JSON starts at index 20.
  EXPECT_EQ(Json::parse(NextFrame().at(0).substr(20))["reward"]["type"], "coins");
  sdk_->SetValidationFailure(std::pair{"E1", "expired"});
  Static("validateCredit", Activity(), "imp-1");
  EXPECT_EQ(NextFrame(), (Journal{R"(OnValidationFailure {"impressionId":"imp-1","errorCode":"E1","errorMsg":"expired"})"}));

  Static("showRewardedAd", ad, Activity(), nullptr);
  // The ad was shown and not loaded again, so this show fails. The null surface name leaves an
  // empty field, hence the two colons in a row, and the last impression id is still reported.
  EXPECT_EQ(NextFrame(), (Journal{"OnRewardedAdFailedToDisplay " + hash + "::imp-1"}));
}

TEST_F(NativeAdSdkTest, StartAndTheAuthSessionAnswerAsScripted) {
  Static("start", Activity());
  EXPECT_TRUE(Static<bool>("isStarted"));
  EXPECT_EQ(NextFrame(), (Journal{"OnSessionStartSuccess helium:session started",
                                  "OnMediatorSdkInitializationFinished helium:ok"}));

  Static("retrieveAuthSession");
  EXPECT_EQ(NextFrame(), (Journal{"OnAuthSessionFetchSuccess stand-in-anonymous-token"}));
  // Having no token makes the next fetch fail, with the second argument as the text of the
  // message.
  sdk_->SetAuthSession(std::nullopt, "offline");
  Static("retrieveAuthSession");
  EXPECT_EQ(NextFrame(), (Journal{"OnAuthSessionFetchFailure offline"}));
}

TEST_F(NativeAdSdkTest, ExceptionsNeverAnsweringNoFillAndTheFillDelayAreChosenByTheTest) {
  sdk_->ThrowOnNextCall("isStarted", "java.lang.IllegalStateException: not ready");
  EXPECT_THROW(Static<bool>("isStarted"), AndroidJavaException);
  EXPECT_FALSE(Static<bool>("isStarted"));
  // The scripted exception applies to one call, and the call that threw is recorded as well.
  EXPECT_EQ(sdk_->CallsOf("isStarted").size(), 2U);

  sdk_->SetNeverAnswers(true);
  Static("start", Activity());
  EXPECT_TRUE(NextFrame().empty());
  // Answers held back while the SDK was silent are lost, not postponed: the next frame checked
  // below contains nothing from start.
  sdk_->SetNeverAnswers(false);

  const auto ad = Static<AndroidJavaObject>("createRewardedAd", Activity(), "rv");
  sdk_->GetSettings().fill = false;
  Static("precacheRewardedAd", ad);
  EXPECT_EQ(NextFrame(), (Journal{"OnRewardedAdFailedToLoad " + std::to_string(ad.HashCode())}));

  // Replaces all settings at once, which brings fill back together with a delay before loading. At
  // half a second a frame, two frames stay empty and the third delivers the ad.
  sdk_->GetSettings() = NativeAdSdkStandIn::DesktopSettings();
  Host().SetFrameDelta(0.5);
  Static("precacheRewardedAd", ad);
  EXPECT_TRUE(NextFrame().empty());
  EXPECT_TRUE(NextFrame().empty());
  EXPECT_EQ(NextFrame().size(), 1U);
}

TEST_F(NativeAdSdkTest, QueriesAnswerFromTheStateTheCallsLeft) {
  const AndroidJavaObject ulm("com.qalvi.sdk.mobileads.config.ULMContext");
  ulm.Call("addAttribute", "group", "b");
  EXPECT_TRUE(ulm.Call<bool>("keyExists", "group"));
  ulm.Call("removeAttribute", "group");
  EXPECT_FALSE(ulm.Call<bool>("keyExists", "group"));
  EXPECT_FALSE(ulm.Call<bool>("keyExists", "other"));

  const AndroidJavaObject user("com.qalvi.sdk.mobileads.config.UserContext");
  // Asked for as an optional because the answer is a Java null until an id has been set.
  EXPECT_EQ(Static<std::optional<std::string>>("getPlayerId", Activity()), std::nullopt);
  user.Call("setPlayerId", "qid-7");
  // The id was set on a context object but is read through the static helper, so both work on the
  // same SDK state.
  EXPECT_EQ(Static<std::string>("getPlayerId", Activity()), "qid-7");

  EXPECT_EQ(Static<std::int32_t>("getNativeScreenWidth", Activity()), GetEngine().GetScreen().width);
  const auto size = Json::parse(Static<std::string>("convertAdWidthAndHeightInDpToPixels", Activity(), 320, 50));
  // Android defines one dp as one pixel at 160 dpi. At 240 dpi the density is 1.5, so 320 by 50
  // becomes 480 by 75; adding 0.5 before the cast rounds to the nearest pixel.
  const double density = GetEngine().GetScreen().dpi / 160.0;
  EXPECT_EQ(size["Width"], static_cast<int>(320 * density + 0.5));
  EXPECT_EQ(size["Height"], static_cast<int>(50 * density + 0.5));
  sdk_->Answer("version", std::string("9.9"));
  EXPECT_EQ(Static<std::string>("version"), "9.9");
}

TEST_F(NativeAdSdkTest, WithNothingToDrawOnAFullScreenAdClosesItselfAfterTheCloseDelay) {
  sdk_->GetSettings().closeDelaySeconds = 1;
  Host().SetFrameDelta(0.5);
  const auto interstitial = Static<AndroidJavaObject>("createInterstitialAd", Activity(), "is");
  const auto rewarded = Static<AndroidJavaObject>("createRewardedAd", Activity(), "rv");
  Static("precacheInterstitialAd", interstitial);
  Static("precacheRewardedAd", rewarded);
  // Delivers both load messages, so that the ads can be shown and the later frames start without
  // them.
  NextFrame();

  Static("showInterstitialAd", interstitial, "game over");
  Static("showRewardedAd", rewarded, Activity(), "shop");
  // Cuts each entry down to its method name, since this test is about order and timing, not the
  // text.
  const auto names = [](const Journal& messages) {
    Journal methods;
    for (const auto& message : messages) methods.push_back(message.substr(0, message.find(' ')));
    return methods;
  };
  EXPECT_EQ(names(NextFrame()), (Journal{"OnInterstitialAdDisplayed", "OnRewardedAdDisplayed"}));
  // The ads were displayed in the frame before and half a second has passed. The next frame
  // reaches the full second of the close delay and dismisses both, and the credit follows for the
  // rewarded one alone.
  EXPECT_TRUE(NextFrame().empty());
  EXPECT_EQ(names(NextFrame()), (Journal{"OnInterstitialAdDismissed", "OnRewardedAdDismissed", "OnCreditAvailable"}));
}

}  // namespace
}  // namespace stavo::testing
