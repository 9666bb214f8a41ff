#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/ClientStorage.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/tests/EngineRequestTestSupport.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/BannerController.h"
#include "Sdk/Ads/StavoQade/ReportService.h"
#include "Sdk/Ads/StavoQade/tests/ManualTimers.h"
#include "Sdk/Ads/StavoQade/tests/NeutralCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/tests/RecordingReportStore.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Load = AdSlotControllerBase::LoadStates;
using Display = AdSlotControllerBase::DisplayStates;

constexpr const char* kSlot = "banner_main";

// An adapter whose load waits until the test answers for it.
class ScriptedBannerAdapter final : public NeutralCreativeAdapter {
 public:
  explicit ScriptedBannerAdapter(std::shared_ptr<LineItem> item) : lineItem(std::move(item)) {}

  // The line-item id is part of the network type, so a report can be traced to its adapter: item 1
  // gives "stv:1".
  Text GetNetworkType() const override { return "stv:" + std::to_string(lineItem->LineItemId); }
  AdValidation ValidateAd() const override { return validation; }
  // The load is only counted. It ends when the test calls OnLoadedAd or OnFailedToLoadAd on the
  // banner with this adapter, or when the banner's load timer runs out.
  void LoadAd() override { ++loads; }
  void DestroyAd() override { ++destroys; }
  void OnReusedAd() override { ++reuses; }
  void OnAdVisible() override { ++visible; }
  void OnAdHidden() override { ++hidden; }

  std::shared_ptr<LineItem> lineItem;
  // As constructed it holds no error, so the adapter passes its check unless the factory writes a
  // message into it.
  AdValidation validation;
  int loads = 0;
  int destroys = 0;
  int reuses = 0;
  int visible = 0;
  int hidden = 0;
};

// What the test factory's adapters do, by line-item id: none is made, or one that fails its check.
struct BannerAdapterScript {
  // For these ids the factory returns null and records nothing, so positions in made do not follow
  // the order of the line items in the answer.
  std::vector<std::int32_t> refused;
  // For these ids an adapter is made and recorded, but its check reports an error.
  std::vector<std::int32_t> invalid;
  // Shares ownership of the adapters, so their counters can still be read after the banner has let
  // go of them.
  std::vector<std::shared_ptr<ScriptedBannerAdapter>> made;
};

// The banner as the test factory makes it, with scripted adapters.
class TestBanner final : public BannerController {
 public:
  TestBanner(std::shared_ptr<BannerAdControllerParameters> parameters, StartDelayedRun timers, BannerAdapterScript& script)
      : BannerController(std::move(parameters), std::move(timers)), script_(script) {}

  std::shared_ptr<ICreativeAdapter> CreateCreativeAdapter(const std::shared_ptr<LineItem>& ad, ImagePlacementType image,
                                                          RichPlacementType rich) override {
    // The banner offers both placements on every call, and the creative type of the line item
    // decides which one the real factory uses.
    EXPECT_EQ(image, ImagePlacementType::Banner);
    EXPECT_EQ(rich, RichPlacementType::Banner);
    const auto listed = [&ad](const std::vector<std::int32_t>& ids) {
      return std::find(ids.begin(), ids.end(), ad->LineItemId) != ids.end();
    };
    if (listed(script_.refused)) return nullptr;
    auto adapter = std::make_shared<ScriptedBannerAdapter>(ad);
    if (listed(script_.invalid)) adapter->validation.ErrorMessage = "ad response had no content";
    script_.made.push_back(adapter);
    return adapter;
  }

 private:
  // Held by reference, so the script must outlive the banner. The fixture declares it before
  // banner_, which makes it go later.
  BannerAdapterScript& script_;
};

// One banner line item of a selectAds answer.
std::string Item(int id, const std::string& extra = "") {
  // Ids are derived from the argument: Item(1) has impression id "imp-1" and creative id 101. The
  // extra text is inserted as raw JSON, so it must start with a comma.
  return R"({"id":)" + std::to_string(id) + R"(,"impressionId":"imp-)" + std::to_string(id) + R"(")" + extra +
         R"(,"creatives":[{"id":)" + std::to_string(100 + id) +
         R"(,"type":"image","contents":[{"id":1,"class":"content","payload":"https://c.example/b.png"}]}]})";
}

// A selectAds answer for the banner's slot with these line items and slot-level values.
std::string Answer(const std::vector<std::string>& items, const std::string& slotValues = "") {
  // Joins the items with commas. An empty list gives "lineItems":[], which the banner treats as a
  // failed load. The slot values are raw JSON that starts with a comma, as in Item.
  std::string list;
  for (const std::string& item : items) list += (list.empty() ? "" : ",") + item;
  return R"({"adSlots":[{"name":"banner_main","type":"BANNER")" + slotValues + R"(,"lineItems":[)" + list + "]}]}";
}

class BannerControllerTest : public EngineRequestTest {
 protected:
  BannerControllerTest() {
    TaskContinuationUtil::Initialize();
    ClientStorage::ResetForNewRun();
    // A fixed start time makes the dates in reports predictable.
    Host().SetWallClock(sys::DateTime(2026, 12, 27, 12, 0, 0, 0, sys::DateTimeKind::Utc));
    // Moving the timers moves the wall clock by the same seconds. Without this, code that measures
    // how long an ad has been on display would see no time pass while its timers fire.
    timers_.onAdvance = [this](double seconds) { Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(seconds)); };
    // The timer starter given to the report service returns null and never runs its function, so
    // the service does no delayed work of its own during a test.
    reports_ = std::make_shared<ReportService>(
        std::make_shared<InitializationConfiguration>("cfg", InitializationConfiguration::Implementation::StavoQade,
                                                      std::make_shared<Core::Util::LooseMap>()),
        store_, [](double, std::function<void()>) { return nullptr; });
    reports_->Start();
  }
  ~BannerControllerTest() override {
    // Disposed here, while the timers, the store and the script still exist, so that the banner's
    // clean-up can use them. Tests that have already disposed it come through here a second time.
    if (banner_) banner_->Dispose();
    ClientStorage::ResetForNewRun();
  }

  // Makes the banner, which asks for its first answer at once; its adapters are scripted ones unless
  // it is to use the real ones.
  void Make(Core::Util::LooseMapPtr configurations = nullptr, bool realAdapters = false) {
    // Calling this again in one test replaces banner_, so the loops dispose the old banner first
    // to take its timers out of the list.
    auto parameters = std::make_shared<BannerAdControllerParameters>();
    parameters->SlotName = kSlot;
    parameters->SlotType = LineItem::AdSlotType::Banner;
    parameters->MediatorType = QADEConstants::MediatorType::gam;
    parameters->Configurations = std::move(configurations);
    parameters->ReportService = reports_;
    // The size and the position are read back in the test of the user information for outside
    // adapters.
    parameters->AdSize = AdSize(320, 50);
    parameters->BannerPosition = BannerPosition::Bottom;
    banner_ = realAdapters ? std::make_shared<BannerController>(parameters, timers_.Starter())
                           : std::make_shared<TestBanner>(parameters, timers_.Starter(), script_);
    // The listeners are added after construction, so an event raised inside the constructor would
    // not be recorded.
    for (auto* event : {&banner_->AdLoaded, &banner_->AdDisplayed, &banner_->AdFailedToLoad}) {
      const std::string name = event == &banner_->AdLoaded ? "AdLoaded" : event == &banner_->AdDisplayed ? "AdDisplayed" : "AdFailedToLoad";
      // An event is stored as its name and surface name, with "-" when it has none. "AdLoaded -"
      // therefore differs from "AdLoaded banner_main".
      event->Subscribe([this, name](const BannerAd* sender, const AdEventArgs& args) {
        EXPECT_EQ(sender, banner_.get());
        events_.push_back(name + " " + args.SurfaceName.value_or("-"));
      });
    }
  }

  // Waits for the banner's next selectAds request and its handling, answered with `body`.
  void Serve(const std::string& body) {
    server_.Script(FakeEngineServer::SelectAds, {FakeEngineServer::Json(body)});
    // Both counts are taken before any frame runs. The answer counts as handled once a new adapter
    // exists or a new failedLoadAd report is stored, and starting at reportsBefore keeps an older
    // failure from ending the wait too early.
    const std::size_t before = adapters_.size();
    const std::size_t reportsBefore = store_->added.size();
    ASSERT_TRUE(StepUntil([&] { return adapters_.size() > before || Has("failedLoadAd", reportsBefore); }));
  }
  // The newest adapter loads.
  void Loaded() { banner_->OnLoadedAd(*adapters_.back()); }
  // The precache a second after a presentation, answered with line item `id` and loaded.
  void PrecacheNext(int id, const std::string& slotValues = "") {
    // Uses up the first second after a presentation. With the default interval of 30 seconds, a
    // test then has to advance 29 more to reach the rotation.
    Advance(1);
    Serve(Answer({Item(id)}, slotValues));
    Loaded();
  }
  // The values of the key in the reports of that type, in order.
  std::vector<std::string> FieldOf(const std::string& type, const std::string& key) const {
    // A report of the type that lacks the key still adds "<absent>", so the result has one entry
    // for each such report and its size can serve as a count.
    std::vector<std::string> values;
    for (const auto& event : store_->added) {
      const Core::Util::LooseMapPtr fields = event->ToDictionary();
      if (fields->Find("type")->ToString() == type) values.push_back(Field(fields, key));
    }
    return values;
  }
  // Moves the test time on, running the banner's timers that fall due.
  void Advance(double seconds) { timers_.Advance(seconds); }
  std::size_t SelectAdsSent() const { return server_.Requests(FakeEngineServer::SelectAds).size(); }

  // The report types in order, from the `from`th on.
  std::vector<std::string> Types(std::size_t from = 0) const {
    std::vector<std::string> types;
    for (std::size_t index = from; index < store_->added.size(); ++index) {
      types.push_back(store_->added[index]->ToDictionary()->Find("type")->ToString());
    }
    return types;
  }
  bool Has(const std::string& type, std::size_t from = 0) const {
    const std::vector<std::string> types = Types(from);
    return std::find(types.begin(), types.end(), type) != types.end();
  }
  // The fields of the last report of that type; none when there is none.
  Core::Util::LooseMapPtr Last(const std::string& type) const {
    // Walks from the newest report back, so the first match is the last one stored.
    for (auto event = store_->added.rbegin(); event != store_->added.rend(); ++event) {
      Core::Util::LooseMapPtr fields = (*event)->ToDictionary();
      if (fields->Find("type")->ToString() == type) return fields;
    }
    return nullptr;
  }
  static std::string Field(const Core::Util::LooseMapPtr& fields, const std::string& key) {
    // The two marker texts tell a report that was never sent from one that lacks the key, which
    // makes a failed comparison readable.
    if (!fields) return "<no event>";
    const sys::Object* value = fields->Find(key);
    return value ? value->ToString() : "<absent>";
  }
  // Console lines holding the text.
  std::size_t Lines(const std::string& text) const {
    std::size_t count = 0;
    // Adds the result of the comparison as 0 or 1, so a line that holds the text twice still
    // counts once.
    for (const std::string& line : console_.Texts()) count += line.find(text) != std::string::npos;
    return count;
  }

  ManualTimers timers_;
  std::shared_ptr<RecordingStore> store_ = std::make_shared<RecordingStore>();
  std::shared_ptr<ReportService> reports_;
  BannerAdapterScript script_;
  // Another name for script_.made, so it grows as soon as the test factory makes an adapter.
  std::vector<std::shared_ptr<ScriptedBannerAdapter>>& adapters_ = script_.made;
  std::shared_ptr<BannerController> banner_;
  std::vector<std::string> events_;
};

TEST_F(BannerControllerTest, WithoutSettingsItPrecachesWhileHiddenShowsOnShowAndRotatesEveryThirtySeconds) {
  Make();
  Serve(Answer({Item(1)}));

  const Core::Util::LooseMapPtr context = server_.Requests(FakeEngineServer::SelectAds).front().Context();
  // With no settings given, at most 5 line items are asked for.
  EXPECT_EQ(context->Find("client.maxWaterfallLineItems")->ToString(), "5");
  EXPECT_EQ(adapters_.back()->loads, 1);
  EXPECT_EQ(timers_.Live(), std::vector<double>{10}) << "the creative gets 10 s to load";

  Loaded();
  EXPECT_EQ(banner_->LoadState, Load::Ready);
  EXPECT_EQ(banner_->DisplayState, Display::Hidden) << "a precached answer waits for Show";
  // The order is part of the check: the request is reported first, then its answer, the attempt on
  // the line item and finally the load. After that no timer is live, so the load has also ended
  // the 10-second time-out.
  EXPECT_THAT(Types(), ElementsAre("loadAd", "selectAdsCompleted", "loadLineItem", "loadedAd", "loadedAdDetails"));
  EXPECT_EQ(Field(Last("loadAd"), "isPrecache"), "True");
  EXPECT_THAT(timers_.Live(), IsEmpty());

  // Remembers how many reports exist before Show, so that only the ones caused by showing are
  // compared below.
  const std::size_t shown = store_->added.size();
  std::vector<AdImpressionData> impressions;
  const sys::SubscriptionId listening = AdSlotControllerBase::OnTrackImpressionData.Subscribe(
      [&](const AdSlotControllerBase*, const AdImpressionData& data) { impressions.push_back(data); });
  banner_->Show();
  AdSlotControllerBase::OnTrackImpressionData.Unsubscribe(listening);
  EXPECT_EQ(banner_->DisplayState, Display::DisplayedAd);
  EXPECT_EQ(banner_->CreativeAdapter, adapters_.back());
  EXPECT_EQ(adapters_.back()->visible, 1);
  // Showing reports the display first, then the three forms of the impression, and enables the
  // rotation last.
  EXPECT_THAT(Types(shown), ElementsAre("displayedAd", "impression", "impression_details", "impression_ilrd",
                                        "enableRotation"));
  // The load happened while the banner was hidden, so its event has no surface name. The display
  // event carries the slot name.
  EXPECT_THAT(events_, ElementsAre("AdLoaded -", "AdDisplayed banner_main"));
  ASSERT_EQ(impressions.size(), 1U);
  ASSERT_TRUE(impressions[0].impressionDetails && impressions[0].revenueDetails);
  const AdImpressionDetails& details = *impressions[0].impressionDetails;
  // The whole text is compared, including the empty provider id and the null network. The attempt
  // date can be written as the current time because the test has not advanced its clock since the
  // attempt.
  EXPECT_EQ(details.ToString(),
            R"({"impressionId":"imp-1","slotName":"banner_main","slotType":"Banner","creativeType":"Image",)"
            R"("lineItemId":"1","creativeId":"101","providerId":"","network":null,"attemptDate":")" +
                std::to_string(sys::DateTime::UtcNow().ToUnixMilliseconds()) + R"(","adGroupId":null})");
  EXPECT_EQ(impressions[0].revenueDetails->ToString(), R"({"revenue":0,"currencyType":"USD"})");
  EXPECT_EQ(timers_.Live(), (std::vector<double>{30, 1})) << "the rotation, then the precache a second later";

  Advance(1);
  Serve(Answer({Item(2)}));
  EXPECT_EQ(SelectAdsSent(), 2U);
  Loaded();
  EXPECT_EQ(banner_->LoadState, Load::Ready);
  EXPECT_EQ(banner_->CreativeAdapter, adapters_[0]) << "the precached answer waits for the rotation";

  // Together with the second spent on the precache, this makes the 30 seconds of the rotation. The
  // waiting adapter takes over, the old one is destroyed once, and both timers start anew for the
  // new ad.
  Advance(29);
  EXPECT_EQ(banner_->CreativeAdapter, adapters_[1]);
  EXPECT_EQ(adapters_[0]->destroys, 1);
  EXPECT_EQ(banner_->AdSlot->Ad->LineItemId, 2);
  EXPECT_EQ(Field(Last("attemptAd"), "loadState"), "ready");
  EXPECT_EQ(timers_.Live(), (std::vector<double>{30, 1}));
}

TEST_F(BannerControllerTest, TheCreativeTimeOutComesFromTheLineItemUnlessItIsNegative) {
  struct Case {
    const char* providerTimeout;
    std::vector<double> timers;
  };
  // A value of 0 turns the time-out off and logs that fact, -1 falls back to the 10 seconds used
  // without a setting, and 4 is taken as it is.
  for (const Case& test : {Case{"0", {}}, Case{"-1", {10}}, Case{"4", {4}}}) {
    console_.Clear();
    Make();
    // The time-out is sent among the slot's values, beside its list of line items.
    Serve(Answer({Item(1)}, std::string(R"(,"providerTimeout":)") + test.providerTimeout));
    EXPECT_EQ(timers_.Live(), test.timers) << test.providerTimeout;
    EXPECT_EQ(Lines("BannerControllerBase StartCreativeLoadTimeout: Not starting creative load timeout"),
              test.timers.empty() ? 1U : 0U)
        << test.providerTimeout;
    // Removes this banner's timers, as the next case compares the complete list of live ones.
    banner_->Dispose();
  }
}

TEST_F(BannerControllerTest, TheWaterfallReportsEachLineItemThatCannotLoadAndGoesOn) {
  // Each item fails in its own way: 1 has an adapter that fails its check, the one with id 0 is no
  // valid line item, 2 gets no adapter, 3 runs into the time-out, and 4 is told that its load
  // failed.
  script_.refused = {2};
  script_.invalid = {1};
  Make();
  Serve(Answer({Item(1), R"({"id":0})", Item(2), Item(3), Item(4)}));
  // Only items 1 and 3 have led to an adapter so far. The walk passes the failures before item 3
  // without any timer, then stops there to wait for the load.
  ASSERT_EQ(adapters_.size(), 2U);
  EXPECT_EQ(adapters_[0]->destroys, 1) << "an adapter that fails its check is destroyed";
  EXPECT_EQ(adapters_[1]->lineItem->LineItemId, 3);

  // Ten seconds is the time a creative gets when the answer sets no other, so item 3 is given up
  // and item 4 begins.
  Advance(10);
  ASSERT_EQ(adapters_.size(), 3U) << "the time-out moves the walk on";
  EXPECT_EQ(adapters_[1]->destroys, 1) << "the timed-out adapter goes when the next is chosen";
  banner_->OnFailedToLoadAd(*adapters_[2], "no fill");

  EXPECT_EQ(FieldOf("failedLoadLineItem", "cause"),
            (std::vector<std::string>{"INVALID_CONTENT", "INVALID_LINE_ITEM", "LOAD_CONTENT_FAILED",
                                      "LOAD_CONTENT_TIMEOUT", "LOAD_CONTENT_FAILED"}));
  EXPECT_EQ(FieldOf("failedLoadLineItem", "message"),
            (std::vector<std::string>{"ad response had no content", "selectAds did not return an ad",
                                      "Could not create adapter", "onCreativeLoadTimeout", "no fill"}));
  // The number counts the items tried before the current one, so it starts at 0. Items that never
  // got an adapter are counted too.
  EXPECT_EQ(FieldOf("loadLineItem", "lineItemsAttempted"), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  // The failure of the last item ends the whole load, which is reported once with its own cause,
  // apart from the five line-item failures.
  EXPECT_EQ(Field(Last("failedLoadAd"), "cause"), "LOAD_LINE_ITEM_FAILED");
  EXPECT_EQ(Field(Last("failedLoadAd"), "message"), "No more creatives to fallback to");
  EXPECT_EQ(banner_->LoadState, Load::Failed);
  EXPECT_EQ(timers_.Live(), std::vector<double>{2}) << "the reload after the back-off";
}

TEST_F(BannerControllerTest, AfterAFailureTheBannerReloadsAfterTheBackOffBaseRaisedToTheLoadCount) {
  struct Case {
    float base;
    std::vector<double> delays;
  };
  // The base is raised to the number of loads and the fraction is then cut off. Base 2.5 gives
  // 2.5, so 2 seconds, and then 6.25, so 6 seconds. Cutting the base first would have given 4 for
  // the second delay.
  for (const Case& test : {Case{3.0F, {3, 9}}, Case{2.5F, {2, 6}}}) {
    auto settings = std::make_shared<Core::Util::LooseMap>();
    settings->Add("loadRetryBackoffExponent", sys::Object(test.base));
    Make(settings);
    // An answer whose slot has no line items fails the load before any adapter is made.
    Serve(Answer({}));
    EXPECT_EQ(Field(Last("failedLoadAd"), "cause"), "INVALID_SELECT_ADS_RESULT");
    EXPECT_EQ(timers_.Live(), std::vector<double>{test.delays[0]}) << test.base;

    Advance(test.delays[0]);
    EXPECT_EQ(banner_->LoadState, Load::Loading) << "the failed load is followed by a fresh one";
    Serve(Answer({}));
    EXPECT_EQ(timers_.Live(), std::vector<double>{test.delays[1]}) << test.base;
    banner_->Dispose();
  }
}

TEST_F(BannerControllerTest, TheSlotOnDisplayOverridesTheBackOffBaseOnlyWithAValueAboveZero) {
  struct Case {
    const char* slotBase;
    double delay;
  };
  // The value 3 replaces the base, so the first retry waits 3 seconds. The value 0 is ignored,
  // which leaves the base of 2 and a wait of 2 seconds.
  for (const Case& test : {Case{"3", 3}, Case{"0", 2}}) {
    Make();
    Serve(Answer({Item(1)}, std::string(R"(,"loadRetryBackoffExponent":)") + test.slotBase));
    Loaded();
    banner_->Show();
    Advance(1);
    // The failing answer carries no base of its own, so the delay must come from the slot that is
    // still on display.
    Serve(Answer({}));
    // The rotation is still listed as 30 although a second has passed: the list holds the delays
    // that timers were started with, not the time left.
    EXPECT_EQ(timers_.Live(), (std::vector<double>{30, test.delay})) << test.slotBase;
    banner_->Dispose();
  }
}

TEST_F(BannerControllerTest, TheRotationStopsAtItsCapAfterTheLastRender) {
  const std::string capped = R"(,"rotationCap":3)";
  Make();
  Serve(Answer({Item(1)}, capped));
  Loaded();
  banner_->Show();
  // Items 2 and 3 are shown by the first two rounds, which makes three renders with item 1. The
  // rotation then stops, so the 29 seconds of the third round bring no change and item 4 remains
  // loaded but unseen.
  for (int id = 2; id <= 4; ++id) {
    PrecacheNext(id, capped);
    Advance(29);
  }
  EXPECT_EQ(banner_->AdSlot->Ad->LineItemId, 3) << "three renders";
  EXPECT_EQ(FieldOf("displayedAd", "lineItemId").size(), 3U);
  EXPECT_EQ(Field(Last("stoppedRotation"), "cause"), "ROTATIONCAP");
  EXPECT_THAT(timers_.Live(), IsEmpty());
  EXPECT_EQ(banner_->LoadState, Load::Ready) << "the fourth answer stays waiting";
}

TEST_F(BannerControllerTest, WithoutAnyRotationIntervalTheRotationIsReportedStopped) {
  auto settings = std::make_shared<Core::Util::LooseMap>();
  // The default interval from the settings and the slot's own interval are both 0, so neither can
  // supply a time for the rotation.
  settings->Add("defaultBannerRotationInterval", sys::Object(std::int32_t{0}));
  Make(settings);
  Serve(Answer({Item(1)}, R"(,"rotationInterval":0)"));
  Loaded();
  banner_->Show();

  EXPECT_EQ(Field(Last("stoppedRotation"), "cause"), "ROTATIONINTERVALZERO");
  EXPECT_FALSE(Has("enableRotation"));
  EXPECT_EQ(timers_.Live(), std::vector<double>{1}) << "only the precache";
}

TEST_F(BannerControllerTest, HidingWhileARotationWaitsAbandonsItAndItsLateAnswerIsDropped) {
  Make();
  Serve(Answer({Item(1)}));
  Loaded();
  banner_->Show();
  // The delay keeps the answer away while the timers are moved by hand, so the rotation falls due
  // with nothing ready to show.
  server_.Script(FakeEngineServer::SelectAds,
                 {FakeEngineServer::Delayed(FakeEngineServer::Json(Answer({Item(2)})), std::chrono::milliseconds(300))});
  // Passes both timers in one step: the precache request goes out after 1 second, and the rotation
  // falls due at 30.
  Advance(30);
  ASSERT_EQ(banner_->LoadState, Load::Loading);
  ASSERT_EQ(banner_->DisplayState, Display::ReadyToRotate) << "the rotation waits for the precache";

  banner_->Hide();

  EXPECT_EQ(Field(Last("failedAd"), "cause"), "AD_ABANDONED");
  EXPECT_EQ(Field(Last("failedAd"), "message"), "adContainer hidden while loading the next ad");
  EXPECT_TRUE(Has("disableRotation"));
  EXPECT_EQ(banner_->DisplayState, Display::Hidden);
  // With the request id cleared, the answer still under way can no longer match, and that is how
  // it is recognised as stale.
  EXPECT_EQ(banner_->RequestId, std::nullopt);
  EXPECT_EQ(adapters_[0]->hidden, 1);
  // Waits until the late answer has really arrived and been turned away. Without this, the checks
  // below could pass simply because nothing had come yet.
  ASSERT_TRUE(StepUntil([&] { return Lines("BannerControllerBase OnSelectAdsSuccess: Invalid requestId ") == 1; }));
  Host().RunFrames(3);
  EXPECT_EQ(adapters_.size(), 1U) << "the late answer starts nothing";
  EXPECT_FALSE(Has("failedLoadAd"));
}

TEST_F(BannerControllerTest, AFailedRotationLoadKeepsTheRotationGoingAndTheNextAnswerIsShown) {
  Make();
  Serve(Answer({Item(1)}));
  Loaded();
  banner_->Show();
  // The late answer has no line items, so the load fails while the rotation is already waiting for
  // it.
  server_.Script(FakeEngineServer::SelectAds,
                 {FakeEngineServer::Delayed(FakeEngineServer::Json(Answer({})), std::chrono::milliseconds(300))});
  Advance(30);
  ASSERT_EQ(banner_->DisplayState, Display::ReadyToRotate) << "the rotation waits for the precache";
  ASSERT_TRUE(StepUntil([&] { return Has("failedAd"); }));
  EXPECT_EQ(Field(Last("failedAd"), "cause"), "LOAD_FAILED");
  EXPECT_EQ(banner_->DisplayState, Display::RotationFailed);
  // A failed rotation does not end the cycle: another 30 seconds are started, and the old ad's
  // slot can be replaced then.
  EXPECT_THAT(timers_.Live(), Contains(30.0)) << "the next rotation is set";

  // The delayed reload brings the next answer, which the next rotation shows.
  Advance(1);
  Serve(Answer({Item(2)}));
  Loaded();
  // The second advanced before the answer and these 29 add up to the 30 seconds set after the
  // failure.
  Advance(29);
  EXPECT_EQ(banner_->DisplayState, Display::DisplayedAd);
  EXPECT_EQ(banner_->AdSlot->Ad->LineItemId, 2);
  EXPECT_EQ(events_.back(), "AdDisplayed banner_main");
}

TEST_F(BannerControllerTest, AStaleAnswerNoLongerFailsTheLoadThatRunsWhenItArrives) {
  // The first answer is held back for 200 ms and the second for 600 ms, so the stale one comes in
  // while the second load is running.
  server_.Script(FakeEngineServer::SelectAds,
                 {FakeEngineServer::Delayed(FakeEngineServer::Json(Answer({Item(1)})), std::chrono::milliseconds(200))});
  Make();
  const std::optional<std::string> firstRequest = banner_->RequestId;
  // The first request must have reached the server before the second answer is scripted, so that
  // each request gets the answer meant for it.
  ASSERT_TRUE(StepUntil([&] { return SelectAdsSent() == 1; }));
  // Hiding and showing again gives up the first request. After the next second a new load runs
  // under a new request id.
  banner_->Hide();
  banner_->Show();
  server_.Script(FakeEngineServer::SelectAds,
                 {FakeEngineServer::Delayed(FakeEngineServer::Json(Answer({Item(2)})), std::chrono::milliseconds(600))});
  Advance(1);
  ASSERT_EQ(banner_->LoadState, Load::Loading);
  EXPECT_NE(banner_->RequestId, firstRequest);

  // The first adapter made belongs to item 2, which shows that the stale answer for item 1 was
  // dropped before the factory was asked.
  ASSERT_TRUE(StepUntil([&] { return !adapters_.empty(); }));
  EXPECT_EQ(Lines("BannerControllerBase OnSelectAdsSuccess: Invalid requestId "), 1U);
  EXPECT_EQ(adapters_[0]->lineItem->LineItemId, 2);
  EXPECT_FALSE(Has("failedLoadAd"));
  EXPECT_EQ(banner_->LoadState, Load::Loading);
}

TEST_F(BannerControllerTest, ShownBeforeItsFirstAnswerHasLoadedTheBannerDisplaysItWhenItLoads) {
  server_.Script(FakeEngineServer::SelectAds,
                 {FakeEngineServer::Delayed(FakeEngineServer::Json(Answer({Item(1)})), std::chrono::milliseconds(200))});
  Make();
  // Show comes while the first load is still running, so there is nothing to display. The banner
  // goes to ReadyToRotate and shows the ad as soon as it loads, without a second call.
  banner_->Show();
  EXPECT_EQ(banner_->LoadState, Load::Loading);
  EXPECT_EQ(banner_->DisplayState, Display::ReadyToRotate);
  EXPECT_FALSE(Has("displayedAd"));

  ASSERT_TRUE(StepUntil([&] { return !adapters_.empty(); }));
  Loaded();

  EXPECT_EQ(banner_->DisplayState, Display::DisplayedAd);
  ASSERT_NE(banner_->AdSlot, nullptr);
  EXPECT_EQ(banner_->AdSlot->Ad->LineItemId, 1);
  EXPECT_EQ(adapters_[0]->visible, 1);
  EXPECT_EQ(FieldOf("displayedAd", "lineItemId").size(), 1U);
  // Here the load event carries the slot name, because the banner was already asked to show when
  // the ad loaded.
  EXPECT_THAT(events_, ElementsAre("AdLoaded banner_main", "AdDisplayed banner_main"));
  EXPECT_EQ(timers_.Live(), (std::vector<double>{30, 1})) << "the rotation and the precache start";
}

TEST_F(BannerControllerTest, DisposingAWaitingAnswerReportsItDiscardedAndNothingFollows) {
  Make();
  Serve(Answer({Item(1)}));
  Loaded();
  banner_->Dispose();

  // A loaded ad that was never shown is reported as discarded, with the cause DESTROYED, and its
  // adapter is destroyed.
  EXPECT_EQ(Field(Last("discardedAd"), "cause"), "DESTROYED");
  EXPECT_EQ(adapters_[0]->destroys, 1);
  EXPECT_EQ(banner_->LoadState, Load::Idle);
  EXPECT_EQ(banner_->DisplayState, Display::Hidden);
  banner_->Show();
  // Goes well past the precache, the retry and the rotation delays, so a timer left over from
  // before the disposal would have fired and sent a second request.
  Advance(60);
  Host().RunFrames(3);
  EXPECT_EQ(SelectAdsSent(), 1U);
  EXPECT_THAT(timers_.Live(), IsEmpty());
}

TEST_F(BannerControllerTest, ShownAgainAfterAHideWithNothingNewTheBannerKeepsItsAdAndRotates) {
  Make();
  Serve(Answer({Item(1)}));
  Loaded();
  banner_->Show();
  // No time has passed since Show, so the precache has not yet asked for anything and there is no
  // newer ad to change to.
  banner_->Hide();
  EXPECT_EQ(Field(Last("stoppedRotation"), "cause"), "DISABLED");

  banner_->Show();

  ASSERT_NE(banner_->AdSlot, nullptr);
  EXPECT_EQ(banner_->AdSlot->Ad->LineItemId, 1);
  // The adapter is told that it is being reused and becomes visible a second time, instead of
  // being replaced.
  EXPECT_EQ(adapters_[0]->reuses, 1);
  EXPECT_EQ(adapters_[0]->visible, 2);
  EXPECT_EQ(FieldOf("stoppedRotation", "cause"), std::vector<std::string>{"DISABLED"});
  EXPECT_EQ(FieldOf("enableRotation", "startCount"), (std::vector<std::string>{"0", "1"}));
  // Hiding has cancelled the timers of the first display. Otherwise the list would hold two pairs.
  EXPECT_EQ(timers_.Live(), (std::vector<double>{30, 1}));
}

TEST_F(BannerControllerTest, AnUnfulfilledSlotFailsTheWaitingRotationAndTellsTheGame) {
  Make();
  Serve(Answer({Item(1)}));
  Loaded();
  banner_->Show();
  // The precache request goes out on the way, but no answer to it has been handled, so the
  // rotation falls due and has to wait.
  Advance(30);
  ASSERT_EQ(banner_->DisplayState, Display::ReadyToRotate);
  Serve(R"({"adSlots":[],"errors":[{"adSlotName":"banner_main","description":"no fill","unfulfilledCause":"001"}]})");

  EXPECT_EQ(Field(Last("failedLoadAd"), "cause"), "UNFULFILLED");
  EXPECT_EQ(Field(Last("failedAd"), "cause"), "UNFULFILLED");
  EXPECT_EQ(Field(Last("failedAd"), "message"), "no fill");
  // The server sends a mask of three characters, which is filled up with 37 zeros to the row of
  // 40.
  EXPECT_EQ(Field(Last("unfulfilled"), "unfulfilledCause"), "001" + std::string(37, '0'));
  EXPECT_EQ(banner_->DisplayState, Display::RotationFailed);
  EXPECT_EQ(events_.back(), "AdFailedToLoad banner_main");
}

TEST_F(BannerControllerTest, AThirdPartyBannerOnDisplayReportsItsOwnRefreshesAndFailures) {
  const std::string thirdParty = Item(1);
  Make();
  // The creative type is changed by replacing the first "image" in the JSON, whose length is 5.
  // The position is searched in the unchanged string while the copy is altered.
  Serve(Answer({std::string(thirdParty).replace(thirdParty.find("image"), 5, "thirdparty")}));
  Loaded();
  banner_->Show();
  ASSERT_EQ(banner_->AdSlot->Ad->CreativeType, LineItem::AdCreativeType::ThirdParty);
  EXPECT_EQ(FieldOf("impression", "networkType"), std::vector<std::string>{"stv:1"});
  EXPECT_FALSE(Has("impression_ilrd")) << "the outside network reports its own revenue data";

  Advance(4);
  // The interval is set on the line item while it is on display. The ad has been shown for 4
  // seconds, so a refresh leaves 10 - 4 = 6 seconds until the rotation.
  banner_->AdSlot->Ad->RotationInterval = 10;
  // A load reported by the adapter already on display counts as a refresh: it adds an impression
  // and a display event, and the banner keeps its adapter.
  banner_->OnLoadedAd(*adapters_[0]);
  // The first value is compared with itself and so left open. What is checked is that exactly one
  // more impression came, with a cached time of 0.
  EXPECT_EQ(FieldOf("impression", "cachedMs"), (std::vector<std::string>{FieldOf("impression", "cachedMs")[0], "0"}));
  EXPECT_EQ(events_.back(), "AdDisplayed banner_main");
  EXPECT_EQ(timers_.Live(), std::vector<double>{6}) << "the rest of the new interval";

  banner_->OnFailedToLoadAd(*adapters_[0], "network timeout");
  std::string providerFailed(40, '0');
  // The same place as in the base controller's mask, index 28 from the left, marks a failed
  // provider.
  providerFailed[28] = '1';
  EXPECT_EQ(Field(Last("unfulfilled"), "unfulfilledCause"), providerFailed);
  EXPECT_EQ(Field(Last("unfulfilled"), "lastProviderError"), "network timeout");
  EXPECT_EQ(events_.back(), "AdFailedToLoad banner_main");

  banner_->Hide();
  const std::size_t hidden = events_.size();
  banner_->OnLoadedAd(*adapters_[0]);
  EXPECT_TRUE(Has("hiddenImpression")) << "a refresh while hidden is reported as such";
  EXPECT_EQ(events_.size(), hidden) << "and not told to the game";
}

TEST_F(BannerControllerTest, OutsideAdaptersAreToldTheBannersPlaceAndLargestSize) {
  Make();
  // A default-made line item is enough, since the entries checked here come from the banner's own
  // parameters.
  const auto item = std::make_shared<LineItem>();

  const AdSlotControllerBase::UserInfoMap userInfo = banner_->CreateUserInfoMap(item);

  std::vector<std::string> keys;
  for (const auto& [key, value] : userInfo) keys.push_back(key);
  // Five banner entries join the three of the base controller. Both coordinate keys are present
  // even when the banner is placed by position, with null as their value.
  EXPECT_THAT(keys, ElementsAre("CreativeAdapterAd", "CreativeAdapterDelegate", "CreativeAdapterFactoryBannerPosition",
                                "CreativeAdapterFactoryMaxAdHeight", "CreativeAdapterFactoryMaxAdWidth",
                                "CreativeAdapterFactoryXCoordinate", "CreativeAdapterFactoryYCoordinate",
                                "CreativeAdapterReportService"));
  EXPECT_EQ(*userInfo.at("CreativeAdapterFactoryMaxAdWidth").As<std::int32_t>(), 320);
  EXPECT_EQ(*userInfo.at("CreativeAdapterFactoryMaxAdHeight").As<std::int32_t>(), 50);
  EXPECT_EQ(*userInfo.at("CreativeAdapterFactoryBannerPosition").As<BannerPosition>(), BannerPosition::Bottom);
  EXPECT_TRUE(userInfo.at("CreativeAdapterFactoryXCoordinate").IsNull()) << "placed by position";
  EXPECT_TRUE(userInfo.at("CreativeAdapterFactoryYCoordinate").IsNull());
}

// The banner with the real image and rich adapters, whose peers the platform helper's stand-in makes
// and answers for as loaded on the next frame.
class BannerOnThePlatformHelperTest : public BannerControllerTest {
 protected:
  BannerOnThePlatformHelperTest() { StavoQadeNativeInterface::Reset(); }
  ~BannerOnThePlatformHelperTest() override {
    // The banner must go before the native interface is reset and before sdk_ is destroyed, since
    // its adapters have peers there. Emptying banner_ makes the base destructor skip its own
    // Dispose.
    if (banner_) banner_->Dispose();
    banner_.reset();
    StavoQadeNativeInterface::Reset();
  }

  stavo::NativePlatformHelperStandIn& Platform() { return sdk_.Helper(); }
  void ServeAndLoad(const std::string& body) {
    // Real adapters do not appear in adapters_, so the wait is for the Ready state instead. The
    // banner must not be Ready when this is called, or it would return before the answer has been
    // handled.
    server_.Script(FakeEngineServer::SelectAds, {FakeEngineServer::Json(body)});
    ASSERT_TRUE(StepUntil([&] { return banner_->LoadState == Load::Ready; }));
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
};

TEST_F(BannerOnThePlatformHelperTest, ImageAndRichBannersAreDrawnByThePlatformHelperAndRotated) {
  Make(nullptr, true);
  ServeAndLoad(Answer({Item(1)}));
  // Remembers the image peer's id, with 0 meaning that none was made. The id is needed later to
  // show that this very peer was destroyed.
  const std::int32_t image = Platform().LastPeer(stavo::NativePlatformHelperStandIn::kImagePeer);
  ASSERT_NE(image, 0);
  EXPECT_THAT(Platform().CallTextsOf("createImageCreativeAdapter").at(0), HasSubstr(R"(, "Banner"))"));
  EXPECT_THAT(events_, ElementsAre("AdLoaded -"));

  banner_->Show();
  EXPECT_THAT(events_, ElementsAre("AdLoaded -", "AdDisplayed banner_main"));
  EXPECT_EQ(Platform().CallTextsOf("onAdVisibleCreativeAdapter").size(), 1U);

  // Starts the precache, which takes the banner out of Ready before the next answer is awaited.
  Advance(1);
  const std::string rich = Item(2);
  ServeAndLoad(Answer({std::string(rich).replace(rich.find("image"), 5, "rich")}));
  EXPECT_THAT(Platform().CallTextsOf("createMraidCreativeAdapter").at(0), HasSubstr(R"(, "Banner"))"));
  Advance(29);

  EXPECT_EQ(banner_->AdSlot->Ad->LineItemId, 2);
  // Only the image peer is destroyed by the rotation. The rich one is now on display and must
  // still exist.
  EXPECT_EQ(Platform().CallTextsOf("destroyAdCreativeAdapter"),
            std::vector<std::string>{"destroyAdCreativeAdapter(ImageCreativeAdapter#" + std::to_string(image) + ")"});
  EXPECT_EQ(FieldOf("impression", "lineItemId"), (std::vector<std::string>{"1", "2"}));
  // Neither real adapter has a network type to report here, so both loads carry the placeholder
  // text instead.
  EXPECT_EQ(FieldOf("loadedAdDetails", "networkType"),
            (std::vector<std::string>{"networkType_missing", "networkType_missing"}));
}

}  // namespace
}  // namespace Qalvi::QADE::testing
