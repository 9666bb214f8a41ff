/*
 * Takes interstitial, rewarded and prestitial controllers through loading, showing, closing and
 * failing, and checks what the game, the report service and the platform each get to see. A
 * typical test builds a controller with Make, loads it from a SelectAds answer, calls Show and
 * steps the host until the ad is displayed. Time moves when a test advances timers_, while
 * container answers, dialogs and closes arrive through the simulated platform as frames run. The
 * reports pile up within a test, so counts and indexes depend on what was reported earlier in it.
 * Prestitial load blocks are keyed by slot name and shared between controllers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Base/Guid.h"
#include "Sdk/Ads/StavoQade/MraidCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/PrestitialController.h"
#include "Sdk/Ads/StavoQade/RewardedController.h"
#include "Sdk/Ads/StavoQade/StavoQadeCredit.h"
#include "Sdk/Ads/StavoQade/tests/FullscreenDisplayTestSupport.h"

namespace Qalvi::QADE::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Base = InterstitialControllerBase;
using States = Base::DisplayStates;

using InterstitialDisplayTest = FullscreenDisplayTest;
using RewardedDisplayTest = FullscreenDisplayTest;
using PrestitialDisplayTest = FullscreenDisplayTest;

// Prestitial blocks are process-wide and outlive a test: each test that loads a prestitial takes a
// slot name of its own.
std::string UniqueSlotName() { return "pre_" + sys::Guid::NewGuid().ToString(); }

// The report types queued from `from` on.
std::vector<std::string> Since(const std::vector<std::string>& types, std::size_t from) {
  // The start is clamped to the list's size, so a position past the end gives an empty list and no
  // invalid iterator: with 5 types and a start of 7 the range runs from 5 to 5.
  return {types.begin() + static_cast<std::ptrdiff_t>(std::min(from, types.size())), types.end()};
}

// Follows one interstitial with a close delay of 5 s from loading to dismissal. It pins the exact
// order of adapter calls and reports, so a step that is moved, doubled or left out shows up here.
TEST_F(InterstitialDisplayTest, AReadyAdIsShownInAContainerAndClosedByThePlayerOnceTheDelayAllows) {
  auto ad = Make<InterstitialController>();
  ASSERT_TRUE(Load(*ad, SelectAdsJson({LineItemJson(1)}, R"(,"interstitialCloseDelay":5)")));
  int displayed = 0;
  int dismissed = 0;
  std::vector<std::string> surfaces;
  ad->AdDisplayed.Subscribe([&](const InterstitialAd*, const AdEventArgs& args) {
    ++displayed;
    surfaces.push_back(args.SurfaceName.value_or("none"));
  });
  ad->AdDismissed.Subscribe([&](const InterstitialAd*, const AdEventArgs&) { ++dismissed; });
  // Taken after the load, so that Since leaves out the load's own reports and the show's reports
  // can be compared as an exact sequence.
  const std::size_t loaded = ReportTypes().size();

  ad->Show(std::string("level_end"));
  // Show returns before the container has come: the state is Opening until frames have been run.
  EXPECT_EQ(ad->DisplayState, States::Opening);
  ASSERT_TRUE(StepUntilDisplayed(*ad));
  EXPECT_EQ(displayed, 1);
  EXPECT_THAT(surfaces, ElementsAre("level_end"));
  // The container tells that it is visible.
  EXPECT_THAT(ad->Adapter().calls, ElementsAre("ShowAd", "OnAdVisible"));
  // The attempt and the chosen line item are reported before the display, and the impression
  // reports follow it. ElementsAre also fails on an extra or repeated report.
  EXPECT_THAT(Since(ReportTypes(), loaded), ElementsAre("attemptAd", "showLineItem", "displayedAd", "impression",
                                                        "impression_surfaced", "impression_details", "impression_ilrd"));
  ASSERT_TRUE(ClientStorage::GetLastFullScreenAdImpressionDetails());
  EXPECT_EQ(ClientStorage::GetLastFullScreenAdImpressionDetails()->impressionId, "imp-1");

  // Before the delay has passed the player's close is not heard.
  const std::int32_t container = Platform().LastPeer(Helper::kContainerPeer);
  // This close falls inside the delay. After two frames and 4.9 s the adapter has still had no
  // RequestClose, so an early close is dropped and not kept for later.
  Platform().RequestUserClose(container);
  Host().RunFrames(2);
  timers_.Advance(4.9);
  EXPECT_THAT(ad->Adapter().calls, ElementsAre("ShowAd", "OnAdVisible"));
  // 4.9 s and 0.1 s make up the 5 s delay. The adapter is told first that closing is allowed and
  // then that this has changed.
  timers_.Advance(0.1);
  EXPECT_THAT(ad->Adapter().calls, ElementsAre("ShowAd", "OnAdVisible", "CloseAllowed", "OnCloseAllowedChanged"));

  // The same request on the same container now goes through: the adapter gets RequestClose, the
  // container is closed once and the game hears one dismissal.
  Platform().RequestUserClose(container);
  ASSERT_TRUE(StepUntil([&] { return ad->DisplayState == States::Idle; }));
  EXPECT_THAT(ad->Adapter().calls, Contains("RequestClose"));
  EXPECT_EQ(Platform().CallTextsOf("closeAdContainer").size(), 1U);
  EXPECT_EQ(dismissed, 1);
  // The load state goes back to Idle together with the display state, so a shown ad is used up and
  // the next show needs a new load.
  EXPECT_EQ(ad->LoadState, Base::LoadStates::Idle);
  EXPECT_THAT(ReportTypes(), Contains("dismissedAd"));
}

// Runs one show for each delay setting and checks closeAllowed just before and exactly at the
// expected moment.
TEST_F(InterstitialDisplayTest, TheCloseDelayComesFromTheLineItemOrTheConfiguredDefault) {
  struct Case {
    const char* slotField;
    double allowedAfter;
  };
  const Case cases[] = {
      {R"(,"interstitialCloseDelay":0)", 0},
      {R"(,"interstitialCloseDelay":3)", 3},
      // A negative delay takes "defaultInterstitialCloseDelay".
      {R"(,"interstitialCloseDelay":-1)", 7},
  };
  for (const Case& test : cases) {
    // The default of 7 is configured in every case, so the cases with 0 and 3 also prove that a
    // delay given by the slot wins over it.
    auto ad = Make<InterstitialController>({{"defaultInterstitialCloseDelay", sys::Object(std::int32_t{7})}});
    ASSERT_TRUE(Load(*ad, SelectAdsJson({LineItemJson(1)}, test.slotField))) << test.slotField;
    ad->Show(std::string("level_end"));
    ASSERT_TRUE(StepUntilDisplayed(*ad)) << test.slotField;
    // A delay of 0 must allow the close without the clock moving. Otherwise half a second is held
    // back: for 3 the checks fall at 2.5 s and 3 s, for the default of 7 at 6.5 s and 7 s.
    if (test.allowedAfter > 0) {
      EXPECT_FALSE(ad->closeAllowed) << test.slotField;
      timers_.Advance(test.allowedAfter - 0.5);
      EXPECT_FALSE(ad->closeAllowed) << test.slotField;
      timers_.Advance(0.5);
    }
    EXPECT_TRUE(ad->closeAllowed) << test.slotField;
    EXPECT_THAT(ad->Adapter().calls, Contains("CloseAllowed")) << test.slotField;
  }
}

// Exercises pause, resume and restart on one running delay of 10 s, so each step starts from the
// remainder the step before it left behind.
TEST_F(InterstitialDisplayTest, APausedCloseDelayResumesWithTheWholeSecondsLeftAndARestartBeginsAgain) {
  auto ad = Make<InterstitialController>();
  ASSERT_TRUE(Load(*ad, SelectAdsJson({LineItemJson(1)}, R"(,"interstitialCloseDelay":10)")));
  ad->Show(std::string("level_end"));
  ASSERT_TRUE(StepUntilDisplayed(*ad));

  timers_.Advance(4.5);
  ad->PauseCloseDelayTimer();
  // Far more than the delay passes while paused, and closing stays forbidden: paused time does not
  // count.
  timers_.Advance(100);
  EXPECT_FALSE(ad->closeAllowed);
  // 4.5 s elapsed count as 4: 6 s are left.
  ad->ResumeCloseDelayTimer();
  timers_.Advance(5.9);
  EXPECT_FALSE(ad->closeAllowed);
  // The restart comes with 0.1 s left and throws that remainder away. The full 10 s run again,
  // which is why 9.9 s are not enough and the next 0.1 s are.
  ad->RestartCloseDelay();
  timers_.Advance(9.9);
  EXPECT_FALSE(ad->closeAllowed);
  timers_.Advance(0.1);
  EXPECT_TRUE(ad->closeAllowed);
  // A resume without a pause starts nothing.
  ad->ResumeCloseDelayTimer();
  // A resume that used the old remainder once more would be seen here as a live timer of 6 s.
  EXPECT_THAT(timers_.Live(), Not(Contains(6.0)));
}

// With a frequency of 0 a show ends as skipped: it is reported and raised as an event, but no
// container is created and the ad stays Ready.
TEST_F(InterstitialDisplayTest, AFrequencyOfNothingSkipsEveryShowAndKeepsTheLoadedAd) {
  auto ad = Make<InterstitialController>({{"interstitialAdFrequency", sys::Object(std::int32_t{0})}});
  ASSERT_TRUE(Load(*ad, SelectAdsJson({LineItemJson(1)})));
  int skipped = 0;
  ad->AdSkipped.Subscribe([&](const InterstitialAd*) { ++skipped; });
  // The second show proves that a skip uses nothing up: the ad is still loaded, the state is Idle,
  // and the show is skipped again in place of being refused.
  for (int show = 0; show < 2; ++show) ad->Show(std::string("level_end"));
  // Frames are run before counting, so that an event raised in a later frame would be counted too.
  Host().RunFrames(2);
  EXPECT_EQ(skipped, 2);
  EXPECT_EQ(Reports("skippedAd").size(), 2U);
  EXPECT_EQ(ad->LoadState, Base::LoadStates::Ready);
  EXPECT_EQ(ad->DisplayState, States::Idle);
  EXPECT_THAT(Platform().CallTextsOf("createInterstitialAdContainer"), IsEmpty());
}

// Show stores the surface before it checks the display state. A refused call therefore still
// changes SurfaceName, although it starts no second display.
TEST_F(InterstitialDisplayTest, ASecondShowIsRefusedButHasAlreadyTakenItsSurface) {
  auto ad = Make<InterstitialController>();
  ASSERT_TRUE(Load(*ad, SelectAdsJson({LineItemJson(1)})));
  ad->Show(std::string("level_end"));
  // No frame is run between the two calls, so the first show is still opening when the second one
  // comes.
  ad->Show(std::string("shop"));
  EXPECT_EQ(Lines("InterstitialControllerBase show: display state is not idle"), 1U);
  EXPECT_EQ(ad->SurfaceName, "shop");
  // A missing surface is turned down with a message of its own. The container count below stays at
  // 1 through both refused calls.
  ad->Show(std::nullopt);
  EXPECT_EQ(Lines("InterstitialControllerBase show: Surface should not be null or empty"), 1U);
  EXPECT_EQ(Platform().CallTextsOf("createInterstitialAdContainer").size(), 1U);
}

// Covers a platform that accepts the container request but does not answer in time. The failure is
// reported at the timeout, while the controller stays in Opening until it can close the late
// container.
TEST_F(InterstitialDisplayTest, AContainerThatNeverComesFailsTheShowAtTheDisplayTimeOutAndIsClosedWhenItDoes) {
  // Holds back the created message, which the test later posts by hand. Without this the container
  // would come within the next frames and the timeout would not be reached.
  Platform().SetContainersAnswer(false);
  auto ad = Make<InterstitialController>();
  ASSERT_TRUE(Load(*ad, SelectAdsJson({LineItemJson(1)})));
  ad->Show(std::string("level_end"));
  Host().RunFrames(2);
  timers_.Advance(15);
  EXPECT_EQ(Lines("InterstitialControllerBase OnDisplayTimeout: Failed to display ad on time"), 1U);
  EXPECT_THAT(Reports(), Contains("failedAd | LOAD_FAILED | OnDisplayTimeout"));
  // The ad is marked completed and waits for its container, which is closed once it comes.
  EXPECT_EQ(ad->DisplayState, States::Opening);
  // The message must carry the identifier of the container this show asked for, which is the last
  // one created.
  Platform().PostAbout("OnAdContainerCreated", Platform().LastPeer(Helper::kContainerPeer));
  ASSERT_TRUE(StepUntil([&] { return ad->DisplayState == States::Idle; }));
  EXPECT_EQ(Platform().CallTextsOf("closeAdContainer").size(), 1U);
  // The late container is closed without the ad being displayed in it, so a show that has already
  // failed does not count as a display.
  EXPECT_THAT(Reports("displayedAd"), IsEmpty());
}

// A null answer to the create call fails the show inside Show itself. The controller must come out
// of it Idle, or the following show would be refused.
TEST_F(InterstitialDisplayTest, AContainerThePlatformRefusesFailsTheShowAndTheNextShowWorks) {
  auto ad = Make<InterstitialController>();
  ASSERT_TRUE(Load(*ad, SelectAdsJson({LineItemJson(1)})));
  int failedToDisplay = 0;
  ad->AdFailedToDisplay.Subscribe([&](const InterstitialAd*, const AdEventArgs&) { ++failedToDisplay; });
  // Applies to the next create call alone, so the second show below gets its container.
  Platform().AnswerNullOnNextCreate("createInterstitialAdContainer");

  ad->Show(std::string("level_end"));
  EXPECT_EQ(ad->DisplayState, States::Idle);
  EXPECT_THAT(Reports(), Contains("failedAd | DISPLAY_FAILED | adContainer could not be created"));
  EXPECT_THAT(ReportTypes(), Contains("failedAdDetails"));
  // Before any impression only the report service hears of it.
  EXPECT_EQ(failedToDisplay, 0);

  // The failed ad is not shown again: the next show loads for itself. The answer is exchanged
  // beforehand, and line item 2 proves that the displayed ad comes from the new load.
  AnswerSelectAds(SelectAdsJson({LineItemJson(2)}));
  ad->Show(std::string("level_end"));
  ASSERT_TRUE(StepUntilDisplayed(*ad));
  EXPECT_EQ(Lines("InterstitialControllerBase show: display state is not idle"), 0U);
  EXPECT_EQ(ad->AdSlot->Ad->LineItemId, 2);
}

// Show without a loaded ad starts a load and waits for it behind a progress dialog. When the load
// fills nothing, the waiting show has to end too and take the dialog away.
TEST_F(InterstitialDisplayTest, AWaitingShowFailsQuietlyWhenTheLoadFails) {
  auto ad = Make<InterstitialController>();
  int failedToDisplay = 0;
  ad->AdFailedToDisplay.Subscribe([&](const InterstitialAd*, const AdEventArgs&) { ++failedToDisplay; });
  // A slot without line items: the request succeeds, but there is nothing to load.
  AnswerSelectAds(SelectAdsJson({}));
  ad->Show(std::string("level_end"));
  // No frame has run yet, so the load cannot have failed and the show is still seen waiting.
  EXPECT_EQ(ad->DisplayState, States::Waiting);
  EXPECT_THAT(Platform().CallTextsOf("showProgressDialog"), ElementsAre(HasSubstr("Loading...")));
  ASSERT_TRUE(StepUntil([&] { return ad->DisplayState == States::Idle; }));
  // Before any impression the game hears only that the load failed.
  EXPECT_EQ(failedToDisplay, 0);
  EXPECT_THAT(ReportTypes(), Contains("failedAd"));
  EXPECT_THAT(ReportTypes(), Contains("failedAdDetails"));
  EXPECT_THAT(Platform().CallTextsOf("dismissProgressDialog"), Not(IsEmpty()));
}

// A show restricted to precached ads does not load by itself. It fails at once, and the reported
// cause depends on whether a precache was made and how that ended.
TEST_F(InterstitialDisplayTest, APrecachedOnlyShowFailsWithWhatThePrecacheCameTo) {
  struct Case {
    const char* name;
    // None: no precache at all.
    std::optional<std::string> answer;
    std::string expected;
  };
  // The cases cover no precache, a server that names the slot as unfulfilled, and a slot answered
  // without line items. They lead to NO_AD, UNFULFILLED and LOAD_FAILED in that order.
  const Case cases[] = {
      {"never precached", std::nullopt,
       "failedAd | NO_AD | game called i12.show with precachedOnly flag without ever trying to precache"},
      {"unfulfilled", R"({"adSlots":[],"errors":[{"adSlotName":"inter_level","unfulfilledCause":"0010"}]})",
       "failedAd | UNFULFILLED | game called i12.show with precachedOnly flag but precache failed"},
      {"nothing to load", SelectAdsJson({}),
       "failedAd | LOAD_FAILED | game called i12.show with precachedOnly flag but precache failed"},
  };
  for (const Case& test : cases) {
    // The reports of the case before would otherwise satisfy Contains and raise the loadAd count.
    store_->added.clear();
    auto ad = Make<InterstitialController>();
    int failedToDisplay = 0;
    ad->AdFailedToDisplay.Subscribe([&](const InterstitialAd*, const AdEventArgs&) { ++failedToDisplay; });
    if (test.answer) {
      AnswerSelectAds(*test.answer);
      ad->Precache();
      ASSERT_TRUE(StepUntil([&] { return ad->LoadState == Base::LoadStates::Failed; })) << test.name;
    }
    ad->Show(std::string("level_end"), true);
    // The loadAd count is 1 when the case made a precache and 0 when it made none, so the show has
    // added no load of its own.
    EXPECT_THAT(Reports(), Contains(test.expected)) << test.name;
    // No second load, and before an impression the game hears nothing of the show.
    EXPECT_EQ(Reports("loadAd").size(), test.answer ? 1U : 0U) << test.name;
    EXPECT_EQ(failedToDisplay, 0) << test.name;
    EXPECT_EQ(ad->DisplayState, States::Idle) << test.name;
  }
}

// Expiry is checked when the ad is shown. The show drops the old ad, loads a new one and carries
// on under the surface it was called with, so the game sees one display.
TEST_F(InterstitialDisplayTest, AnExpiredAdIsDiscardedAtTheShowAndAFreshOneShownUnderTheSameSurface) {
  auto ad = Make<InterstitialController>({{"precacheTTL", sys::Object(std::int32_t{60})}});
  ASSERT_TRUE(Load(*ad, SelectAdsJson({LineItemJson(1)})));
  std::vector<std::string> surfaces;
  ad->AdDisplayed.Subscribe(
      [&](const InterstitialAd*, const AdEventArgs& args) { surfaces.push_back(args.SurfaceName.value_or("none")); });
  // 61 s is one second past the configured lifetime of 60 s.
  timers_.Advance(61);
  // Set before the show, because the show itself sends the second request.
  AnswerSelectAds(SelectAdsJson({LineItemJson(2)}));
  ad->Show(std::string("level_end"));
  EXPECT_THAT(Reports(), Contains("discardedAd | PRECACHE_EXPIRED"));
  EXPECT_EQ(ad->DisplayState, States::Waiting);
  EXPECT_THAT(Platform().CallTextsOf("showProgressDialog"), ElementsAre(HasSubstr("Loading...")));
  ASSERT_TRUE(StepUntilDisplayed(*ad));
  // One load comes from Load above and one from the show that found the ad expired.
  EXPECT_EQ(Reports("loadAd").size(), 2U);
  EXPECT_EQ(ad->AdSlot->Ad->LineItemId, 2);
  EXPECT_THAT(surfaces, ElementsAre("level_end"));
}

// With the option on, the display timeout ends the show but leaves its load running. The later
// answer makes the ad Ready, and another show displays it without a new load.
TEST_F(InterstitialDisplayTest, WithContinueLoadingATimedOutShowEndsButItsLoadGoesOnAndCanBeShownLater) {
  options_->SetContinueLoadingI12Enabled(true);
  auto ad = Make<InterstitialController>();
  // The adapter is created but gives no answer until AnswerLoaded is called, which keeps the load
  // open across the timeout.
  ad->answersLoad = false;
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}, R"(,"providerTimeout":0)"));
  ad->Show(std::string("level_end"));
  // The adapter must exist before the clock moves, since the test answers through it afterwards.
  ASSERT_TRUE(StepUntil([&] { return !ad->adapters.empty(); }));
  timers_.Advance(15);
  EXPECT_THAT(ReportTypes(), Contains("continueLoadingAd"));
  // The two states part here: the display is Idle again while the load is still Loading.
  EXPECT_EQ(ad->DisplayState, States::Idle);
  EXPECT_EQ(ad->LoadState, Base::LoadStates::Loading);

  ad->Adapter().AnswerLoaded();
  EXPECT_EQ(ad->LoadState, Base::LoadStates::Ready);
  ad->Show(std::string("level_end"));
  ASSERT_TRUE(StepUntilDisplayed(*ad));
  EXPECT_THAT(Platform().CallTextsOf("closeAdContainer"), IsEmpty());
}

// The ad is discarded between the request for a container and its arrival. The controller is Idle
// by then, yet it still has to close the container that comes, or an empty one would stay on
// screen.
TEST_F(InterstitialDisplayTest, AContainerArrivingAfterTheAdWasDroppedIsClosed) {
  auto ad = Make<InterstitialController>();
  ASSERT_TRUE(Load(*ad, SelectAdsJson({LineItemJson(1)})));
  ad->Show(std::string("level_end"));
  // Follows Show without a frame in between, so the container's answer is still outstanding.
  ad->DiscardPrecache();
  ASSERT_TRUE(StepUntil([&] { return !Platform().CallTextsOf("closeAdContainer").empty(); }));
  EXPECT_EQ(ad->DisplayState, States::Idle);
  EXPECT_THAT(ad->Adapter().calls, Not(Contains("ShowAd")));
}

// The flag closeAdOnClickthrough belongs to the creative and not to the slot, which is why this
// line item is written out by hand.
TEST_F(InterstitialDisplayTest, AClickOfACreativeThatClosesOnClickthroughEndsTheAdAfterTheClick) {
  auto ad = Make<InterstitialController>();
  const std::string lineItem =
      R"({"id":1,"impressionId":"imp-1","creatives":[{"id":10,"type":"rich","closeAdOnClickthrough":true,)"
      R"("contents":[{"id":1,"class":"content","payload":"<p>ad</p>"}]}]})";
  ASSERT_TRUE(Load(*ad, SelectAdsJson({lineItem})));
  std::vector<std::string> events;
  ad->AdClicked.Subscribe([&](const InterstitialAd*, const AdEventArgs&) { events.push_back("clicked"); });
  ad->AdDismissed.Subscribe([&](const InterstitialAd*, const AdEventArgs&) { events.push_back("dismissed"); });
  ad->Show(std::string("level_end"));
  ASSERT_TRUE(StepUntilDisplayed(*ad));
  ad->OnClickedAd(ad->Adapter());
  // The order matters to the game: it hears of the click while the ad is still there, and of the
  // dismissal afterwards.
  EXPECT_THAT(events, ElementsAre("clicked", "dismissed"));
  EXPECT_EQ(Platform().CallTextsOf("closeAdContainer").size(), 1U);
}

// Impression data is raised at the display for a rich creative. For a ThirdParty creative it is
// held until OnReceivedIlrd.
TEST_F(InterstitialDisplayTest, TheImpressionDataGoesToTheRunnerAtOnceExceptAnOutsideNetworksWhichComesLater) {
  std::vector<std::string> impressions;
  // The event is static, so one subscription hears both controllers below. The handler refers to a
  // local list and is therefore unsubscribed at the end of the test.
  const auto subscription = AdSlotControllerBase::OnTrackImpressionData.Subscribe(
      [&](const AdSlotControllerBase*, const AdImpressionData& data) {
        impressions.push_back(data.impressionDetails->creativeType.value_or("") + " " +
                              data.revenueDetails->currencyType.value_or(""));
      });
  auto rich = Make<InterstitialController>();
  ASSERT_TRUE(Load(*rich, SelectAdsJson({LineItemJson(1)})));
  rich->Show(std::string("level_end"));
  ASSERT_TRUE(StepUntilDisplayed(*rich));
  EXPECT_THAT(impressions, ElementsAre("Rich USD"));

  auto outside = Make<InterstitialController>();
  ASSERT_TRUE(Load(*outside, SelectAdsJson({LineItemJson(1)})));
  // Changed after the load, so the line item loads like an ordinary rich one and differs only at
  // the show.
  outside->AdSlot->Ad->CreativeType = LineItem::AdCreativeType::ThirdParty;
  outside->Show(std::string("level_end"));
  ASSERT_TRUE(StepUntilDisplayed(*outside));
  // Still the one entry of the rich ad: the display of the outside ad has added nothing.
  EXPECT_EQ(impressions.size(), 1U);
  outside->OnReceivedIlrd();
  EXPECT_THAT(impressions, ElementsAre("Rich USD", "ThirdParty USD"));
  AdSlotControllerBase::OnTrackImpressionData.Unsubscribe(subscription);
}

// A direct creative brings its own screen. The state is Displayed as soon as Show returns, with no
// container to wait for.
TEST_F(InterstitialDisplayTest, ADirectCreativeIsShownWithoutAContainer) {
  auto ad = Make<InterstitialController>();
  ad->direct = true;
  ASSERT_TRUE(Load(*ad, SelectAdsJson({LineItemJson(1)})));
  ad->Show(std::string("level_end"));
  EXPECT_EQ(ad->DisplayState, States::Displayed);
  EXPECT_THAT(ad->Adapter().calls, Contains("ShowDirectAd"));
  EXPECT_THAT(Platform().CallTextsOf("createInterstitialAdContainer"), IsEmpty());
  // There is no container through which the player could close, so the adapter's closed message is
  // given to the controller directly.
  ad->OnClosedAd(ad->Adapter());
  EXPECT_EQ(ad->DisplayState, States::Idle);
}

// Asks to close an uncredited rewarded ad twice and answers No, then Yes. No brings the ad back
// and Yes dismisses it without a credit.
TEST_F(RewardedDisplayTest, AnEarlyCloseAsksFirstAndNoResumesWhileYesEndsWithoutAReward) {
  auto ad = Make<RewardedController>({}, LineItem::AdSlotType::Rewarded);
  // A delay of 0 lets the close be heard at once. The message from the localization map must turn
  // up as the dialog's text.
  ASSERT_TRUE(Load(*ad, RewardedSelectAdsJson(
                            R"(,"interstitialCloseDelay":0,"w2eLocalizationMaps":[{"confirmDismissMessage":"Leave now?"}])")));
  std::vector<bool> credited;
  ad->AdDismissedWithResult.Subscribe(
      [&](const RewardedAd*, const RewardedAdEventArgs& args) { credited.push_back(args.DidReceiveCredit); });
  ad->Show(std::string("level_end"));
  ASSERT_TRUE(StepUntilDisplayed(*ad));
  const std::int32_t container = Platform().LastPeer(Helper::kContainerPeer);

  // The answer is scripted before the close request, because the dialog is answered while frames
  // run.
  Platform().ScriptDialogAnswer(Helper::DialogAnswer::Negative);
  Platform().RequestUserClose(container);
  ASSERT_TRUE(StepUntil([&] { return !Reports("resumedAd").empty(); }));
  EXPECT_THAT(Platform().CallTextsOf("createConfirmationDialog"),
              ElementsAre(HasSubstr(R"("Leave now?", "Yes", "No")")));
  // The creative is hidden while the question is open and made visible again after No, so
  // OnAdVisible has to be the last call.
  EXPECT_THAT(ad->Adapter().calls, Contains("OnAdHidden"));
  EXPECT_EQ(ad->Adapter().calls.back(), "OnAdVisible");
  EXPECT_EQ(ad->DisplayState, States::Displayed);
  ASSERT_EQ(Reports("activity_cancel_dialog").size(), 1U);
  EXPECT_EQ(Reports("activity_cancel_dialog")[0]->Find("confirmed")->ToString(), "0");

  Platform().ScriptDialogAnswer(Helper::DialogAnswer::Positive);
  Platform().RequestUserClose(container);
  ASSERT_TRUE(StepUntil([&] { return ad->DisplayState == States::Idle; }));
  // Reports accumulate: index 0 is the refused dialog from above and index 1 the confirmed one.
  ASSERT_EQ(Reports("activity_cancel_dialog").size(), 2U);
  EXPECT_EQ(Reports("activity_cancel_dialog")[1]->Find("confirmed")->ToString(), "1");
  EXPECT_THAT(credited, ElementsAre(false));
  EXPECT_THAT(credits_->added, IsEmpty());
  EXPECT_THAT(Platform().CallTextsOf("closeAdContainer"), Not(IsEmpty()));
}

// Hiding the ad for the dialog plans a background report 10 s later, but not before the ad has
// been resumed once. A new hiding replaces the report planned by the one before.
TEST_F(RewardedDisplayTest, TheBackgroundReportComesOnlyAfterAResumeAndOnlyForTheLatestHiding) {
  auto ad = Make<RewardedController>({}, LineItem::AdSlotType::Rewarded);
  ASSERT_TRUE(Load(*ad, RewardedSelectAdsJson(R"(,"interstitialCloseDelay":0)")));
  ad->Show(std::string("level_end"));
  ASSERT_TRUE(StepUntilDisplayed(*ad));
  const std::int32_t container = Platform().LastPeer(Helper::kContainerPeer);
  // Returns as soon as one more dialog has been shown than before the request. The count is taken
  // first, since earlier dialogs would otherwise end the wait at once.
  const auto askAndWait = [&](Helper::DialogAnswer answer) {
    Platform().ScriptDialogAnswer(answer);
    const std::size_t before = Platform().CallTextsOf("showConfirmationDialog").size();
    Platform().RequestUserClose(container);
    return StepUntil([&] { return Platform().CallTextsOf("showConfirmationDialog").size() > before; });
  };

  // Never resumed yet: no background report is planned.
  ASSERT_TRUE(askAndWait(Helper::DialogAnswer::Negative));
  // The wait ends when the dialog is shown, so frames are run for No to take effect and resume the
  // ad.
  Host().RunFrames(2);
  timers_.Advance(10);
  EXPECT_THAT(Reports("backgroundedAd"), IsEmpty());

  // Silent leaves the dialog unanswered, so no resume gets in the way of the planned report.
  ASSERT_TRUE(askAndWait(Helper::DialogAnswer::Silent));
  timers_.Advance(5);
  ASSERT_TRUE(askAndWait(Helper::DialogAnswer::Silent));
  // The first hiding's report would have been due 5 s after the second hiding. 9.9 s pass without
  // one, so the second hiding has replaced it, and its own report falls due at 10 s.
  timers_.Advance(9.9);
  EXPECT_THAT(Reports("backgroundedAd"), IsEmpty());
  timers_.Advance(0.1);
  EXPECT_EQ(Reports("backgroundedAd").size(), 1U);
  // The report is made once for a hiding and does not repeat.
  timers_.Advance(30);
  EXPECT_EQ(Reports("backgroundedAd").size(), 1U);
}

// A credit given twice for one display must enter the queue once. It carries the surface, line
// item and creative of the ad, and the dismissal tells the game that it was given.
TEST_F(RewardedDisplayTest, TheCreditGoesIntoTheQueueOnceAndTheDismissalCarriesIt) {
  auto ad = Make<RewardedController>({}, LineItem::AdSlotType::Rewarded);
  ASSERT_TRUE(Load(*ad, RewardedSelectAdsJson(R"(,"interstitialCloseDelay":0)")));
  // The game reaches it through the facade's interface.
  RewardedAd& facing = *ad;
  std::vector<RewardedAdEventArgs> dismissals;
  facing.AdDismissedWithResult.Subscribe(
      [&](const RewardedAd*, const RewardedAdEventArgs& args) { dismissals.push_back(args); });
  facing.Show(std::string("level_end"));
  ASSERT_TRUE(StepUntilDisplayed(*ad));

  ad->OnIncentivizedAdCredit();
  // The repeated credit is ignored: neither the queue nor the completion report counts it.
  ad->OnIncentivizedAdCredit();
  ASSERT_EQ(credits_->added.size(), 1U);
  EXPECT_EQ(credits_->added[0]->SurfaceName(), "level_end");
  EXPECT_EQ(credits_->added[0]->LineItemId, 1);
  EXPECT_EQ(credits_->added[0]->CreativeId, 10);
  EXPECT_EQ(Reports("activity_client_complete").size(), 1U);

  // Credited, the creative's close ends the ad without a question.
  Platform().RequestUserClose(Platform().LastPeer(Helper::kContainerPeer));
  ASSERT_TRUE(StepUntil([&] { return ad->DisplayState == States::Idle; }));
  EXPECT_THAT(Platform().CallTextsOf("createConfirmationDialog"), IsEmpty());
  ASSERT_EQ(dismissals.size(), 1U);
  EXPECT_TRUE(dismissals[0].DidReceiveCredit);
  EXPECT_EQ(dismissals[0].SurfaceName, "level_end");
  EXPECT_EQ(dismissals[0].ImpressionId, "imp-1");
}

// Without a queue the credit is still reported and the ad counts as credited, but nothing is
// handed on and a line is logged.
TEST_F(RewardedDisplayTest, ACreditWithoutAQueueIsReportedAndLoggedButGoesNowhere) {
  auto ad = Make<RewardedController>({}, LineItem::AdSlotType::Rewarded);
  auto parameters = std::static_pointer_cast<FullscreenAdControllerParameters>(ad->Parameters());
  parameters->IncentivizedCreditQueue.reset();
  // The controller is built again from the changed parameters, so it starts out without a queue.
  ad = std::make_shared<Displaying<RewardedController>>(parameters, timers_.Starter());
  ASSERT_TRUE(Load(*ad, RewardedSelectAdsJson(R"(,"interstitialCloseDelay":0)")));
  ad->Show(std::string("level_end"));
  ASSERT_TRUE(StepUntilDisplayed(*ad));
  ad->OnIncentivizedAdCredit();
  EXPECT_EQ(Reports("activity_client_complete").size(), 1U);
  EXPECT_EQ(Lines("InterstitialControllerBase OnIncentivizedAdCredit: incentivizedCreditQueue is null"), 1U);
  EXPECT_TRUE(ad->rewardCreditGranted);
}

// Goes through the states in which a game may decline to offer the ad: nothing requested, a load
// that failed, a loaded ad and an ad on screen. The first three add one report each and the last
// adds none.
TEST_F(RewardedDisplayTest, NotOfferingTheAdReportsWhyUnlessItIsOnScreen) {
  auto ad = Make<RewardedController>({}, LineItem::AdSlotType::Rewarded);
  ad->DidNotOfferAd();
  ASSERT_EQ(Reports("unavailable").size(), 1U);
  EXPECT_EQ(Reports("unavailable")[0]->Find("cause")->ToString(), "NO_AD");

  // An answer that fills nothing leaves a slot without a line item; the funnel reports need one.
  AnswerSelectAds(R"({"adSlots":[],"errors":[{"adSlotName":"inter_level","unfulfilledCause":"0010"}]})");
  ad->Precache();
  ASSERT_TRUE(StepUntil([&] { return ad->LoadState == Base::LoadStates::Failed; }));
  ad->DidNotOfferAd();
  ad->DidPrompt(std::string("level_end"));
  EXPECT_THAT(Reports("prompted"), IsEmpty());
  ASSERT_EQ(Reports("unavailable").size(), 2U);
  EXPECT_EQ(Reports("unavailable")[1]->Find("adSlotName")->ToString(), "inter_level");
  EXPECT_EQ(Reports("unavailable")[1]->Find("cause")->ToString(), "NO_AD");

  ASSERT_TRUE(Load(*ad, RewardedSelectAdsJson()));
  // A loaded ad that is not offered is reported with the cause LOAD_FAILED and its impression id.
  // The two reports before it had no line item and the cause NO_AD.
  ad->DidNotOfferAd();
  ad->DidPrompt(std::string("level_end"));
  EXPECT_EQ(Reports("prompted").size(), 1U);
  ASSERT_EQ(Reports("unavailable").size(), 3U);
  EXPECT_EQ(Reports("unavailable")[2]->Find("cause")->ToString(), "LOAD_FAILED");
  EXPECT_EQ(Reports("unavailable")[2]->Find("impressionId")->ToString(), "imp-1");

  ad->Show(std::string("level_end"));
  ASSERT_TRUE(StepUntilDisplayed(*ad));
  ad->DidNotOfferAd();
  EXPECT_EQ(Reports("unavailable").size(), 3U);
}

// The frequency of 0 that makes an interstitial skip its shows has no effect on a rewarded ad.
TEST_F(RewardedDisplayTest, NoFrequencyCapAppliesToTheRewardedAd) {
  auto ad = Make<RewardedController>({{"interstitialAdFrequency", sys::Object(std::int32_t{0})}},
                                     LineItem::AdSlotType::Rewarded);
  ASSERT_TRUE(Load(*ad, RewardedSelectAdsJson()));
  ad->Show(std::string("level_end"));
  ASSERT_TRUE(StepUntilDisplayed(*ad));
  EXPECT_THAT(Reports("skippedAd"), IsEmpty());
}

// A rewarded ad whose rich creative is drawn by the platform helper, which credits it once it may
// close and then closes its container as the player would.
class PlatformRewarded final : public RewardedController {
 public:
  using RewardedController::RewardedController;

  std::shared_ptr<ICreativeAdapter> CreateCreativeAdapter(const std::shared_ptr<LineItem>& ad, ImagePlacementType,
                                                          RichPlacementType richType) override {
    // Each line item gets the platform's creative adapter, whatever its image placement. This
    // class does not record adapter calls, so the test using it looks at the platform's calls.
    return MraidCreativeAdapter::Create(ad, AsDelegate(), Parameters()->ReportService, richType);
  }
};

TEST_F(RewardedDisplayTest, ARichRewardedCreativeOnThePlatformIsShownHeldCreditedAndClosed) {
  struct Case {
    const char* name;
    bool creativeCredits;
  };
  // Uncredited, the player's close asks first; the stand-in's dialog answers "Yes".
  const Case cases[] = {{"credited", true}, {"closed before its credit", false}};
  // Both cases end through the platform helper once the delay has passed. They differ in whether a
  // credit comes before the close, and so in whether a dialog is shown.
  for (const Case& test : cases) {
    Platform().SetRewardsWhenClosable(test.creativeCredits);
    // Platform calls and queued credits are counted for each case, so what the case before left
    // behind is cleared.
    Platform().ClearCalls();
    credits_->added.clear();
    auto parameters = Parameters();
    parameters->SlotType = LineItem::AdSlotType::Rewarded;
    parameters->IncentivizedCreditQueue = credits_;
    auto ad = std::make_shared<PlatformRewarded>(parameters, timers_.Starter());
    std::vector<bool> credited;
    ad->AdDismissedWithResult.Subscribe(
        [&](const RewardedAd*, const RewardedAdEventArgs& args) { credited.push_back(args.DidReceiveCredit); });
    ASSERT_TRUE(Load(*ad, RewardedSelectAdsJson(R"(,"interstitialCloseDelay":2)"))) << test.name;

    ad->Show(std::string("level_end"));
    ASSERT_TRUE(StepUntilDisplayed(*ad)) << test.name;
    EXPECT_EQ(Platform().CallTextsOf("showAdCreativeAdapter").size(), 1U) << test.name;
    // Nothing may end the ad during the 2 s delay, even though the helper is ready to credit and
    // close it.
    Host().RunFrames(3);
    EXPECT_EQ(ad->DisplayState, States::Displayed) << test.name;

    // The end of the delay is enough: the test sends no close of its own, since the helper acts
    // once closing is allowed.
    timers_.Advance(2);
    ASSERT_TRUE(StepUntil([&] { return ad->DisplayState == States::Idle; })) << test.name;
    EXPECT_EQ(credits_->added.size(), test.creativeCredits ? 1U : 0U) << test.name;
    EXPECT_THAT(credited, ElementsAre(test.creativeCredits)) << test.name;
    EXPECT_EQ(Platform().CallTextsOf("createConfirmationDialog").size(), test.creativeCredits ? 0U : 1U) << test.name;
    EXPECT_EQ(Platform().CallTextsOf("closeAdContainer").size(), 1U) << test.name;
  }
}

// A prestitial show with nothing loading or loaded raises AdSkipped and logs a line. It does not
// start a load and leaves the report service untouched.
TEST_F(PrestitialDisplayTest, AShowBeforeAnyPrecacheIsOnlySkipped) {
  auto ad = Make<PrestitialController>({}, LineItem::AdSlotType::Prestitial);
  int skipped = 0;
  ad->AdSkipped.Subscribe([&](const PrestitialAd*) { ++skipped; });
  ad->Show();
  Host().RunFrames(2);
  EXPECT_EQ(skipped, 1);
  EXPECT_THAT(ReportTypes(), IsEmpty());
  EXPECT_EQ(Lines("PrestitialController An attempt to show a prestitial ad was made, but no ad was loading or loaded"), 1U);
}

// A prestitial does not wait for its load as an interstitial does. A show during the load fails
// inside the call, and the game hears of it even though there was no impression.
TEST_F(PrestitialDisplayTest, AShowWhileLoadingFailsAtOnceAndTheGameHearsIt) {
  auto ad = Make<PrestitialController>({}, LineItem::AdSlotType::Prestitial);
  int failed = 0;
  ad->AdFailedToDisplay.Subscribe([&](const PrestitialAd*) { ++failed; });
  const std::string slotName = UniqueSlotName();
  ad->Parameters()->SlotName = slotName;
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}, "", slotName));
  ad->Precache();
  // No frame runs between Precache and Show, so the load is certainly unfinished.
  ad->Show();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(ad->DisplayState, States::Idle);
  EXPECT_THAT(Reports(), Contains("failedAd | AD_ABANDONED | game called i12.show with precachedOnly and we were still "
                                  "loading."));
}

// A display starts a block of prestitialLoadInterval seconds for its slot name. A second
// controller with the same name is held back by it, which shows that the block does not belong to
// one controller.
TEST_F(PrestitialDisplayTest, ADisplayBlocksLoadsOfTheSameSlotThroughEveryPrestitial) {
  // The block outlives the test: the slot name is this run's own.
  const std::string slotName = UniqueSlotName();
  const Settings settings = {{"prestitialLoadInterval", sys::Object(std::int64_t{30})}};
  auto first = Make<PrestitialController>(settings, LineItem::AdSlotType::Prestitial);
  auto second = Make<PrestitialController>(settings, LineItem::AdSlotType::Prestitial);
  first->Parameters()->SlotName = slotName;
  second->Parameters()->SlotName = slotName;
  // An interstitial line item passes the prestitial slot's check, retyped.
  ASSERT_TRUE(Load(*first, SelectAdsJson({LineItemJson(1)}, "", slotName)));
  EXPECT_EQ(first->AdSlot->Ad->Type, LineItem::AdSlotType::Prestitial);
  first->Show();
  ASSERT_TRUE(StepUntilDisplayed(*first));

  // The game reaches the second through the facade's interface.
  PrestitialAd& facing = *second;
  int skipped = 0;
  facing.AdSkipped.Subscribe([&](const PrestitialAd*) { ++skipped; });
  // The first controller's load is already counted, so the later checks compare against this
  // number.
  const std::size_t loadsBefore = Reports("loadAd").size();
  facing.Precache();
  // Moves to exactly the end of the 30 s block, where the second Precache is still skipped.
  timers_.Advance(30);
  facing.Precache();
  EXPECT_EQ(skipped, 2);
  EXPECT_EQ(Lines("PrestitialController Prestitial load skipped."), 2U);
  EXPECT_EQ(Reports("loadAd").size(), loadsBefore);
  // Only a moment strictly after the block's end lets the load start.
  timers_.Advance(0.001);
  facing.Precache();
  EXPECT_EQ(Reports("loadAd").size(), loadsBefore + 1);
}

// Adding the largest 64-bit interval to the present time would leave the range of dates. The
// block's end must then count as never reached, not wrap round into the past.
TEST_F(PrestitialDisplayTest, AnIntervalPastTheCalendarsEndBlocksForGood) {
  auto ad = Make<PrestitialController>(
      {{"prestitialLoadInterval", sys::Object(std::numeric_limits<std::int64_t>::max())}}, LineItem::AdSlotType::Prestitial);
  const std::string slotName = UniqueSlotName();
  ad->Parameters()->SlotName = slotName;
  ASSERT_TRUE(Load(*ad, SelectAdsJson({LineItemJson(1)}, R"(,"interstitialCloseDelay":0)", slotName)));
  ad->Show();
  ASSERT_TRUE(StepUntilDisplayed(*ad));
  // Resets the controller after the display, so that the Precache below is stopped by the block
  // and not by an ad still being shown.
  ad->Reset(true);
  // An hour later the block still holds.
  timers_.Advance(3600);
  ad->Precache();
  EXPECT_EQ(Lines("PrestitialController Prestitial load skipped."), 1U);
}

}  // namespace
}  // namespace Qalvi::QADE::testing
