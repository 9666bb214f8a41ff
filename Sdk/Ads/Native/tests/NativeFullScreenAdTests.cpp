/*
 * Tests the rewarded, interstitial and prestitial wrappers against a recording test SDK, from
 * creation to disposal. Messages go in through the static Raise functions, which look up the
 * wrapper by hash code and raise its events; EventLog turns those events into lines for
 * comparison. In the other direction, sdk_ gives back the Java calls the wrappers made. Where a
 * message must reach a wrapper, the hash is set before Create, since routing depends on the value
 * the new Java object reports. A wrapper released without Dispose writes a leak warning to the
 * console, so tests that do not check this dispose their wrappers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Native/NativeInterstitialAd.h"
#include "Sdk/Ads/Native/NativePrestitialAd.h"
#include "Sdk/Ads/Native/NativeRewardedAd.h"
#include "Sdk/Ads/Native/tests/ShownText.h"

namespace Qalvi::QADE {
namespace {

using stavo::testing::EngineTest;
using Texts = std::vector<std::string>;

using Testing::Show;

// The events of a wrapper as "Event(surface, stage|impression, credit)" lines.
class EventLog {
 public:
  // The handlers capture this log's address, so it must not move or die while the wrapper can
  // raise events. The name is kept as a bare pointer, which needs strings that outlive the
  // handler, as these literals do.
  void Listen(RewardedAd& ad) {
    const auto typed = [this](const char* name) {
      return [this, name](const RewardedAd*, const RewardedAdEventArgs& args) {
        // Show writes an absent value as none and an empty string as a pair of quotes, so the
        // tests can tell the two apart.
        lines.push_back(std::string(name) + "(" + Show(args.SurfaceName) + ", " + Show(args.Stage) + ", " +
                        Show(args.ImpressionId) + ", " + (args.DidReceiveCredit ? "credit" : "no credit") +
                        (args.LoadedAdDetails ? ", details" : "") + ")");
      };
    };
    ad.AdLoaded.Subscribe(typed("AdLoaded"));
    ad.AdDisplayed.Subscribe(typed("AdDisplayed"));
    ad.AdClicked.Subscribe(typed("AdClicked"));
    ad.AdFailedToDisplay.Subscribe(typed("AdFailedToDisplay"));
    ad.AdFailedMemoryThreshold.Subscribe(typed("AdFailedMemoryThreshold"));
    ad.AdDismissedWithResult.Subscribe(typed("AdDismissedWithResult"));
    ad.AdFailedToLoad.Subscribe([this](const RewardedAd*) { lines.push_back("AdFailedToLoad"); });
  }

  // Lines from this overload leave out the impression and the credit, which helps to tell them
  // from rewarded lines when one log hears several wrappers.
  void Listen(InterstitialAd& ad) {
    const auto typed = [this](const char* name) {
      return [this, name](const InterstitialAd*, const AdEventArgs& args) {
        lines.push_back(std::string(name) + "(" + Show(args.SurfaceName) + ", " + Show(args.Stage) +
                        (args.LoadedAdDetails ? ", details" : "") + ")");
      };
    };
    const auto plain = [this](const char* name) { return [this, name](const InterstitialAd*) { lines.push_back(name); }; };
    ad.AdLoaded.Subscribe(typed("AdLoaded"));
    ad.AdDisplayed.Subscribe(typed("AdDisplayed"));
    ad.AdClicked.Subscribe(typed("AdClicked"));
    ad.AdDismissed.Subscribe(typed("AdDismissed"));
    ad.AdFailedToDisplay.Subscribe(typed("AdFailedToDisplay"));
    ad.AdFailedMemoryThreshold.Subscribe(typed("AdFailedMemoryThreshold"));
    ad.AdSkipped.Subscribe(plain("AdSkipped"));
    ad.AdFailedToLoad.Subscribe(plain("AdFailedToLoad"));
  }

  // Prestitial events are logged as bare names, except for the memory event, which brings
  // arguments.
  void Listen(PrestitialAd& ad) {
    const auto plain = [this](const char* name) { return [this, name](const PrestitialAd*) { lines.push_back(name); }; };
    ad.AdLoaded.Subscribe(plain("AdLoaded"));
    ad.AdDisplayed.Subscribe(plain("AdDisplayed"));
    ad.AdClicked.Subscribe(plain("AdClicked"));
    ad.AdDismissed.Subscribe(plain("AdDismissed"));
    ad.AdSkipped.Subscribe(plain("AdSkipped"));
    ad.AdFailedToDisplay.Subscribe(plain("AdFailedToDisplay"));
    ad.AdFailedToLoad.Subscribe(plain("AdFailedToLoad"));
    ad.AdFailedMemoryThreshold.Subscribe([this](const PrestitialAd*, const AdEventArgs& args) {
      lines.push_back("AdFailedMemoryThreshold(" + Show(args.SurfaceName) + ", " + Show(args.Stage) + ")");
    });
  }

  Texts lines;
};

// NativeInterface and ConsentManager both hold shared state, and one test here switches on passive
// mode through the shared instance. Both are therefore reset before and after each test.
class NativeFullScreenAdTest : public EngineTest {
 protected:
  NativeFullScreenAdTest() {
    NativeInterface::Reset();
    NativeInterface::Initialize();
    ConsentManager::ResetForNewRun();
  }
  ~NativeFullScreenAdTest() override {
    NativeInterface::Reset();
    ConsentManager::ResetForNewRun();
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::ConsoleCapture console_;
};

TEST_F(NativeFullScreenAdTest, RewardedColonMessagesRaiseTheirEventsOnlyWithEnoughPieces) {
  using Type = NativeRewardedAd::NativeMessageType;
  struct Case {
    Type type;
    std::string text;
    Texts events;
  };
  // Displayed, clicked and failed-to-display texts need three pieces and ignore a fourth. An empty
  // surface becomes absent, but an empty impression id stays an empty string. A dismissal puts the
  // credit flag before the surface; of the flags tried, 1 gives credit, while "true" and an empty
  // flag do not. The memory text has the stage first, so "1234:preload:main" means surface main
  // and stage preload. AdFailedToLoad needs only the hash. AdLoaded raises nothing in this form.
  const std::vector<Case> cases{
      {Type::AdDisplayed, "1234:home:imp-1", {"AdDisplayed(\"home\", none, \"imp-1\", no credit)"}},
      {Type::AdDisplayed, "1234::abc", {"AdDisplayed(none, none, \"abc\", no credit)"}},
      {Type::AdDisplayed, "1234:main", {}},
      {Type::AdClicked, "1234:home:", {"AdClicked(\"home\", none, \"\", no credit)"}},
      {Type::AdFailedToDisplay, "1234:home:imp-1:extra", {"AdFailedToDisplay(\"home\", none, \"imp-1\", no credit)"}},
      {Type::AdDismissed, "1234:1:main:abc", {"AdDismissedWithResult(\"main\", none, \"abc\", credit)"}},
      {Type::AdDismissed, "1234:true:main:abc", {"AdDismissedWithResult(\"main\", none, \"abc\", no credit)"}},
      {Type::AdDismissed, "1234::main:abc", {"AdDismissedWithResult(\"main\", none, \"abc\", no credit)"}},
      {Type::AdDismissed, "1234:1:main", {}},
      {Type::AdFailedToLoad, "1234", {"AdFailedToLoad"}},
      {Type::AdFailedMemoryThreshold, "1234:preload:main", {"AdFailedMemoryThreshold(\"main\", \"preload\", none, no credit)"}},
      {Type::AdLoaded, "1234:x:y:z", {}},
  };
  sdk_->SetNextHashCode(1234);
  const auto ad = NativeRewardedAd::Create("rv");
  EventLog log;
  log.Listen(*ad);

  for (const auto& [type, text, events] : cases) {
    log.lines.clear();
    NativeRewardedAd::RaiseEventForNativeMessage(text, static_cast<std::int32_t>(type));
    EXPECT_EQ(log.lines, events) << text;
  }
  // A known hash with too few pieces is dropped without a warning.
  EXPECT_TRUE(console_.Texts().empty());

  // A negative number is a valid hash that no wrapper has here, and "x1234" is not a number, yet
  // both end in the same not-found warning. An empty text has its own message.
  for (const std::string text : {"-1234:home:imp-1", "x1234:home:imp-1", ""}) {
    NativeRewardedAd::RaiseEventForNativeMessage(text, static_cast<std::int32_t>(Type::AdDisplayed));
  }
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(console_.Texts(), (Texts{"[] RaiseEventForNativeMessage() RewardedAd handle not found.",
                                     "[] RaiseEventForNativeMessage() RewardedAd handle not found.",
                                     "[] NativeRewardedAd RaiseEventForNativeMessage has invalid message"}));
  ad->Dispose();
}

TEST_F(NativeFullScreenAdTest, JsonMessagesReachTheirWrapperByHashAndKeepTheCreativeType) {
  // Each hash set here applies to the next object created, so the messages can address the three
  // wrappers as 11, 22 and 33.
  sdk_->SetNextHashCode(11);
  const auto rewarded = NativeRewardedAd::Create("rv");
  sdk_->SetNextHashCode(22);
  const auto interstitial = NativeInterstitialAd::Create("i12");
  sdk_->SetNextHashCode(33);
  const auto prestitial = NativePrestitialAd::Create("p12");
  EventLog log;
  log.Listen(*rewarded);
  log.Listen(*interstitial);
  log.Listen(*prestitial);

  // These are fragments without outer braces; the messages that use them add the closing brace.
  // The second one holds only null and zero, which counts as having no details, as the second
  // expected AdLoaded line shows.
  const std::string details = R"("loadedAdDetails": {"SlotName": "s", "LineItemId": 3})";
  const std::string emptyDetails = R"("loadedAdDetails": {"SlotName": null, "Revenue": 0})";
  NativeRewardedAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "11", "impressionId": "imp", )" + details + "}", 0);
  NativeRewardedAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "11", )" + emptyDetails + "}", 0);
  // A rewarded ad raises nothing for JSON type 1; its displayed event comes through the colon
  // form.
  NativeRewardedAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "11"})", 1);
  NativeInterstitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "22", "adCreativeType": "video", )" + details + "}", 0);
  NativeInterstitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "22", "surfaceName": "end"})", 1);
  // An empty surface in this JSON becomes absent, so the dismissal logs none.
  NativeInterstitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "22", "surfaceName": ""})", 3);
  NativeInterstitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "22"})", 4);
  NativeInterstitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "22", "surfaceName": "s", "stage": "low"})", 7);
  NativePrestitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "33", "adCreativeType": "image"})", 0);
  // Unlike the interstitial, the prestitial memory event drops the surface and keeps only the
  // stage.
  NativePrestitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "33", "surfaceName": "s", "stage": "low"})", 7);
  NativePrestitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "33"})", 6);

  EXPECT_EQ(log.lines, (Texts{"AdLoaded(none, none, \"imp\", no credit, details)",
                              "AdLoaded(none, none, none, no credit)",
                              "AdLoaded(none, none, details)",
                              "AdDisplayed(\"end\", none)",
                              "AdDismissed(none, none)",
                              "AdSkipped",
                              "AdFailedMemoryThreshold(\"s\", \"low\")",
                              "AdLoaded",
                              "AdFailedMemoryThreshold(none, \"low\")",
                              "AdFailedToLoad"}));
  // The creative type arrives with the loaded message and survives the later messages that do not
  // carry it.
  EXPECT_EQ(interstitial->AdCreativeType(), "video");
  EXPECT_EQ(prestitial->AdCreativeType(), "image");
  EXPECT_TRUE(console_.Texts().empty());

  for (auto* ad : std::initializer_list<AdObject*>{rewarded.get(), interstitial.get(), prestitial.get()}) ad->Dispose();
}

TEST_F(NativeFullScreenAdTest, UnroutedJsonMessagesWarnAsTheirKindSays) {
  sdk_->SetNextHashCode(22);
  const auto interstitial = NativeInterstitialAd::Create("i12");
  sdk_->SetNextHashCode(33);
  const auto prestitial = NativePrestitialAd::Create("p12");
  EventLog log;
  log.Listen(*interstitial);
  log.Listen(*prestitial);
  AdLogger::SetImplementation("Native");

  NativeRewardedAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "99"})", 0);
  // Text that does not parse gives two lines for an interstitial: the JSON error, then the
  // not-found warning. The prestitial, fed "[1" below, logs only the JSON error.
  NativeInterstitialAd::RaiseEventForNativeJsonMessage("not json", 1);
  // Neither kind raises an event for type 9, but only the interstitial warns about it. One call
  // thus gives two lines and another gives none, so the six calls still add up to six lines.
  NativeInterstitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "22"})", 9);
  NativePrestitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "33"})", 9);
  NativePrestitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "-33"})", 1);
  NativePrestitialAd::RaiseEventForNativeJsonMessage("[1", 1);
  // Put back before the checks, since a failing ASSERT leaves the test at once and the name would
  // stay set for later tests.
  AdLogger::SetImplementation("");

  EXPECT_TRUE(log.lines.empty());
  const Texts lines = console_.Texts();
  ASSERT_EQ(lines.size(), 6U);
  EXPECT_EQ(lines[0], "[Native] RaiseEventForNativeJsonMessage() RewardedAd handle not found.");
  // rfind with position 0 only tests how the line starts. The middle holds the exception's own
  // wording and is left unchecked.
  EXPECT_EQ(lines[1].rfind("[Native] NativeAdMessage: JSON Error! Exception message: ", 0), 0U);
  // The expected tail is 24 characters long, so the number has to follow any change to that text.
  EXPECT_EQ(lines[1].substr(lines[1].size() - 24), " String object: not json");
  EXPECT_EQ(lines[2], "[Native] NativeInterstitialAd: RaiseEventForNativeJsonMessage: NativeInterstitialAd handle not found.");
  EXPECT_EQ(lines[3], "[Native] NativeInterstitialAd: NativeInterstitialAd RaiseEventForNativeJsonMessage: Invalid NativeMessageType");
  EXPECT_EQ(lines[4], "[Native] RaiseEventForNativeJsonMessage() NativePrestitialAd handle not found.");
  EXPECT_EQ(lines[5].rfind("[Native] NativeAdMessage: JSON Error! Exception message: ", 0), 0U);

  interstitial->Dispose();
  prestitial->Dispose();
}

TEST_F(NativeFullScreenAdTest, EachOperationIsOneCallWithTheAdAndNoneWithoutOne) {
  const auto rewarded = NativeRewardedAd::Create("rv");
  const auto interstitial = NativeInterstitialAd::Create("i12");
  const auto prestitial = NativePrestitialAd::Create("p12");
  // No Java ad stands behind a rewarded wrapper without a slot, so its Available, Precache and
  // Dispose add nothing to the expected calls.
  const auto noSlot = NativeRewardedAd::Create(std::nullopt);
  sdk_->ClearCalls();

  rewarded->Precache();
  rewarded->Show("home");
  rewarded->Show(std::nullopt);
  // The test SDK was given no answers, so the call is made but comes back false, and the image url
  // after it comes back absent.
  EXPECT_FALSE(rewarded->Available());
  EXPECT_EQ(rewarded->OfferImageUrl(), std::nullopt);
  rewarded->DidPrompt("s");
  rewarded->DidPromptAccept();
  rewarded->DidSurface("s");
  rewarded->DidSurfaceClick("s");
  rewarded->DidNotOfferAd();
  // The second argument does not show up in the recorded call, which gets only the ad and the
  // surface.
  interstitial->Show("end", true);
  prestitial->Show();
  EXPECT_FALSE(noSlot->Available());
  noSlot->Precache();
  rewarded->Dispose();
  // A second Dispose sends nothing, so destroyRewardedAd appears once in the list.
  rewarded->Dispose();
  interstitial->Dispose();
  prestitial->Dispose();
  noSlot->Dispose();

  EXPECT_EQ(sdk_->CallTexts(), (Texts{"precacheRewardedAd(RewardedAd#1)",
                                      "showRewardedAd(RewardedAd#1, PlayerActivity, \"home\")",
                                      "showRewardedAd(RewardedAd#1, PlayerActivity, null)",
                                      "isRewardedAdAvailable(RewardedAd#1)",
                                      "getOfferImageURL(RewardedAd#1)",
                                      "didPrompt(RewardedAd#1, \"s\")",
                                      "didPromptAccept(RewardedAd#1, null)",
                                      "didSurface(RewardedAd#1, \"s\")",
                                      "didSurfaceClick(RewardedAd#1, \"s\")",
                                      "didNotOfferAd(RewardedAd#1)",
                                      "showInterstitialAd(InterstitialAd#2, \"end\")",
                                      "showIfAvailable(PrestitialAd#3)",
                                      "destroyRewardedAd(RewardedAd#1)",
                                      "destroyInterstitialAd(InterstitialAd#2)",
                                      "destroyPrestitialAd(PrestitialAd#3)"}));
}

TEST_F(NativeFullScreenAdTest, ADisposedWrapperHearsNothingAndAReleasedOneWarnsThatItLeaks) {
  sdk_->SetNextHashCode(5);
  auto rewarded = NativeRewardedAd::Create("rv");
  EventLog log;
  log.Listen(*rewarded);
  rewarded->Dispose();
  // Dispose has taken the hash out of the routing, so a message that arrives late is reported as
  // not found and raises no event.
  NativeRewardedAd::RaiseEventForNativeMessage("5:home:imp", 1);
  EXPECT_TRUE(log.lines.empty());
  rewarded.reset();

  // These three are released as soon as they are made, without Dispose. The warnings differ
  // between the kinds, down to the spacing, and are compared exactly.
  NativeRewardedAd::Create("rv").reset();
  NativeInterstitialAd::Create("i12").reset();
  NativePrestitialAd::Create("p12").reset();

  EXPECT_EQ(console_.Texts(),
            (Texts{"[] RaiseEventForNativeMessage() RewardedAd handle not found.",
                   "[] Dispose() has not been called.  This RewardedAd object is leaking.",
                   "[] NativeInterstitialAd: Dispose() has not been called. This NativeInterstitialAd object is leaking.",
                   "[] Dispose() has not been called. This NativePrestitialAd object is leaking."}));
}

TEST_F(NativeFullScreenAdTest, AJavaObjectWhoseHashIsTakenLeavesTheNewWrapperUnroutedWithoutFailing) {
  sdk_->SetNextHashCode(77);
  const auto first = NativeRewardedAd::Create("a");
  // Both Java objects report 77. The first wrapper keeps the entry; the second is created without
  // one, with a single warning and no exception.
  sdk_->SetNextHashCode(77);
  // Declared before the check because ASSERT_NO_THROW runs its statement in an inner block, where
  // a variable declared there would end.
  std::shared_ptr<NativeRewardedAd> second;
  ASSERT_NO_THROW(second = NativeRewardedAd::Create("b"));
  EventLog firstLog;
  firstLog.Listen(*first);
  EventLog secondLog;
  secondLog.Listen(*second);

  // Disposing the unregistered wrapper must not remove the entry for 77, or the next message would
  // find nobody.
  second->Dispose();
  NativeRewardedAd::RaiseEventForNativeMessage("77", static_cast<std::int32_t>(NativeRewardedAd::NativeMessageType::AdFailedToLoad));

  EXPECT_EQ(firstLog.lines, Texts{"AdFailedToLoad"}) << "the second's disposal leaves the first's entry";
  EXPECT_TRUE(secondLog.lines.empty());
  EXPECT_EQ(console_.Texts(), (Texts{"[] WeakReferenceMap: an object is already registered for hash 77; the new "
                                     "object is not registered"}));
  first->Dispose();
}

TEST_F(NativeFullScreenAdTest, AConsentCreativeShowsTheFirstLayerAndIsDismissedAtOnceInPassiveMode) {
  // Passive mode makes ShowFirstLayer fail. The failure is logged, and the wrapper raises its
  // dismissed event right after the displayed one.
  ConsentManager::Instance()->SetEnablePassiveMode(true);
  sdk_->SetNextHashCode(22);
  const auto interstitial = NativeInterstitialAd::Create("i12");
  sdk_->SetNextHashCode(33);
  const auto prestitial = NativePrestitialAd::Create("p12");
  EventLog log;
  log.Listen(*interstitial);
  log.Listen(*prestitial);

  // The load message stores the creative type and the display message acts on it, so they have to
  // come in this order. Case does not matter: CMP here and cmp below both lead to the first layer.
  NativeInterstitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "22", "adCreativeType": "CMP"})", 0);
  NativeInterstitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "22", "surfaceName": "end"})", 1);
  NativePrestitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "33", "adCreativeType": "cmp"})", 0);
  NativePrestitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "33"})", 1);
  // The blank type replaces the stored CMP, so the next display is an ordinary one with no
  // dismissal after it.
  NativeInterstitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "22", "adCreativeType": " "})", 0);
  NativeInterstitialAd::RaiseEventForNativeJsonMessage(R"({"objectHashCode": "22", "surfaceName": "end"})", 1);

  EXPECT_EQ(log.lines, (Texts{"AdLoaded(none, none)", "AdDisplayed(\"end\", none)", "AdDismissed(\"end\", none)",
                              "AdLoaded", "AdDisplayed", "AdDismissed", "AdLoaded(none, none)",
                              "AdDisplayed(\"end\", none)"}));
  EXPECT_EQ(console_.Texts(), (Texts{"[] NativeInterstitialAd: Failed to call ShowFirstLayer. Error: ShowFirstLayer "
                                     "cannot be invoked when Passive Mode is enabled",
                                     "[] [NativePrestitialAd] Failed to call ShowFirstLayer. Error: ShowFirstLayer "
                                     "cannot be invoked when Passive Mode is enabled"}));
  interstitial->Dispose();
  prestitial->Dispose();
}

}  // namespace
}  // namespace Qalvi::QADE
