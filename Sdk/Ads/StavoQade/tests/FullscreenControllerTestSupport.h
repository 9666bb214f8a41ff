#pragma once
// What the tests of the full-screen controllers share: a headless engine whose selectAds requests go
// to the fake engine server, a clock of their own (the wall clock and the controllers' timers move
// only when the test advances them), creative adapters that follow a script per line item id, and a
// test factory that makes interstitials with a configuration, a report service over a recording store
// and those adapters.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/DateTime.h"
#include "Sdk/Ads/Engine/ClientStorage.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Sdk/Ads/Engine/tests/EngineRequestTestSupport.h"
#include "Sdk/Ads/StavoQade/InterstitialController.h"
#include "Sdk/Ads/StavoQade/ReportService.h"
#include "Sdk/Ads/StavoQade/tests/ManualTimers.h"
#include "Sdk/Ads/StavoQade/tests/NeutralCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/tests/RecordingReportStore.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE::testing {

// What a scripted adapter does when asked to load.
struct AdapterScript {
  enum class OnLoad { Loads, Fails, NeverAnswers };

  OnLoad onLoad = OnLoad::Loads;
  std::string failure = "creative failed";
  // Set: the adapter finds its own content invalid with this message.
  std::optional<std::string> invalidContent;
};

class ScriptedAdapter final : public NeutralCreativeAdapter {
 public:
  ScriptedAdapter(ICreativeAdapterDelegate& controller, std::int32_t lineItemId, AdapterScript script)
      : lineItemId(lineItemId), controller_(controller), script_(std::move(script)) {}

  Text GetNetworkType() const override { return "stavo:interstitial"; }
  std::optional<double> GetPublisherRevenue() const override { return 0.002; }
  Text GetCreativeId() const override { return std::to_string(lineItemId * 10); }
  AdValidation ValidateAd() const override { return AdValidation{script_.invalidContent}; }
  void DestroyAd() override { ++destroyed; }

  void LoadAd() override {
    ++loads;
    if (script_.onLoad == AdapterScript::OnLoad::Loads) controller_.OnLoadedAd(*this);
    if (script_.onLoad == AdapterScript::OnLoad::Fails) controller_.OnFailedToLoadAd(*this, script_.failure);
  }

  // A late answer of a creative that was not yet heard of.
  void AnswerLoaded() { controller_.OnLoadedAd(*this); }

  const std::int32_t lineItemId;
  int loads = 0;
  int destroyed = 0;

 private:
  ICreativeAdapterDelegate& controller_;
  AdapterScript script_;
};

// An interstitial whose adapters follow the scripts by line item id (none: no adapter), with its
// inner state open to the tests.
class ScriptedInterstitial final : public InterstitialController {
 public:
  using InterstitialController::InterstitialController;
  using InterstitialController::closeDelaySec;
  using InterstitialController::destroyDeferred;
  using InterstitialController::GetDefaultInterstitialCloseDelaySeconds;
  using InterstitialController::GetDefaultInterstitialTimeoutSeconds;
  using InterstitialController::GetLoadRetryBackoffExponent;
  using InterstitialController::GetLoadRetryDurationSeconds;
  using InterstitialController::GetLoadTimeoutSeconds;
  using InterstitialController::GetMaxInterstitialLineItems;
  using InterstitialController::GetPrecacheTTL;
  using InterstitialController::GetProviderTimeout;
  using InterstitialController::GetShouldRetryLoad;
  using InterstitialController::GetDefaultInterstitialAdFrequency;
  using InterstitialController::IsEagerReloadExpiredAdEnabled;
  using InterstitialController::lastProviderError;
  using InterstitialController::pretendToShowAd;
  using InterstitialController::retryCount;

  std::shared_ptr<ICreativeAdapter> CreateCreativeAdapter(const std::shared_ptr<LineItem>& ad, ImagePlacementType,
                                                          RichPlacementType) override {
    const auto script = scripts.find(ad->LineItemId);
    if (script == scripts.end()) return nullptr;
    auto adapter = std::make_shared<ScriptedAdapter>(*this, ad->LineItemId, script->second);
    adapters.push_back(adapter);
    return adapter;
  }

  std::map<std::int32_t, AdapterScript> scripts;
  // Every adapter made, in order.
  std::vector<std::shared_ptr<ScriptedAdapter>> adapters;
};

// One line item of a selectAds answer: a rich creative with one content.
inline std::string LineItemJson(std::int32_t id, const std::string& extra = "") {
  return R"({"id":)" + std::to_string(id) + R"(,"impressionId":"imp-)" + std::to_string(id) +
         R"(","creatives":[{"id":)" + std::to_string(id * 10) +
         R"(,"type":"rich","contents":[{"id":1,"class":"content","payload":"<p>ad</p>"}]}])" + extra + "}";
}

// A selectAds answer with one slot of the line items; `slotFields` go into the slot object.
inline std::string SelectAdsJson(const std::vector<std::string>& lineItems, const std::string& slotFields = "",
                                 const std::string& slotName = "inter_level") {
  std::string items;
  for (const std::string& item : lineItems) items += (items.empty() ? "" : ",") + item;
  return R"({"adSlots":[{"name":")" + slotName + R"(","type":"interstitial")" + slotFields + R"(,"lineItems":[)" +
         items + "]}]}";
}

class FullscreenControllerTest : public EngineRequestTest {
 protected:
  FullscreenControllerTest() {
    TaskContinuationUtil::Initialize();
    ClientStorage::ResetForNewRun();
    Host().SetWallClock(sys::DateTime(2026, 5, 4, 12, 0, 0, 0, sys::DateTimeKind::Utc));
    timers_.onAdvance = [this](double seconds) { Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(seconds)); };
    auto configuration = std::make_shared<InitializationConfiguration>(
        "cfg", InitializationConfiguration::Implementation::StavoQade, std::make_shared<Core::Util::LooseMap>());
    reports_ = std::make_shared<ReportService>(configuration, store_, reportTimers_.Starter());
    reports_->Start();
    Host().RunFrames(2);
  }
  ~FullscreenControllerTest() override {
    controller_.reset();
    ClientStorage::ResetForNewRun();
  }

  using Settings = std::vector<std::pair<std::string, sys::Object>>;

  // What the test factory gives the controllers of "inter_level": these settings, the recording
  // report service and the client options of the test.
  std::shared_ptr<FullscreenAdControllerParameters> Parameters(const Settings& settings = {}) {
    auto parameters = std::make_shared<FullscreenAdControllerParameters>();
    parameters->SlotName = "inter_level";
    parameters->SlotType = LineItem::AdSlotType::Interstitial;
    parameters->Configurations = std::make_shared<Core::Util::LooseMap>();
    for (const auto& [key, value] : settings) parameters->Configurations->Add(key, value);
    parameters->ReportService = reports_;
    parameters->ClientConfigOptions = options_;
    return parameters;
  }
  // The test factory's interstitial with scripted adapters; the timers are the test's.
  std::shared_ptr<ScriptedInterstitial> MakeInterstitial(const Settings& settings = {}) {
    controller_ = std::make_shared<ScriptedInterstitial>(Parameters(settings), timers_.Starter());
    return controller_;
  }

  void AnswerSelectAds(const std::string& json) { server_.Script(FakeEngineServer::SelectAds, {FakeEngineServer::Json(json)}); }

  // Steps frames until that many selectAds answers have been reported (the report comes before the
  // controller hears of the answer, in the same frame).
  bool StepUntilSelectAdsAnswered(std::size_t answers = 1) {
    return StepUntil([this, answers] {
      return Reports("selectAdsCompleted").size() + Reports("selectAdsFailed").size() >= answers;
    });
  }

  // The queued report events, each as its type followed by its cause and message when it has them.
  std::vector<std::string> Reports() const {
    std::vector<std::string> events;
    for (const auto& event : store_->added) {
      const auto fields = event->ToDictionary();
      std::string line = fields->Find("type")->ToString();
      for (const char* key : {"cause", "message"}) {
        if (const sys::Object* value = fields->Find(key); value != nullptr && !value->IsNull()) {
          line += " | " + value->ToString();
        }
      }
      events.push_back(line);
    }
    return events;
  }
  // The events of that type, each as its whole JSON.
  std::vector<Core::Util::LooseMapPtr> Reports(const std::string& type) const {
    std::vector<Core::Util::LooseMapPtr> events;
    for (const auto& event : store_->added) {
      auto fields = event->ToDictionary();
      if (fields->Find("type")->ToString() == type) events.push_back(fields);
    }
    return events;
  }
  std::size_t Lines(const std::string& text) const {
    std::size_t count = 0;
    for (const std::string& line : console_.Texts()) count += line.find(text) != std::string::npos;
    return count;
  }
  ManualTimers timers_;
  ManualTimers reportTimers_;
  std::shared_ptr<RecordingStore> store_ = std::make_shared<RecordingStore>();
  std::shared_ptr<ReportService> reports_;
  std::shared_ptr<AdClientConfigOptions> options_ = std::make_shared<AdClientConfigOptions>();
  std::shared_ptr<ScriptedInterstitial> controller_;
};

}  // namespace Qalvi::QADE::testing
