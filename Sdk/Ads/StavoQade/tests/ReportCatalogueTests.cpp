/*
 * Runs single report calls on a real ReportService and compares the text of the event they queue
 * with the exact JSON expected. Queued is the common path: it sets the mediator, builds a service
 * over a recording store, starts it, runs the call, steps the host a few frames and turns the
 * stored event into text. Since the comparison is on text, the order of the fields counts as much
 * as their values. The mediator and the client parameters are global state, so the fixture fills
 * them in and clears them again when a test ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Sdk/Ads/StavoQade/ReportService.h"
#include "Sdk/Ads/StavoQade/tests/NeutralCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/tests/RecordingReportStore.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"
#include "Sdk/Ads/Testing/NeutralMediator.h"

namespace Qalvi::QADE {
namespace {

using Failed = AdSlotControllerBase;
using testing::RecordingStore;

// An adapter with a distinct value for each field that the expected texts show. Queries it does
// not override keep the neutral answers, so GetPublisherRevenue stays empty while GetRevenue gives
// 0.25. The impression_details case with this adapter expects revenue 0 and the impression_ilrd
// case expects 0.25, which shows that the two events must not take their revenue from the same
// place.
class FixedAdapter final : public testing::NeutralCreativeAdapter {
 public:
  Text GetNetworkType() const override { return "admob:banner"; }
  std::optional<double> GetRevenue() const override { return 0.25; }
  // Joined with the creative id and the group name, this gives "12:34:slot" in the impression_ilrd
  // case.
  Text GetAdGroupId() const override { return "34"; }
  Text GetAdGroupName() const override { return "slot"; }
  Text GetPrecision() const override { return "publisher_defined"; }
  Text GetCountry() const override { return "DE"; }
  Text GetCreativeId() const override { return "12"; }
};

// Lets a case choose the mediator by name, as the fields of some events depend on it. Under
// "chartboost" the impression details carry lineItemIdAndName, for instance, and under "qalvi"
// they do not.
class NamedMediator final : public testing::NeutralMediator {
 public:
  explicit NamedMediator(std::string name) : name_(std::move(name)) {}
  void SetGdprConsent(const std::map<std::string, bool>&, bool) override {}
  std::string ToString() const override { return name_; }

 private:
  std::string name_;
};

std::shared_ptr<InitializationConfiguration> Configuration(Core::Util::LooseMapPtr values = nullptr) {
  // A null map is replaced by an empty one, so the configuration always holds a map that can be
  // searched.
  return std::make_shared<InitializationConfiguration>("cfg", InitializationConfiguration::Implementation::StavoQade,
                                                       values ? values : std::make_shared<Core::Util::LooseMap>());
}

// The event's text without its time stamp.
std::string WithoutTimestamp(const ReportEvent& event) {
  const auto fields = event.ToDictionary();
  // The time stamp differs from run to run, so no fixed text could match while it is in the map.
  fields->Remove("timestamp");
  return Core::JsonUtil::PlainJson::Serialize(sys::Object(fields), false);
}

// Holds the line item that the cases report and the global values that end up in the events, such
// as "9.1" for client.version.
class ReportCatalogueTest : public stavo::testing::EngineTest {
 protected:
  ReportCatalogueTest() {
    TaskContinuationUtil::Initialize();
    ClientParameters::Instance().SdkVersion = "9.1";
    ClientParameters::Instance().AppVersion = "2.0";
    lineItem.AdSlotName = "slot";
    lineItem.ImpressionId = "imp";
    lineItem.RequestId = "req";
    lineItem.ProviderId = "prov";
    lineItem.CreativeId = 7;
    // Zero stands for a missing id here: the expected line item text goes straight from creativeId
    // to creativeType, with no line item id between them.
    lineItem.LineItemId = 0;
    lineItem.CreativeType = LineItem::AdCreativeType::Dap_With_FullScreen_Ad;
    lineItem.Type = LineItem::AdSlotType::Banner;
  }
  // Both objects outlive the fixture, so values left in them would leak into whichever test runs
  // next.
  ~ReportCatalogueTest() override {
    StavoQadeAdsRunner::AdMediator.reset();
    ClientParameters::Instance() = {};
  }

  // The one event the operation queued, with " +flush" when it asked for an upload.
  std::string Queued(const std::function<void(ReportService&)>& operation, const std::string& mediator = "qalvi",
                     Core::Util::LooseMapPtr values = nullptr) {
    // Set before the service is built, so that the name is in place for whatever the service asks
    // of it from then on.
    StavoQadeAdsRunner::AdMediator = std::make_shared<NamedMediator>(mediator);
    auto store = std::make_shared<RecordingStore>();
    // The timer starter drops its callback and returns null. No timed flush or re-send can
    // therefore add a read, and the count below reflects just the start and the operation.
    auto service = std::make_shared<ReportService>(Configuration(std::move(values)), store,
                                                   [](double, std::function<void()>) { return nullptr; });
    service->Start();
    operation(*service);
    // Storing goes through tasks that may continue on a later frame, so the host is stepped before
    // the store is examined.
    for (int frame = 0; frame < 3; ++frame) Host().Step();
    // Any count other than one is returned as text, for example "0 events", so a test can expect
    // silence and a wrong count shows up in the failure message.
    if (store->added.size() != 1) return std::to_string(store->added.size()) + " events";
    // Start accounts for the first read, so a second one means that the operation itself asked for
    // an upload.
    return WithoutTimestamp(*store->added.front()) + (store->reads > 1 ? " +flush" : "");
  }

  LineItem lineItem;
};

// One table row per event shape. Several rows also fix an edge case: quartile 2 becomes "midpoint"
// while 5 gives an empty type, and a revenue of 0.1 is written as "0.10000000000000001".
TEST_F(ReportCatalogueTest, EventsCarryTheirFieldsInWireOrder) {
  // The failedAd case passes this slot along with the name "slot". It expects "slot" and a null
  // message, so neither "slot-b" nor "no fill" may reach the event.
  AdSlot slot;
  slot.AdSlotName = "slot-b";
  slot.ErrorMessage = "no fill";
  const std::vector<std::string> names{"a", "b"};
  // The fields of the fixture's line item in the order they are written, without braces so that a
  // case can continue the object after them.
  const char* li = R"("adSlotName":"slot","impressionId":"imp","requestId":"req","providerId":"prov","creativeId":7,)"
                   R"("creativeType":"DAP_WITH_FULLSCREEN_AD","adSlotType":"banner")";
  struct Case {
    const char* name;
    std::function<void(ReportService&)> operation;
    std::string mediator;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"quartile 2", [&](ReportService& s) { s.ReportQuartile(&lineItem, 2); }, "qalvi",
       std::string("{") + li + R"(,"type":"midpoint"})"},
      {"quartile 5", [&](ReportService& s) { s.ReportQuartile(nullptr, 5); }, "qalvi", R"({"type":""})"},
      {"provider failed",
       [&](ReportService& s) {
         // The null line item adds no fields. The provider's message appears twice: alone in
         // message, and after the cause in "PROVIDER_FAILED:no fill".
         s.ReportFailedLoadLineItem("slot", "req", nullptr, 12, Failed::FailedLoadLineItemCauses::Provider_Failed, "no fill");
       },
       "qalvi",
       R"({"adSlotName":"slot","requestId":"req","loadCreativeMs":12,"message":"no fill","cause":"PROVIDER_FAILED:no fill","type":"failedLoadLineItem"})"},
      {"helium details",
       [&](ReportService& s) { s.ReportImpressionDetails("imp", "", "", 0.5, "nr", "admob:banner", 0, "c1"); },
       "chartboost",
       R"({"impressionId":"imp","networkRequestId":"nr","networkType":"admob:banner","revenue":0.5,"lineItemIdAndName":"admob:bidding","type":"impression_details"} +flush)"},
      {"details elsewhere",
       [&](ReportService& s) { s.ReportImpressionDetails("imp", "", "", 0.5, "nr", "admob:banner", 30, "c1"); }, "qalvi",
       R"({"impressionId":"imp","networkRequestId":"nr","networkType":"admob:banner","revenue":0.5,"cachedMs":30,"creativeId":"c1","type":"impression_details"} +flush)"},
      {"details of a shown ad",
       [&](ReportService& s) {
         const FixedAdapter adapter;
         // The network type and the cached time come from the arguments and the creative id "12"
         // from the adapter, not the line item's own 7.
         s.ReportImpressionDetails(&lineItem, &adapter, "admob:banner", 30);
       },
       "qalvi",
       R"({"impressionId":"imp","networkRequestId":"","networkType":"admob:banner","revenue":0,"cachedMs":30,"creativeId":"12","type":"impression_details"} +flush)"},
      {"details without an adapter",
       [&](ReportService& s) { s.ReportImpressionDetails(&lineItem, nullptr, "networkType_missing", 0); }, "qalvi",
       R"({"impressionId":"imp","networkRequestId":"","networkType":"networkType_missing","revenue":0,"creativeId":"","type":"impression_details"} +flush)"},
      {"auction without revenue",
       [&](ReportService& s) { s.ReportHeliumAuctionResult(nullptr, "li", "name", "auc", std::nullopt, "net:fmt"); },
       "chartboost",
       R"({"heliumAuctionId":"auc","networkName:adUnitFormat":"net:fmt","networkLineItemId":"li","publisherRev":"0","lineItemIdAndName":"li:name","type":"auction_results"})"},
      {"banner without size",
       [&](ReportService& s) { s.ReportLoadAd("slot", LineItem::AdSlotType::Banner, "req", false, std::nullopt); }, "qalvi",
       R"({"client.version":"9.1","adSlotName":"slot","adSlotType":"banner","requestId":"req","isPrecache":false,"type":"loadAd"})"},
      {"revenue in 17 digits",
       [&](ReportService& s) { s.ReportLoadedAdDetails(nullptr, "req", "nr", "net", "li", 0.1, 320); }, "qalvi",
       R"({"requestId":"req","networkRequestId":"nr","networkType":"net","networkLineItemId":"li","revenue":"0.10000000000000001","bannerSize":320,"type":"loadedAdDetails"})"},
      {"slot result and names",
       [&](ReportService& s) {
         s.ReportFailedAd("slot", &slot, LineItem::AdSlotType::Rewarded, "menu", 5, 1, Failed::FailedAdCauses::No_Ad, std::nullopt, 2);
       },
       "qalvi",
       R"({"adSlotName":"slot","adSlotType":"rewarded","surfaceName":"menu","attemptMs":5,"rotationCount":1,"cause":"NO_AD","message":null,"showCreativeMs":2,"type":"failedAd"})"},
      {"slot result of the current ad without specifics",
       [&](ReportService& s) {
         // The slot's values differ from the line item's on purpose. The event must show "slot"
         // from the argument rather than "other", and "req" from the line item in Ad rather than
         // "req-2".
         AdSlot filled;
         filled.AdSlotName = "other";
         filled.RequestId = "req-2";
         filled.Ad = std::make_shared<LineItem>(lineItem);
         s.ReportContinueLoadAd("slot", &filled, LineItem::AdSlotType::Banner, false, 3, Failed::FailedLoadAdCauses::Timeout,
                                "late", 2, Failed::DisplayStates::Idle, Failed::RestartStates::Loading, true);
       },
       "qalvi",
       R"({"adSlotName":"slot","adSlotType":"banner","isPrecache":false,"loadMs":3,"cause":"TIMEOUT","message":"late","lineItemsAttempted":2,"displayState":"idle","restartState":"loading","firstReport":true,"impressionId":"imp","requestId":"req","type":"continueLoadingAd"})"},
      {"slot names joined",
       [&](ReportService& s) { s.ReportSelectAdsCompleted(names, "req", 1, 2, 3, 4, 5); }, "qalvi",
       R"({"adSlotNames":"a b","requestId":"req","slotCount":2,"durationMs":1,"selectAdsMs":2,"authMs":3,"prepareSelectAdsMs":4,"cachedResultDuration":5,"type":"selectAdsCompleted"})"},
      {"states lower case",
       [&](ReportService& s) {
         // States are written in lower case with no separator, so ReadyToRotate becomes
         // "readytorotate", whereas causes are upper case with underscores, as in "NO_AD".
         s.ReportLoadedAd(nullptr, true, false, 1, 2, 3, Failed::DisplayStates::ReadyToRotate, Failed::RestartStates::Never);
       },
       "qalvi",
       R"({"isPrecache":true,"isReuse":false,"loadMs":1,"loadCreativeMs":2,"lineItemsAttempted":3,"displayState":"readytorotate","restartState":"never","type":"loadedAd"})"},
      {"impression revenue line",
       [&](ReportService& s) {
         FixedAdapter adapter;
         // Compare the next case, which passes no adapter: the joined fields shrink to a bare ":",
         // the network name becomes null and the revenue is left out.
         s.ReportImpressionIlrd("imp", "banner", &adapter);
       },
       "qalvi",
       R"({"impressionId":"imp","adGroupId:adGroupName":"12:34:slot","precision:country":"publisher_defined:DE","networkName:adUnitFormat":"admob:banner","revenue":0.25,"type":"impression_ilrd"} +flush)"},
      {"impression revenue line without an adapter",
       [&](ReportService& s) { s.ReportImpressionIlrd("imp", "banner", nullptr); }, "qalvi",
       R"({"impressionId":"imp","adGroupId:adGroupName":":","precision:country":":","networkName:adUnitFormat":null,"type":"impression_ilrd"} +flush)"},
      {"consent event",
       [&](ReportService& s) {
         Core::Util::LooseMap given;
         // Given entries come first and the type is added after them, which is why choice precedes
         // type in the expected text.
         given.Add("choice", sys::Object(std::int64_t{1}));
         s.ReportCmpAdConsent("cmp_consent", given);
       },
       "qalvi", R"({"choice":1,"type":"cmp_consent"} +flush)"},
      {"session start",
       [&](ReportService& s) { s.ReportMobileSessionStart(); }, "qalvi",
       R"({"app.version":"2.0","stavoVersion":null,"type":"mobileSessionStart"} +flush)"},
      {"initialized config elsewhere",
       [&](ReportService& s) { s.ReportInitializedConfig(*Configuration()); }, "qalvi",
       R"({"sdk.mediator":"qalvi","sdk.version":"9.1","implementation":"StavoQade","configuration":"cfg","mediatorConfig":"","type":"initializedConfig"})"},
  };
  // Each case gets its own service and store, and EXPECT lets the remaining cases run after a
  // mismatch. The name tells which one failed.
  for (const Case& c : cases) EXPECT_EQ(Queued(c.operation, c.mediator), c.expected) << c.name;
}

// The context is JSON held as a string inside the qade_mediator map, so the app id is reached by
// parsing that string and then going through helium to app_id.
TEST_F(ReportCatalogueTest, TheMediatorConfigurationGivesTheHeliumAppIdAndAMissingContextGivesNone) {
  const auto withContext = [](std::optional<std::string> context) {
    auto mediator = std::make_shared<Core::Util::LooseMap>();
    // With no value the key is left out altogether, which is a different case from a context that
    // lacks the helium entry.
    if (context) mediator->Add("context", sys::Object(*context));
    auto values = std::make_shared<Core::Util::LooseMap>();
    values->Add("qade_mediator", sys::Object(mediator));
    return values;
  };
  const auto mediatorConfig = [&](std::optional<std::string> context) {
    const auto values = withContext(std::move(context));
    // The values go into the configuration handed to the call. The service itself runs on an empty
    // one, so the result can come only from the argument.
    const std::string event = Queued([&](ReportService& s) { s.ReportInitializedConfig(*Configuration(values)); }, "chartboost");
    const auto fields = AdJson::ReadObject(std::string_view(event));
    // If Queued returned something like "0 events", no object can be read from it, and that text
    // is passed on to show up in the failed comparison.
    return fields ? *fields->Find("mediatorConfig")->As<std::string>() : event;
  };
  EXPECT_EQ(mediatorConfig(std::string(R"({"helium":{"app_id":"app-9"}})")), "app-9");
  EXPECT_EQ(mediatorConfig(std::string(R"({"other":{}})")), "");
  EXPECT_EQ(mediatorConfig(std::nullopt), "");
}

TEST_F(ReportCatalogueTest, AClickThroughTheRedirectorSendsNothing) {
  auto values = std::make_shared<Core::Util::LooseMap>();
  // Reaches the service through its own configuration. A click on this host is dropped, while one
  // on ads.example is queued with its url and no line item fields.
  values->Add("redirectorHost", sys::Object(std::string("r.example")));
  EXPECT_EQ(Queued([&](ReportService& s) { s.ReportClick(nullptr, "https://r.example/x"); }, "qalvi", values), "0 events");
  EXPECT_EQ(Queued([&](ReportService& s) { s.ReportClick(nullptr, "https://ads.example/x"); }, "qalvi", values),
            R"({"url":"https://ads.example/x","type":"click"})");
}

// The service adds its own type to the given fields, and a second entry under that key must raise
// an error instead of replacing the caller's "mine".
TEST_F(ReportCatalogueTest, AGivenMapThatAlreadyHoldsTheTypeIsRefused) {
  auto fields = std::make_shared<Core::Util::LooseMap>();
  fields->Add("type", sys::Object(std::string("mine")));
  EXPECT_THROW(Queued([&](ReportService& s) { s.ReportCustom(nullptr, "custom", fields); }), sys::ArgumentException);
}

}  // namespace
}  // namespace Qalvi::QADE
