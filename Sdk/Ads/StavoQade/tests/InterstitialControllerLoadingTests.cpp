#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/tests/FullscreenControllerTestSupport.h"

namespace Qalvi::QADE::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;
using OnLoad = AdapterScript::OnLoad;
using Base = InterstitialControllerBase;
using Helper = stavo::NativePlatformHelperStandIn;

using InterstitialSettingsTest = FullscreenControllerTest;
using InterstitialLoadTest = FullscreenControllerTest;

TEST_F(InterstitialSettingsTest, EachSettingHasItsDefaultAndTakesOnlyAValueOfItsOwnType) {
  struct Case {
    const char* key;
    sys::Object configured;
    // Returning double lets one table hold getters of flags, whole numbers and fractions: a flag
    // reads as 0 or 1. The one fractional setting, 1.5, is exact in binary, so EXPECT_EQ needs no
    // tolerance.
    std::function<double(ScriptedInterstitial&)> read;
    double byDefault;
    double expected;
  };
  // In each row the expected value differs from the default, so a getter that ignored its setting
  // would fail. A new row has to keep that difference, and its default must not be 3, or the
  // 64-bit check below could no longer tell a rejected value from an accepted one.
  const std::vector<Case> cases = {
      {"eagerReloadExpiredAdsEnabled", sys::Object(true), [](auto& c) { return c.IsEagerReloadExpiredAdEnabled(); }, 0, 1},
      {"maxInterstitialLineItems", sys::Object(std::int32_t{3}), [](auto& c) { return c.GetMaxInterstitialLineItems(); }, 5, 3},
      {"defaultInterstitialCloseDelay", sys::Object(std::int32_t{7}),
       [](auto& c) { return c.GetDefaultInterstitialCloseDelaySeconds(); }, 15, 7},
      {"providerTimeout", sys::Object(std::int32_t{4}), [](auto& c) { return c.GetProviderTimeout(); }, 10, 4},
      {"loadRetryDurationSeconds", sys::Object(std::int32_t{2}), [](auto& c) { return c.GetLoadRetryDurationSeconds(); }, 1, 2},
      {"loadRetryBackoffExponent", sys::Object(1.5F), [](auto& c) { return c.GetLoadRetryBackoffExponent(); }, 2, 1.5},
      {"interstitialLoadRetry", sys::Object(true), [](auto& c) { return c.GetShouldRetryLoad(); }, 0, 1},
      {"loadTimeoutSeconds", sys::Object(std::int32_t{30}), [](auto& c) { return c.GetLoadTimeoutSeconds(); }, 60, 30},
      {"defaultInterstitialTimeout", sys::Object(std::int32_t{9}),
       [](auto& c) { return c.GetDefaultInterstitialTimeoutSeconds(); }, 15, 9},
      {"precacheTTL", sys::Object(std::int32_t{600}), [](auto& c) { return c.GetPrecacheTTL(); }, 3600, 600},
      {"interstitialAdFrequency", sys::Object(std::int32_t{40}),
       [](auto& c) { return c.GetDefaultInterstitialAdFrequency(); }, 100, 40},
  };
  for (const Case& test : cases) {
    // Settings are handed over when a controller is made, so each read gets a new one and no value
    // carries over from the read before.
    EXPECT_EQ(test.read(*MakeInterstitial()), test.byDefault) << test.key;
    EXPECT_EQ(test.read(*MakeInterstitial({{test.key, test.configured}})), test.expected) << test.key;
    // A whole number as the server sends it (64 bits) is not the 32-bit setting; a text is no flag.
    EXPECT_EQ(test.read(*MakeInterstitial({{test.key, sys::Object(std::int64_t{3})}})), test.byDefault) << test.key;
    EXPECT_EQ(test.read(*MakeInterstitial({{test.key, sys::Object(std::string("true"))}})), test.byDefault)
        << test.key;
  }
}

TEST_F(InterstitialSettingsTest, TheConfirmationTakesTheLineItemsTextsOrTheDefaults) {
  LineItem lineItem;
  // The texts hold an entry for the message, an empty one for the stop button and none for the
  // negative button. That separates a missing text, which falls back to the default "No", from one
  // that is present but empty, which is kept.
  lineItem.IncentivizedLocalizations = {{"confirmDismissMessage", "Leave now?"}, {"confirmDismissStopButton", ""}};
  struct Case {
    const LineItem* lineItem;
    std::string_view key;
    std::string_view fallback;
    std::string expected;
  };
  const Case cases[] = {
      {&lineItem, Base::CONFIRM_DISMISS_MSG_KEY, Base::DEFAULT_CONFIRM_DISMISS_MSG, "Leave now?"},
      // An empty text is shown as it is.
      {&lineItem, Base::CONFIRM_DISMISS_POSITIVE_KEY, Base::DEFAULT_CONFIRM_DISMISS_POSITIVE_MSG, ""},
      {&lineItem, Base::CONFIRM_DISMISS_NEGATIVE_KEY, Base::DEFAULT_CONFIRM_DISMISS_NEGATIVE_MSG, "No"},
      {nullptr, Base::CONFIRM_DISMISS_MSG_KEY, Base::DEFAULT_CONFIRM_DISMISS_MSG,
       "Are you sure you want to exit? You won't get the reward."},
      {nullptr, Base::CONFIRM_DISMISS_POSITIVE_KEY, Base::DEFAULT_CONFIRM_DISMISS_POSITIVE_MSG, "Yes"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Base::GetConfirmationText(test.lineItem, test.key, test.fallback), test.expected) << test.key;
  }
}

// The wait is the base seconds times the exponent raised to the retry count, then rounded. With
// exponent 2, count 2 and base 3 that is 4 × 3 = 12 s; a count of 0 gives the base itself.
TEST_F(InterstitialSettingsTest, RetryWaitsRoundToTheNearestWholeSecondWithTiesToEven) {
  struct Case {
    double exponent;
    std::int32_t retryCount;
    std::int32_t baseSeconds;
    std::int32_t expected;
  };
  // The last row rounds without a tie: 1.2 squared is 1.44, which becomes 1. The row with 0.5
  // shows that a wait can round down to 0 s, so no minimum of one second is applied.
  const Case cases[] = {
      {2.0, 0, 1, 1}, {2.0, 1, 1, 2}, {2.0, 5, 1, 32}, {2.0, 2, 3, 12},
      // 2.5 and 0.5 go down to the even neighbour, 1.5 and 3.5 up to it.
      {2.5, 1, 1, 2}, {1.5, 1, 1, 2}, {3.5, 1, 1, 4}, {0.5, 1, 1, 0}, {1.2, 2, 1, 1},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Base::GetRetryWaitDurationSeconds(test.exponent, test.retryCount, test.baseSeconds), test.expected)
        << test.exponent << "^" << test.retryCount << "*" << test.baseSeconds;
  }
  // None of the ordinary results may log the warning. This has to be counted before the
  // overflowing call below, which writes one.
  EXPECT_EQ(Lines("getRetryWaitDurationSeconds"), 0U);

  // Beyond a 32-bit number: a warning naming the base seconds, and 1 s.
  EXPECT_EQ(Base::GetRetryWaitDurationSeconds(2.0, 40, 3), 1);
  // The product is 2^40 × 3 = 3298534883328, far above the largest 32-bit value of 2147483647. The
  // line names the base 3 and not that product, which matters when reading a log.
  EXPECT_EQ(Lines("InterstitialControllerBase getRetryWaitDurationSeconds : unable to cast value 3"), 1U);
}

TEST_F(InterstitialSettingsTest, TheFrequencyCapShowsThatShareOfTheShows) {
  struct Case {
    std::int32_t frequency;
    bool someShown;
    bool someSkipped;
  };
  // Values outside 0 to 100 act like the nearer end: -5 shows nothing, as 0 does, and 150 shows
  // everything, as 100 does. Only 50 leaves the outcome to chance, so it is the one row that
  // expects both shown and skipped draws.
  for (const Case& test : {Case{0, false, true}, Case{-5, false, true}, Case{100, true, false},
                           Case{150, true, false}, Case{50, true, true}}) {
    auto controller = MakeInterstitial({{"interstitialAdFrequency", sys::Object(test.frequency)}});
    int shown = 0;
    // ShouldShowAd draws anew on each call, and its bool adds 0 or 1. With a frequency of 50, two
    // hundred draws that all agree are so unlikely that the test is stable without a fixed seed.
    for (int draw = 0; draw < 200; ++draw) shown += controller->ShouldShowAd();
    EXPECT_EQ(shown > 0, test.someShown) << test.frequency;
    EXPECT_EQ(shown < 200, test.someSkipped) << test.frequency;
    // The verdict for the first show was drawn at construction.
    if (!test.someShown || !test.someSkipped) {
      // pretendToShowAd is the opposite of a show, so it is true for 0 and -5 and false for 100
      // and 150. For 50 the constructor's draw cannot be predicted, which is why the condition
      // above leaves that case out.
      EXPECT_EQ(controller->pretendToShowAd, test.someSkipped) << test.frequency;
    }
  }
}

TEST_F(InterstitialLoadTest, APrecacheAsksSelectAdsForTheSlotWithAFreshRequestId) {
  struct Case {
    std::vector<std::pair<std::string, sys::Object>> settings;
    std::string limit;
  };
  for (const Case& test : {Case{{}, "5"}, Case{{{"maxInterstitialLineItems", sys::Object(std::int32_t{2})}}, "2"}}) {
    // The server and the reports keep what the previous case produced, so both counts are taken
    // first and the checks below compare against them.
    const std::size_t before = server_.Requests(FakeEngineServer::SelectAds).size();
    const std::size_t loadsBefore = Reports("loadAd").size();
    auto controller = MakeInterstitial(test.settings);
    controller->Precache();

    // Checked before any stepping: Precache itself moves the state to Loading and sets the request
    // id, without waiting for the request to reach the server.
    EXPECT_EQ(controller->LoadState, Base::LoadStates::Loading);
    ASSERT_TRUE(controller->RequestId.has_value());
    // A second precache while loading starts nothing (asked at once: the answer may come soon after).
    controller->Precache();
    EXPECT_THAT(*controller->RequestId, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    ASSERT_TRUE(StepUntil([&] { return server_.Requests(FakeEngineServer::SelectAds).size() > before; }));
    const auto context = server_.Requests(FakeEngineServer::SelectAds).back().Context();
    ASSERT_NE(context, nullptr);
    // The same id must appear in the controller, the request and the loadAd report, since it is
    // what ties an answer and its reports to one load.
    EXPECT_EQ(context->Find("requestId")->ToString(), *controller->RequestId);
    EXPECT_EQ(context->Find("client.maxWaterfallLineItems")->ToString(), test.limit);
    const auto loads = Reports("loadAd");
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back()->Find("requestId")->ToString(), *controller->RequestId);
    EXPECT_EQ(loads.back()->Find("adSlotName")->ToString(), "inter_level");
    EXPECT_EQ(loads.back()->Find("isPrecache")->ToString(), "True");
    // One more report after two Precache calls shows that the second call started no load of its
    // own.
    EXPECT_EQ(loads.size(), loadsBefore + 1);
  }
}

TEST_F(InterstitialLoadTest, TheWaterfallSkipsWhatCannotLoadAndKeepsTheFirstLoadedAd) {
  AnswerSelectAds(SelectAdsJson({
      R"({"id":1,"creatives":[{"id":10,"type":"rich","contents":[]}]})",  // no content
      LineItemJson(2), LineItemJson(3), LineItemJson(4), LineItemJson(5), LineItemJson(6)}));
  auto controller = MakeInterstitial();
  // Scripts are keyed by line item id. Item 2 has none, so no adapter can be made for it. Item 3
  // is rejected for its content before loading, item 4 answers with a failure, and an empty
  // script, as for 5 and 6, loads.
  controller->scripts = {{3, {OnLoad::Loads, "", std::string("bad markup")}},
                         {4, {OnLoad::Fails, "no fill", std::nullopt}},
                         {5, {}},
                         {6, {}}};
  int loaded = 0;
  int failed = 0;
  controller->AdLoaded.Subscribe([&](const InterstitialAd*, const AdEventArgs&) { ++loaded; });
  controller->AdFailedToLoad.Subscribe([&](const InterstitialAd*) { ++failed; });

  controller->Precache();
  ASSERT_TRUE(StepUntilSelectAdsAnswered());

  // The whole sequence is matched in order: each item tried writes loadLineItem, followed by its
  // failure or by loadedAd. Here four failures with four different causes come before item 5
  // loads, and nothing about item 6 may appear.
  EXPECT_THAT(Reports(), ElementsAre("loadAd", "selectAdsCompleted", "loadLineItem",
                                     "failedLoadLineItem | INVALID_LINE_ITEM | selectAds did not return an ad",
                                     "loadLineItem", "failedLoadLineItem | CONTENT_UNSUPPORTED | could not create adapter",
                                     "loadLineItem", "failedLoadLineItem | INVALID_CONTENT | bad markup", "loadLineItem",
                                     "failedLoadLineItem | LOAD_CONTENT_FAILED | no fill", "loadLineItem", "loadedAd",
                                     "loadedAdDetails"));
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Ready);
  EXPECT_TRUE(controller->Available());
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(failed, 0);
  // Adapters exist for items 3, 4 and 5. Item 1 has no content and item 2 no script, so neither
  // produced one, which is why the indexes below are not line item ids.
  ASSERT_EQ(controller->adapters.size(), 3U);
  // The invalid one is destroyed at once, the failed one when the next is accepted; the sixth is never tried.
  EXPECT_EQ(controller->adapters[0]->destroyed, 1);
  EXPECT_EQ(controller->adapters[1]->destroyed, 1);
  EXPECT_EQ(controller->adapters[2]->destroyed, 0);
  EXPECT_EQ(controller->CreativeAdapter, controller->adapters[2]);
  EXPECT_EQ(controller->AdSlot->Ad->LineItemId, 5);
  const auto loadedAd = Reports("loadedAd").front();
  // Attempts count the items walked, not the adapters made: items 1 to 5 give 5, although there
  // are three adapters.
  EXPECT_EQ(loadedAd->Find("lineItemsAttempted")->ToString(), "5");
  EXPECT_EQ(loadedAd->Find("isPrecache")->ToString(), "True");
  EXPECT_EQ(Reports("loadedAdDetails").front()->Find("requestId")->ToString(), *controller->RequestId);
  // The close delay of a line item without one is the configured default.
  EXPECT_EQ(controller->closeDelaySec, 15);
}

TEST_F(InterstitialLoadTest, AnswersThatFillNothingFailTheLoad) {
  struct Case {
    const char* name;
    FakeEngineServer::HttpAnswer answer;
    std::string report;
    std::string logLine;
  };
  // The rows separate failures that end in similar reports. An answer with no slot and no error
  // entry is NO_SELECT_ADS_RESULT, an error entry for the slot makes it UNFULFILLED with that
  // entry's description, and a slot without line items is INVALID_SELECT_ADS_RESULT. In "nothing
  // loads" the item has no script, so no adapter can be made and the waterfall runs out.
  const std::vector<Case> cases = {
      {"no slot", FakeEngineServer::Json(R"({"adSlots":[]})"),
       "failedLoadAd | NO_SELECT_ADS_RESULT | no AdSlot was returned", "OnSelectAdsSuccess: adSlots size is 0"},
      {"unfulfilled",
       FakeEngineServer::Json(R"({"adSlots":[],"errors":[{"adSlotName":"inter_level","description":"capped",
           "unfulfilledCause":"0010"}]})"),
       "failedLoadAd | UNFULFILLED | capped", "OnSelectAdsSuccess: unfulfilled inter_level"},
      {"no line items", FakeEngineServer::Json(SelectAdsJson({})), "failedLoadAd | INVALID_SELECT_ADS_RESULT", ""},
      {"nothing loads", FakeEngineServer::Json(SelectAdsJson({LineItemJson(1)})),
       "failedLoadAd | LOAD_LINE_ITEM_FAILED | No more creatives to fallback to", ""},
      {"server error", FakeEngineServer::Status(500), "failedLoadAd | NO_SELECT_ADS_RESULT",
       "OnSelectAdsFailure: Failed to request selectAds "},
  };
  for (const Case& test : cases) {
    // Reports and console lines would otherwise pile up over the cases. The wait below would then
    // end at once on the previous case's failedLoadAd, and the exact count of log lines would be
    // wrong.
    store_->added.clear();
    console_.Clear();
    server_.Answer(FakeEngineServer::SelectAds, test.answer);
    auto controller = MakeInterstitial();
    int failed = 0;
    controller->AdFailedToLoad.Subscribe([&](const InterstitialAd*) { ++failed; });
    controller->Precache();
    // Waits for the failure report, as the row with status 500 brings no usable answer to wait
    // for.
    ASSERT_TRUE(StepUntil([&] { return !Reports("failedLoadAd").empty(); })) << test.name;

    EXPECT_THAT(Reports(), Contains(HasSubstr(test.report))) << test.name;
    EXPECT_EQ(failed, 1) << test.name;
    EXPECT_EQ(controller->LoadState, Base::LoadStates::Failed) << test.name;
    if (!test.logLine.empty()) {
      EXPECT_EQ(Lines("InterstitialControllerBase " + test.logLine), 1U) << test.name;
    }
    // Without retries no load time-out waits.
    EXPECT_THAT(timers_.Live(), IsEmpty()) << test.name;
  }
}

TEST_F(InterstitialLoadTest, APrecacheAfterAFailedLoadStartsAFreshOne) {
  // The scripted answers are used up in order, one per request: the first load gets an answer
  // without a slot, the second one that can be filled.
  server_.Script(FakeEngineServer::SelectAds, {FakeEngineServer::Json(R"({"adSlots":[]})"),
                                               FakeEngineServer::Json(SelectAdsJson({LineItemJson(1)}))});
  auto controller = MakeInterstitial();
  controller->scripts = {{1, {}}};
  controller->Precache();
  ASSERT_TRUE(StepUntilSelectAdsAnswered());
  ASSERT_EQ(controller->LoadState, Base::LoadStates::Failed);
  // Copied, not referenced, because the next Precache replaces the id this is compared with.
  const std::string failedRequest = *controller->RequestId;

  controller->Precache();
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Loading);
  EXPECT_NE(*controller->RequestId, failedRequest);
  // The argument is the total number of answers handled since the test began, so the second load
  // has to wait for 2. Waiting for 1 would return at once on the first load's answer.
  ASSERT_TRUE(StepUntilSelectAdsAnswered(2));
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Ready);
}

TEST_F(InterstitialLoadTest, AnAnswerWithoutTheSlotsNameUsesItsFirstSlot) {
  // The arguments are the line items, extra JSON fields for the slot and the slot's name. The
  // controller asked for inter_level, finds no slot of that name and takes the first one, which
  // keeps its own name.
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}, "", "other_slot"));
  auto controller = MakeInterstitial();
  controller->scripts = {{1, {}}};
  controller->Precache();
  ASSERT_TRUE(StepUntilSelectAdsAnswered());
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Ready);
  EXPECT_EQ(controller->AdSlot->AdSlotName, std::optional<std::string>("other_slot"));
}

TEST_F(InterstitialLoadTest, ACreativeThatNeverAnswersIsTimedOutAndTheWaterfallGoesOn) {
  struct Case {
    std::string providerTimeout;  // the slot's own; empty: none
    std::vector<std::pair<std::string, sys::Object>> settings;
    // The timers expected to run once the first creative is loading. A value of the slot wins over
    // the setting, which wins over the default of 10 s.
    std::vector<double> timers;
  };
  const Case cases[] = {
      {"", {}, {10}},
      {R"(,"providerTimeout":4)", {}, {4}},
      {"", {{"providerTimeout", sys::Object(std::int32_t{3})}}, {3}},
      // 0 starts none (with a warning); a negative value leaves the default.
      {R"(,"providerTimeout":0)", {}, {}},
      {R"(,"providerTimeout":-1)", {}, {10}},
  };
  for (const Case& test : cases) {
    store_->added.clear();
    console_.Clear();
    AnswerSelectAds(SelectAdsJson({LineItemJson(1), LineItemJson(2)}, test.providerTimeout));
    auto controller = MakeInterstitial(test.settings);
    controller->scripts = {{1, {OnLoad::NeverAnswers, "", std::nullopt}}, {2, {}}};
    controller->Precache();
    ASSERT_TRUE(StepUntilSelectAdsAnswered()) << test.providerTimeout;
    // Retries are off here, so no load time-out runs beside the creative's own and the list holds
    // at most one entry.
    EXPECT_EQ(timers_.Live(), test.timers) << test.providerTimeout;
    EXPECT_EQ(Lines("InterstitialControllerBase StartCreativeLoadTimeout: Not starting creative load timeout"),
              test.timers.empty() ? 1U : 0U)
        << test.providerTimeout;
    // With a time-out of 0 nothing would end the wait for the silent creative, so there is no
    // time-out to trace in that case.
    if (test.timers.empty()) continue;

    // Stopping half a second short pins the moment: with the default of 10 s the load is still
    // running at 9.5 s and moves on to line item 2 at 10 s.
    timers_.Advance(test.timers.front() - 0.5);
    EXPECT_EQ(controller->LoadState, Base::LoadStates::Loading);
    timers_.Advance(0.5);
    EXPECT_THAT(Reports(), Contains("failedLoadLineItem | LOAD_CONTENT_TIMEOUT | onCreativeLoadTimeout"))
        << test.providerTimeout;
    EXPECT_EQ(controller->LoadState, Base::LoadStates::Ready) << test.providerTimeout;
    EXPECT_EQ(controller->AdSlot->Ad->LineItemId, 2);
    // The creative that timed out answers too late: it is no longer the current one.
    controller->adapters.front()->AnswerLoaded();
    // Item 2 already wrote one loadedAd report. A second one would mean that the late answer had
    // been taken for the current creative's.
    EXPECT_EQ(Reports("loadedAd").size(), 1U);
  }
}

TEST_F(InterstitialLoadTest, AnOutsideCreativesFailureIsTheProvidersAndKeptForTheReports) {
  AnswerSelectAds(SelectAdsJson({R"({"id":1,"creatives":[{"id":10,"type":"thirdParty","contents":[{"id":1}]}]})"}));
  auto controller = MakeInterstitial();
  controller->scripts = {{1, {OnLoad::Fails, "network timeout", std::nullopt}}};
  controller->Precache();
  ASSERT_TRUE(StepUntilSelectAdsAnswered());
  // For a creative of type thirdParty the message becomes part of the cause,
  // PROVIDER_FAILED:network timeout. The same scripted failure in a rich creative is reported as
  // LOAD_CONTENT_FAILED.
  EXPECT_THAT(Reports(), Contains("failedLoadLineItem | PROVIDER_FAILED:network timeout | network timeout"));
  EXPECT_EQ(controller->lastProviderError, std::optional<std::string>("network timeout"));
  const auto failures = Reports("failedLoadAd");
  ASSERT_EQ(failures.size(), 1U);
  // Nothing else set the cause: the slot stays unfulfilled.
  EXPECT_EQ(failures.front()->Find("cause")->ToString(), "UNFULFILLED");
  EXPECT_EQ(failures.front()->Find("lastProviderError")->ToString(), "network timeout");
}

TEST_F(InterstitialLoadTest, RetriesBackOffUntilTheLoadTimeOutEndsThem) {
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}, R"(,"shouldRetryLoad":true)"));
  // No adapter script is given, so the single line item fails on every pass and the waits grow
  // undisturbed until the time-out.
  auto controller = MakeInterstitial({{"interstitialLoadRetry", sys::Object(true)}});
  int failed = 0;
  controller->AdFailedToLoad.Subscribe([&](const InterstitialAd*) { ++failed; });
  controller->Precache();
  ASSERT_TRUE(StepUntilSelectAdsAnswered());
  // The load time-out and the first back-off.
  EXPECT_EQ(timers_.Live(), (std::vector<double>{60, 1}));

  timers_.Advance(59.9);
  EXPECT_EQ(failed, 0);
  // The waits double from 1 s, so retry passes run at 1, 3, 7, 15 and 31 s. The next wait of 32 s
  // would end at 63 s, after the 60 s time-out, so it has not fired.
  EXPECT_EQ(timers_.fired, (std::vector<double>{1, 2, 4, 8, 16}));
  // Each pass tries the line item again, its time counted from the load's start in whole milliseconds.
  std::vector<std::string> starts;
  for (const auto& event : Reports("loadLineItem")) starts.push_back(event->Find("startMs")->ToString());
  EXPECT_THAT(starts, ElementsAre("0", "1000", "3000", "7000", "15000", "31000"));
  for (int count = 1; count <= 5; ++count) {
    EXPECT_EQ(Lines("InterstitialControllerBase OnRetryLoad: Retrying to load line items.  Retry count = " +
                    std::to_string(count)),
              1U)
        << count;
  }
  // 59.9 + 0.1 reaches the 60 s limit. No pass is due in between, so what changes here comes from
  // the time-out alone.
  timers_.Advance(0.1);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Lines("InterstitialControllerBase OnLoadTimeout: Failed to load a creative on time"), 1U);
  const auto failures = Reports("failedLoadAd");
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures.front()->Find("loadMs")->ToString(), "60000");
  // Six attempts are the first pass and five retries over one line item; the same item counts
  // again on each pass.
  EXPECT_EQ(failures.front()->Find("lineItemsAttempted")->ToString(), "6");
  EXPECT_THAT(Reports(), Contains("failedLoadAd | TIMEOUT | timeout"));
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Failed);
  // The pending back-off ended with the load.
  EXPECT_THAT(timers_.Live(), IsEmpty());
}

TEST_F(InterstitialLoadTest, TheSlotsRetrySettingsWinOverTheConfiguration) {
  struct Case {
    // Raw JSON put into the slot, hence the leading comma in each value.
    std::string slotFields;
    std::vector<std::pair<std::string, sys::Object>> settings;
    // The load time-out and the first wait, then the second wait.
    std::vector<double> timers;
    double secondWait;
  };
  // The second row has slot values that are too small to count, so the configuration supplies the
  // numbers: a 45 s limit, a first wait of 5 s and a second of 5 × 3 = 15 s.
  const Case cases[] = {
      // The slot's time-out, base and exponent: 1.5 × 3 = 4.5 s goes to the even 4.
      {R"(,"shouldRetryLoad":true,"loadTimeoutSeconds":20,"loadRetryDurationSeconds":3,"loadRetryBackoffExponent":1.5)",
       {{"interstitialLoadRetry", sys::Object(true)}},
       {20, 3},
       4},
      // Below 1 (and 0 for the exponent) they leave the configured values.
      {R"(,"shouldRetryLoad":true,"loadTimeoutSeconds":0,"loadRetryDurationSeconds":0,"loadRetryBackoffExponent":0)",
       {{"interstitialLoadRetry", sys::Object(true)},
        {"loadTimeoutSeconds", sys::Object(std::int32_t{45})},
        {"loadRetryDurationSeconds", sys::Object(std::int32_t{5})},
        {"loadRetryBackoffExponent", sys::Object(3.0F)}},
       {45, 5},
       15},
      // Retries need both the slot and the configuration.
      {R"(,"shouldRetryLoad":false)", {{"interstitialLoadRetry", sys::Object(true)}}, {}, 0},
      {R"(,"shouldRetryLoad":true)", {}, {}, 0},
  };
  for (const Case& test : cases) {
    store_->added.clear();
    AnswerSelectAds(SelectAdsJson({LineItemJson(1)}, test.slotFields));
    auto controller = MakeInterstitial(test.settings);
    controller->Precache();
    ASSERT_TRUE(StepUntilSelectAdsAnswered()) << test.slotFields;
    EXPECT_EQ(timers_.Live(), test.timers) << test.slotFields;
    // Unless both sides allow retries, the first pass that fills nothing ends the load at once,
    // and neither a time-out nor a back-off is started.
    EXPECT_EQ(controller->LoadState, test.timers.empty() ? Base::LoadStates::Failed : Base::LoadStates::Loading);
    if (test.timers.empty()) continue;
    timers_.Advance(test.timers[1]);
    // The list shows the durations timers were started with, not the time left: in the first row
    // the load time-out still reads 20 after 3 s have passed. It must run on across passes, or
    // retries could put it off without end.
    EXPECT_EQ(timers_.Live(), (std::vector<double>{test.timers[0], test.secondWait})) << test.slotFields;
  }
}

TEST_F(InterstitialLoadTest, ARetryPassCanStillLoadAndEndsTheTimeOut) {
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}, R"(,"shouldRetryLoad":true)"));
  auto controller = MakeInterstitial({{"interstitialLoadRetry", sys::Object(true)}});
  controller->scripts = {{1, {OnLoad::Fails, "no fill", std::nullopt}}};
  controller->Precache();
  ASSERT_TRUE(StepUntilSelectAdsAnswered());
  // The waits of 1 and 2 s have passed, two passes have failed and the third wait, of 4 s, is
  // running. The script is swapped at this point, so the pass at 3 + 4 = 7 s is the first that can
  // succeed.
  timers_.Advance(3);  // passes at 1 and 3 s
  controller->scripts = {{1, {}}};
  timers_.Advance(4);  // the pass at 7 s loads
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Ready);
  EXPECT_EQ(controller->retryCount, 3);
  // Only the loaded creative's own time-out is left; it finds the ad loaded and does nothing.
  EXPECT_EQ(timers_.Live(), std::vector<double>{10});
  // Goes past the creative's 10 s and also past the moment the 60 s load time-out would have
  // fired. No failure report may follow from either.
  timers_.Advance(100);
  EXPECT_THAT(Reports("failedLoadAd"), IsEmpty());
}

TEST_F(InterstitialLoadTest, WithContinueLoadingATimedOutLoadIsReportedAndGoesOn) {
  // With this option the load time-out still announces and reports the failure, but it leaves the
  // load running instead of ending it.
  options_->SetContinueLoadingI12Enabled(true);
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}, R"(,"shouldRetryLoad":true)"));
  auto controller = MakeInterstitial({{"interstitialLoadRetry", sys::Object(true)}});
  int failed = 0;
  controller->AdFailedToLoad.Subscribe([&](const InterstitialAd*) { ++failed; });
  controller->Precache();
  ASSERT_TRUE(StepUntilSelectAdsAnswered());

  timers_.Advance(60);
  EXPECT_EQ(failed, 1);
  EXPECT_THAT(Reports(), Contains("failedLoadAd | TIMEOUT | timeout"));
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Loading);
  EXPECT_EQ(controller->FailedLoadAdCause, Base::FailedLoadAdCauses::Loading_Continued);
  // The waterfall keeps being walked: the pass after the time-out loads the ad.
  controller->scripts = {{1, {}}};
  // The back-off started at 31 s lasts 32 s and ends at 63 s. Advancing from 60 to 124 s covers
  // it, and that pass finds the new script. The failure count stays at 1 since the late success
  // adds no second failure.
  timers_.Advance(64);
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Ready);
  EXPECT_EQ(failed, 1);
}

TEST_F(InterstitialLoadTest, ALoadedAdExpiresOnlyAfterItsLifetime) {
  struct Case {
    std::string slotFields;
    std::vector<std::pair<std::string, sys::Object>> settings;
    double lifetime;
  };
  const Case cases[] = {
      {"", {}, 3600},
      {"", {{"precacheTTL", sys::Object(std::int32_t{120})}}, 120},
      {R"(,"precacheTTL":30)", {{"precacheTTL", sys::Object(std::int32_t{120})}}, 30},
  };
  for (const Case& test : cases) {
    AnswerSelectAds(SelectAdsJson({LineItemJson(1)}, test.slotFields));
    auto controller = MakeInterstitial(test.settings);
    controller->scripts = {{1, {}}};
    controller->Precache();
    // The reports are not cleared between cases, so the wait is for one answer more than have been
    // reported so far.
    ASSERT_TRUE(StepUntilSelectAdsAnswered(Reports("selectAdsCompleted").size() + 1)) << test.lifetime;
    ASSERT_EQ(controller->LoadState, Base::LoadStates::Ready);

    // Expiry compares wall-clock time, so moving timers_ is not what ages the ad here. The limit
    // itself still counts as valid: at 120 s of a 120 s lifetime the ad is available, one
    // millisecond later it is not.
    Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(test.lifetime));
    EXPECT_FALSE(controller->IsPrecacheExpired()) << "an age equal to the lifetime, " << test.lifetime;
    EXPECT_TRUE(controller->Available());
    Host().AdvanceWallClock(sys::TimeSpan::FromMilliseconds(1));
    EXPECT_TRUE(controller->IsPrecacheExpired()) << test.lifetime;
    EXPECT_FALSE(controller->Available());
  }
}

TEST_F(InterstitialLoadTest, AClockSetBackMakesTheLoadedAdExpiredAndAPrecacheReplacesIt) {
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}));
  auto controller = MakeInterstitial();
  controller->scripts = {{1, {}}};
  controller->Precache();
  ASSERT_TRUE(StepUntilSelectAdsAnswered());
  const std::string firstRequest = *controller->RequestId;

  // One second back puts the present before the load's completion. The age would be negative and
  // could pass for fresh, so the controller treats the ad as expired and logs it.
  Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(-1));
  EXPECT_TRUE(controller->IsPrecacheExpired());
  EXPECT_EQ(Lines("InterstitialControllerBase IsPrecacheExpired: current time is before load complete time"), 1U);

  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}));
  controller->Precache();
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Loading);
  EXPECT_NE(*controller->RequestId, firstRequest);
  // The old creative is destroyed within Precache, before the new answer arrives, so there is no
  // moment with two live creatives.
  EXPECT_EQ(controller->adapters.front()->destroyed, 1);
  ASSERT_TRUE(StepUntilSelectAdsAnswered(2));
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Ready);
}

TEST_F(InterstitialLoadTest, EagerReloadReplacesAnExpiredAdByItself) {
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}, R"(,"precacheTTL":30)"));
  auto controller = MakeInterstitial({{"eagerReloadExpiredAdsEnabled", sys::Object(true)}});
  controller->scripts = {{1, {}}};
  controller->Precache();
  ASSERT_TRUE(StepUntilSelectAdsAnswered());
  // The 10 s timer belongs to the creative's load and the 30 s one to the ad's lifetime. With
  // eager reload a timer replaces the ad, which is why the age check below reports nothing even
  // after an hour.
  EXPECT_EQ(timers_.Live(), (std::vector<double>{10, 30}));
  // Never expired on demand.
  Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(3600));
  EXPECT_FALSE(controller->IsPrecacheExpired());

  // The answer for the reload is set before time moves, because the lifetime timer sends the new
  // request itself.
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}, R"(,"precacheTTL":30)"));
  timers_.Advance(30);
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Loading);
  EXPECT_EQ(controller->adapters.front()->destroyed, 1);
  ASSERT_TRUE(StepUntilSelectAdsAnswered(2));
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Ready);
  EXPECT_EQ(controller->adapters.size(), 2U);
}

TEST_F(InterstitialLoadTest, AStaleAnswerIsDroppedAndTheFreshLoadGoesOn) {
  // The stale answer comes while the fresh load waits for its own.
  server_.Script(FakeEngineServer::SelectAds,
                 {FakeEngineServer::Delayed(FakeEngineServer::Json(SelectAdsJson({LineItemJson(1)})),
                                            std::chrono::milliseconds(300)),
                  FakeEngineServer::Delayed(FakeEngineServer::Json(SelectAdsJson({LineItemJson(2)})),
                                            std::chrono::milliseconds(1000))});
  auto controller = MakeInterstitial();
  controller->scripts = {{1, {}}, {2, {}}};
  int failed = 0;
  controller->AdFailedToLoad.Subscribe([&](const InterstitialAd*) { ++failed; });
  controller->Precache();
  // The first request must have reached the server before it is discarded. Otherwise the fresh
  // request could take the first scripted answer and the roles of the two would swap.
  ASSERT_TRUE(StepUntil([&] { return server_.Requests(FakeEngineServer::SelectAds).size() == 1; }));
  // The reset renews the request id; the fresh load asks again.
  controller->DiscardPrecache();
  controller->Precache();
  const std::string freshRequest = *controller->RequestId;
  ASSERT_TRUE(StepUntilSelectAdsAnswered(1));
  // The stale answer has been handled by now, about 700 ms before the fresh one is due, and it
  // must leave the running load untouched.
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Loading);
  ASSERT_TRUE(StepUntilSelectAdsAnswered(2));

  // The line names the id the controller currently holds, not the one of the dropped answer.
  EXPECT_EQ(Lines("InterstitialControllerBase OnSelectAdsSuccess: Invalid RequestId " + freshRequest), 1U);
  EXPECT_EQ(failed, 0);
  EXPECT_THAT(Reports("failedLoadAd"), IsEmpty());
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Ready);
  EXPECT_EQ(controller->AdSlot->Ad->LineItemId, 2);
  // One adapter, for item 2: the stale answer was dropped before its item 1 reached the waterfall.
  EXPECT_EQ(controller->adapters.size(), 1U);
}

TEST_F(InterstitialLoadTest, AStaleRequestsFailureIsDroppedToo) {
  // This standing answer meets requests beyond the two scripted below, so the stale request keeps
  // failing while it retries.
  server_.Answer(FakeEngineServer::SelectAds, FakeEngineServer::Status(500));
  // The fresh answer comes after the stale request has used up its retries.
  server_.Script(FakeEngineServer::SelectAds,
                 {FakeEngineServer::Status(500), FakeEngineServer::Delayed(FakeEngineServer::Json(SelectAdsJson({LineItemJson(2)})),
                                                                         std::chrono::milliseconds(1500))});
  auto controller = MakeInterstitial();
  controller->scripts = {{2, {}}};
  int failed = 0;
  controller->AdFailedToLoad.Subscribe([&](const InterstitialAd*) { ++failed; });
  controller->Precache();
  ASSERT_TRUE(StepUntil([&] { return server_.Requests(FakeEngineServer::SelectAds).size() == 1; }));
  controller->DiscardPrecache();
  controller->Precache();
  // The failure is still logged although it belongs to a discarded request. What must not happen
  // is a change of state, a failedLoadAd report or a call to the subscriber.
  ASSERT_TRUE(StepUntil([&] { return Lines("OnSelectAdsFailure: Failed to request selectAds") == 1; }));
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Loading);
  ASSERT_TRUE(StepUntil([&] { return controller->LoadState != Base::LoadStates::Loading; }));

  EXPECT_EQ(failed, 0);
  EXPECT_THAT(Reports("failedLoadAd"), IsEmpty());
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Ready);
}

TEST_F(InterstitialLoadTest, AFrequencyOfNothingStillLoadsAndAnnouncesTheAdTwice) {
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}));
  auto controller = MakeInterstitial({{"interstitialAdFrequency", sys::Object(std::int32_t{0})}});
  controller->scripts = {{1, {}}};
  int loaded = 0;
  controller->AdLoaded.Subscribe([&](const InterstitialAd*, const AdEventArgs&) { ++loaded; });
  controller->Precache();
  // Read before any stepping: since this ad would not be shown anyway, Precache announces it as
  // loaded at once. The second announcement comes when the real creative has loaded, so a
  // subscriber has to cope with both.
  EXPECT_EQ(loaded, 1);
  ASSERT_TRUE(StepUntilSelectAdsAnswered());
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Ready);
}

TEST_F(InterstitialLoadTest, AForcedResetForgetsTheAdAndStopsEveryTimer) {
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}, R"(,"precacheTTL":30)"));
  auto controller = MakeInterstitial({{"eagerReloadExpiredAdsEnabled", sys::Object(true)}});
  controller->scripts = {{1, {}}};
  controller->Precache();
  ASSERT_TRUE(StepUntilSelectAdsAnswered());
  // The creative's load time-out of 10 s and the lifetime timer of 30 s; the reset has to stop
  // both.
  ASSERT_EQ(timers_.Live().size(), 2U);

  controller->DiscardPrecache();
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Idle);
  EXPECT_THAT(timers_.Live(), IsEmpty());
  EXPECT_EQ(controller->RequestId, std::nullopt);
  EXPECT_EQ(controller->AdSlot, nullptr);
  EXPECT_EQ(controller->adapters.front()->destroyed, 1);
  EXPECT_FALSE(controller->Available());
  // Nothing was on screen: nothing is reported dismissed or discarded.
  EXPECT_THAT(Reports("dismissedAd"), IsEmpty());
  EXPECT_THAT(Reports("discardedAd"), IsEmpty());
}

TEST_F(InterstitialLoadTest, DisposingAReadyAdReportsItDestroyed) {
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}));
  auto controller = MakeInterstitial();
  controller->scripts = {{1, {}}};
  controller->Precache();
  ASSERT_TRUE(StepUntilSelectAdsAnswered());
  // The time spent loaded but not shown, 2.5 s, comes back as cachedMs 2500 in the report below.
  timers_.Advance(2.5);

  controller->Dispose();
  const auto discarded = Reports("discardedAd");
  ASSERT_EQ(discarded.size(), 1U);
  EXPECT_EQ(discarded.front()->Find("cause")->ToString(), "DESTROYED");
  EXPECT_EQ(discarded.front()->Find("cachedMs")->ToString(), "2500");
  EXPECT_EQ(controller->adapters.front()->destroyed, 1);
}

TEST_F(InterstitialLoadTest, DisposingDuringADisplayWaitsForTheAdsReset) {
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}));
  auto controller = MakeInterstitial();
  controller->scripts = {{1, {}}};
  controller->Precache();
  ASSERT_TRUE(StepUntilSelectAdsAnswered());
  int dismissed = 0;
  controller->AdDismissed.Subscribe([&](const InterstitialAd*, const AdEventArgs&) { ++dismissed; });
  // Set directly instead of going through Show, which keeps the test to how disposal and display
  // state interact.
  controller->DisplayState = Base::DisplayStates::Displayed;

  controller->Dispose();
  EXPECT_TRUE(controller->destroyDeferred);
  EXPECT_THAT(Reports("discardedAd"), IsEmpty());
  // While the ad is on screen Dispose just marks the destruction as deferred. Destroying the
  // creative here would take it away under the viewer.
  EXPECT_EQ(controller->adapters.front()->destroyed, 0);

  // Reset ends the display: it clears the mark, announces the dismissal once and returns both
  // states to Idle.
  controller->Reset(false);
  EXPECT_FALSE(controller->destroyDeferred);
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(Reports("dismissedAd").size(), 1U);
  EXPECT_EQ(controller->DisplayState, Base::DisplayStates::Idle);
  EXPECT_EQ(controller->LoadState, Base::LoadStates::Idle);
}

TEST_F(InterstitialLoadTest, TheOperationsWriteTheirTraceLines) {
  // The log level is shared by the whole process, so it is saved here and restored before the
  // first check. Left at Trace, it would add lines to the consoles of later tests.
  const AdLogger::LogLevel level = AdLogger::AdLogLevel();
  AdLogger::SetAdLogLevel(AdLogger::LogLevel::Trace);
  auto controller = MakeInterstitial();
  controller->Precache();
  controller->Show(std::string("level_end"));
  controller->Reset(true);
  AdLogger::SetAdLogLevel(level);
  // The show asks for a load too, which starts nothing while one runs.
  const std::pair<const char*, std::size_t> calls[] = {{"Precache", 1}, {"LoadAd", 2}, {"Show", 1}, {"Reset", 1}};
  for (const auto& [method, count] : calls) {
    EXPECT_EQ(Lines(std::string("class=InterstitialControllerBase method=") + method), count) << method;
  }
  // The call passes one argument, yet the trace lists two: false is the value of the parameter
  // left out.
  EXPECT_THAT(console_.Texts(), Contains(HasSubstr(R"(method=Show params=["level_end",false])")));
}

// The controller's own rich creatives on the platform helper's stand-in, which answers their loads in
// later frames as scripted.
class InterstitialOnThePlatformTest : public FullscreenControllerTest {
 protected:
  InterstitialOnThePlatformTest() { StavoQadeNativeInterface::Reset(); }
  ~InterstitialOnThePlatformTest() override {
    interstitial_.reset();
    StavoQadeNativeInterface::Reset();
  }

  Helper& Platform() { return sdk_.Helper(); }
  // Makes the real controller but gives it the fake timers, so timers_.Advance still decides when
  // its time-outs fire.
  void Make() { interstitial_ = std::make_shared<InterstitialController>(Parameters(), timers_.Starter()); }
  // The platform answers in later frames than the server, so having handled selectAds is not
  // enough here; the load's state has to be watched.
  bool StepUntilLoadEnds() {
    return StepUntil([this] { return interstitial_->LoadState != Base::LoadStates::Loading; });
  }

  // Declared before interstitial_, so it is built first and destroyed after it.
  stavo::testing::InstalledNativeAdSdk sdk_;
  std::shared_ptr<InterstitialController> interstitial_;
};

TEST_F(InterstitialOnThePlatformTest, ARichCreativeLoadsOnThePlatformHelper) {
  AnswerSelectAds(SelectAdsJson({LineItemJson(1)}));
  Make();
  int loaded = 0;
  interstitial_->AdLoaded.Subscribe([&](const InterstitialAd* sender, const AdEventArgs&) {
    EXPECT_EQ(sender, interstitial_.get());
    ++loaded;
  });
  interstitial_->Precache();
  ASSERT_TRUE(StepUntilLoadEnds());

  EXPECT_EQ(interstitial_->LoadState, Base::LoadStates::Ready);
  EXPECT_TRUE(interstitial_->Available());
  EXPECT_EQ(loaded, 1);
  const auto creates = Platform().CallTextsOf("createMraidCreativeAdapter");
  ASSERT_EQ(creates.size(), 1U);
  // The closing bracket in the pattern makes "Interstitial" the last argument of the call.
  EXPECT_THAT(creates.front(), HasSubstr("\"Interstitial\")"));
  EXPECT_EQ(Platform().CallTextsOf("loadAdCreativeAdapter").size(), 1U);
  EXPECT_EQ(Reports("loadedAd").size(), 1U);
}

TEST_F(InterstitialOnThePlatformTest, APeerThatStaysSilentIsTimedOutAndOneThatFailsIsPassedOver) {
  AnswerSelectAds(SelectAdsJson({LineItemJson(1), LineItemJson(2), LineItemJson(3)}));
  Platform().ScriptLoadAnswer(Helper::LoadAnswer::Silent);
  Make();
  interstitial_->Precache();
  // The change of script below must wait until the first load has been asked for; made earlier, it
  // would turn the silent creative into a failing one.
  ASSERT_TRUE(StepUntil([this] { return Platform().CallTextsOf("loadAdCreativeAdapter").size() == 1; }));
  Platform().ScriptLoadAnswer(Helper::LoadAnswer::Failed, "no fill");
  // Ends the silent creative's wait at the default 10 s. Items 2 and 3 then both fail with the
  // same script, which brings the load calls to 3.
  timers_.Advance(10);
  ASSERT_TRUE(StepUntil([this] { return Platform().CallTextsOf("loadAdCreativeAdapter").size() == 3; }));
  ASSERT_TRUE(StepUntilLoadEnds());

  EXPECT_EQ(interstitial_->LoadState, Base::LoadStates::Failed);
  EXPECT_THAT(Reports(), ElementsAre("loadAd", "selectAdsCompleted", "loadLineItem",
                                     "failedLoadLineItem | LOAD_CONTENT_TIMEOUT | onCreativeLoadTimeout", "loadLineItem",
                                     "failedLoadLineItem | LOAD_CONTENT_FAILED | no fill", "loadLineItem",
                                     "failedLoadLineItem | LOAD_CONTENT_FAILED | no fill",
                                     "failedLoadAd | LOAD_LINE_ITEM_FAILED | No more creatives to fallback to"));
  // Each creative passed over is destroyed when the next is taken.
  EXPECT_EQ(Platform().CallTextsOf("destroyAdCreativeAdapter").size(), 2U);
}

}  // namespace
}  // namespace Qalvi::QADE::testing
