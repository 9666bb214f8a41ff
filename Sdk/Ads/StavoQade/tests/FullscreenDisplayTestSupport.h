#pragma once
// What the display tests of the full-screen controllers share: the loading tests' headless engine,
// fake server and clock, with the platform helper's stand-in installed, so that containers and
// confirmation dialogs are the platform's own and answer by messages in later frames; creative
// adapters that load at once (or keep silent) and write down what the controller asks of them; and a credit queue
// that keeps what it is given.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/IIncentivizedCreditQueue.h"
#include "Sdk/Ads/StavoQade/tests/FullscreenControllerTestSupport.h"

namespace Qalvi::QADE::testing {

class DisplayAdapter final : public NeutralCreativeAdapter {
 public:
  DisplayAdapter(ICreativeAdapterDelegate& controller, bool direct, bool answersLoad)
      : controller_(controller), direct_(direct), answersLoad_(answersLoad) {}

  Text GetNetworkType() const override { return "stavo:interstitial"; }
  bool IsDirect() const override { return direct_; }
  void LoadAd() override {
    if (answersLoad_) controller_.OnLoadedAd(*this);
  }
  // The late answer of a creative that kept silent.
  void AnswerLoaded() { controller_.OnLoadedAd(*this); }
  void ShowAd(IAdContainer* container) override { calls.push_back(container != nullptr ? "ShowAd" : "ShowAd()"); }
  // A direct creative tells of its appearance at once, as the consent creative does.
  void ShowDirectAd(const Text&) override {
    calls.push_back("ShowDirectAd");
    controller_.OnDisplayedAd(*this);
  }
  void IsCloseAllowedUpdate(bool allowed) override { calls.push_back(allowed ? "CloseAllowed" : "CloseNotAllowed"); }
  void OnCloseAllowedChanged(IAdContainer*) override { calls.push_back("OnCloseAllowedChanged"); }
  void OnAdVisible() override { calls.push_back("OnAdVisible"); }
  void OnAdHidden() override { calls.push_back("OnAdHidden"); }
  // The creative agrees at once and asks its controller to close.
  void RequestClose() override {
    calls.push_back("RequestClose");
    controller_.OnCreativeAdapterRequestClose(*this);
  }

  std::vector<std::string> calls;

 private:
  ICreativeAdapterDelegate& controller_;
  bool direct_;
  bool answersLoad_;
};

// A full-screen controller of the kind whose adapters are DisplayAdapters, its inner state open.
template <class Kind>
class Displaying final : public Kind {
 public:
  using Kind::Kind;
  using Kind::closeAllowed;
  using Kind::rewardCreditGranted;

  std::shared_ptr<ICreativeAdapter> CreateCreativeAdapter(const std::shared_ptr<LineItem>&, ImagePlacementType,
                                                          RichPlacementType) override {
    auto adapter = std::make_shared<DisplayAdapter>(*this, direct, answersLoad);
    adapters.push_back(adapter);
    return adapter;
  }
  DisplayAdapter& Adapter() { return *adapters.back(); }

  bool direct = false;
  bool answersLoad = true;
  std::vector<std::shared_ptr<DisplayAdapter>> adapters;
};

class KeptCredits final : public IIncentivizedCreditQueue {
 public:
  void Start() override {}
  void Destroy() override {}
  void AddCredit(const std::shared_ptr<StavoQadeCredit>& credit) override { added.push_back(credit); }
  void ProcessedCredit(const std::shared_ptr<StavoQadeCredit>&) override {}
  void ValidateCredit(const std::shared_ptr<StavoQadeCredit>&, Credit::ValidationSuccessHandler,
                      Credit::ValidationFailureHandler) override {}

  std::vector<std::shared_ptr<StavoQadeCredit>> added;
};

// A rewarded slot's answer: one rich line item with a reward worth something, the slot fields after.
inline std::string RewardedSelectAdsJson(const std::string& slotFields = "") {
  return R"({"adSlots":[{"name":"inter_level","type":"rewarded","w2eRewards":[{"type":"COINS","value":"5"}],)"
         R"("w2eRewardClaim":"claim","w2eRewardClaimSignature":"s1","w2eProviderPayload":"p","w2eProviderPayloadSignature":"s2")" +
         slotFields + R"(,"lineItems":[)" + LineItemJson(1) + "]}]}";
}

class FullscreenDisplayTest : public FullscreenControllerTest {
 protected:
  using Helper = stavo::NativePlatformHelperStandIn;

  FullscreenDisplayTest() { StavoQadeNativeInterface::Reset(); }
  ~FullscreenDisplayTest() override { StavoQadeNativeInterface::Reset(); }

  Helper& Platform() { return sdk_.Helper(); }

  // A controller of the kind for "inter_level" of that slot type, its timers the test's.
  template <class Kind>
  std::shared_ptr<Displaying<Kind>> Make(const Settings& settings = {},
                                         LineItem::AdSlotType slotType = LineItem::AdSlotType::Interstitial) {
    auto parameters = Parameters(settings);
    parameters->SlotType = slotType;
    parameters->IncentivizedCreditQueue = credits_;
    return std::make_shared<Displaying<Kind>>(std::move(parameters), timers_.Starter());
  }
  // Precaches the answer and waits for the ad to be ready.
  template <class Controller>
  bool Load(Controller& controller, const std::string& selectAdsJson) {
    AnswerSelectAds(selectAdsJson);
    controller.Precache();
    return StepUntil([&controller] { return controller.LoadState != InterstitialControllerBase::LoadStates::Loading; }) &&
           controller.LoadState == InterstitialControllerBase::LoadStates::Ready;
  }
  // Steps until the controller shows its ad (the container reports its creation in a later frame).
  template <class Controller>
  bool StepUntilDisplayed(Controller& controller) {
    return StepUntil([&controller] { return controller.DisplayState == InterstitialControllerBase::DisplayStates::Displayed; });
  }
  std::vector<std::string> ReportTypes() const {
    std::vector<std::string> types;
    for (const auto& event : store_->added) types.push_back(event->ToDictionary()->Find("type")->ToString());
    return types;
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
  std::shared_ptr<KeptCredits> credits_ = std::make_shared<KeptCredits>();
};

}  // namespace Qalvi::QADE::testing
