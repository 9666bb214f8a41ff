// The adapter over the real facade on the engine-side road, the platform helper stand-in and a local
// fake of the engine server. In a program without a mediator plug-in (as the product has none) the start
// ends without a mediator, and whoever waits for the adapter's start hears that it failed instead of
// waiting for ever; with a plug-in the start succeeds, and the game's banner, interstitial and rewarded
// slots are selected, drawn by the helper, closed after their delay and credited, coming back as the
// adapter's events.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Base/TypeRegistry.h"

#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/MediatorFactory.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/PendingCreditStorage.h"
#include "Sdk/Ads/Testing/AdEngineRun.h"
#include "Sdk/Ads/Testing/NeutralMediator.h"
#include "Source/Framework/Services/Advertising/tests/QADEInternalTestSupport.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

namespace Engine = ::Qalvi::QADE;
using Texts = std::vector<std::string>;

// The mediator plug-in a program would link, registered under the product's class name: its networks
// are up as soon as it is initialised.
class ReadyMediator final : public Engine::testing::NeutralMediator {
 public:
  void Initialize(const ::Qalvi::Core::Util::LooseMapPtr&, const std::vector<std::string>&, OnInitializationFinished finished,
                  std::shared_ptr<Engine::IReportService>, const std::optional<std::string>&,
                  const Engine::QalviPrivacyPolicy&) override {
    finished(Engine::QADEConstants::SDK::chartboost, "networks up", true);
  }
  std::optional<Engine::QalviAdsNetworkInfo> GetAdsNetworkInfo() override { return Engine::QalviAdsNetworkInfo(); }
  std::string ToString() const override { return "chartboost"; }
};

// The engine server's selection for the game's three slots: one rich creative each, the full-screen ones
// held for a second, the rewarded one with coins.
std::string Selection() {
  std::string slots;
  int id = 0;
  for (const auto& [name, type, members] :
       {std::tuple{"ban", "banner", ""}, std::tuple{"i12", "interstitial", R"("interstitialCloseDelay":1,)"},
        std::tuple{"rv", "rewarded",
                   R"("interstitialCloseDelay":1,"w2eRewards":[{"type":"COINS","value":"5"}],"w2eRewardClaim":"c",)"
                   R"("w2eRewardClaimSignature":"s1","w2eProviderPayload":"p","w2eProviderPayloadSignature":"s2",)"}}) {
    const std::string item = std::to_string(++id);
    slots += std::string(slots.empty() ? "" : ",") + R"({"name":")" + name + R"(","type":")" + type + R"(",)" +
             members + R"("lineItems":[{"id":)" + item + R"(,"impressionId":"imp-)" + item +
             R"(","creatives":[{"id":)" + item + R"(0,"type":"rich","contents":[{"id":1,"class":"content",)" +
             R"("payloadType":"html","payload":"<p>ad</p>"}]}]}]})";
  }
  return R"({"adSlots":[)" + slots + "]}";
}

class QADEInternalEngineSideTest : public QADEInternalTest {
 protected:
  QADEInternalEngineSideTest() {
    Engine::TaskContinuationUtil::Initialize();
    Engine::NativeInterface::Reset();
    Engine::StavoQadeNativeInterface::Reset();
    Engine::PendingCreditStorage::ResetForNewRun();
    server_.Answer(Engine::testing::FakeEngineServer::GetInitConfig,
                   Engine::testing::FakeEngineServer::Json(R"({"name":"served","type":"stv","autoFlushInterval":300})"));
  }
  ~QADEInternalEngineSideTest() override {
    adapter.reset();
    if (facade_) facade_->Dispose();
    Engine::testing::ForgetAdEngineRun();
    sys::TypeRegistry::Process().Unregister(Engine::MediatorFactory::CHARTBOOST_MEDIATOR_CLASS);
  }

  // The adapter over the facade as the debug build's road prepares it: the experiment on and a
  // signed-in player; every end of its start is recorded.
  void MakeAdapter() {
    adapter = std::make_unique<QADE::QADEInternal>(
        service,
        [this] {
          facade_ = Engine::QADEManager::Create();
          facade_->SetImplementationExperimentationEnabled(true);
          facade_->SetUserAuthInfo("sn-1", "qid-1", "sn-token");
          return stavo::Ref<Engine::IQADEManager>(facade_);
        },
        [] { return Engine::ConsentManager::Instance().get(); });
    adapter->OnSdkInitialized().Subscribe(
        [this](AdEventArgs::AdEventSender, const AdEventArgs::SdkInitializedEventArgs& args) { ends_.push_back(args.Success); });
  }

  // Frames a twentieth of a second of engine time apart, each after 10 ms of wall time, until `done` holds.
  bool StepInRealTime(const std::function<bool()>& done) {
    return stavo::testing::StepInRealTime(Host(), done, {.pause = std::chrono::milliseconds(10)});
  }

  Engine::testing::FakeEngineServer server_;
  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::Ref<Engine::QADEManager> facade_;
  std::vector<bool> ends_;
};

// Comes before the start without a plug-in: the engine's type lookup keeps a name it once failed to
// find unresolved for the rest of the process.
TEST_F(QADEInternalEngineSideTest, WithAMediatorPlugInTheGamesSlotsAreShownOnThePlatformHelperAndCredited) {
  sys::TypeRegistry::Process().RegisterType<ReadyMediator, Engine::IMediator>(
      std::string(Engine::MediatorFactory::CHARTBOOST_MEDIATOR_CLASS));
  server_.Answer(Engine::testing::FakeEngineServer::SelectAds, Engine::testing::FakeEngineServer::Json(Selection()));
  server_.Answer(Engine::testing::FakeEngineServer::CompleteActivity,
                 Engine::testing::FakeEngineServer::Json(
                     R"({"errors":[],"reward":{"type":"COINS","value":"5","validity":"v","validitySignature":"vs"}})"));
  MakeAdapter();
  adapter->Initialize();
  ASSERT_TRUE(StepInRealTime([this] { return !ends_.empty(); }));
  EXPECT_EQ(ends_, std::vector<bool>{true});
  EXPECT_TRUE(facade_->IsStavoQade());
  EXPECT_TRUE(adapter->IsInitialized());

  Texts events;
  adapter->SubscribeBannerAdEvents();
  adapter->SubscribeInterstitialAdEvents();
  adapter->SubscribeRewardedAdEvents();
  adapter->OnBannerAdDisplayed().Subscribe(
      [&events](AdEventArgs::AdEventSender, const AdEventArgs::BannerAdEventArgs&) { events.push_back("banner displayed"); });
  adapter->OnInterstitialAdDismissed().Subscribe(
      [&events](AdEventArgs::AdEventSender, const AdEventArgs::InterstitialAdEventArgs& args) {
        events.push_back("interstitial dismissed " + args.SurfaceName.value_or(""));
      });
  adapter->OnRewardedAdDismissed().Subscribe(
      [&events](AdEventArgs::AdEventSender, const AdEventArgs::RewardedAdEventArgs& args) {
        events.push_back(std::string("rewarded dismissed ") + (args.DidReceiveCredit ? "with credit" : "without credit"));
      });
  adapter->OnCreditValidationSuccess().Subscribe(
      [&events](AdEventArgs::AdEventSender, const AdEventArgs::RewardedAdCreditSuccessEventArgs& args) {
        events.push_back("credited " + args.RewardType.value_or("") + " " + args.RewardValue.value_or(""));
      });

  // Shown at once, the banner appears when its first answer has loaded.
  adapter->ShowBannerAd("ban");
  ASSERT_TRUE(StepInRealTime([&events] { return !events.empty(); }));
  EXPECT_EQ(sdk_.Helper().CallTextsOf("onAdVisibleCreativeAdapter").size(), 1U) << "drawn by the helper";

  adapter->PrecacheInterstitialAd("i12");
  adapter->PrecacheRewardedAd("rv");
  ASSERT_TRUE(StepInRealTime(
      [this] { return adapter->IsInterstitialAdAvailable("i12") && adapter->IsRewardedAdAvailable("rv"); }));
  adapter->ShowInterstitialAd("i12", "between-games");
  ASSERT_TRUE(StepInRealTime([&events] { return events.size() >= 2; }));
  adapter->ShowRewardedAd("rv", "shop");
  ASSERT_TRUE(StepInRealTime([&events] { return events.size() >= 4; })) << ::testing::PrintToString(events);

  EXPECT_EQ(events, (Texts{"banner displayed", "interstitial dismissed between-games", "rewarded dismissed with credit",
                           "credited COINS 5"}));
  EXPECT_EQ(sdk_.Helper().CallTextsOf("closeAdContainer").size(), 2U);
  EXPECT_EQ(server_.Requests(Engine::testing::FakeEngineServer::CompleteActivity).size(), 1U);
  adapter->DestroyBannerAd("ban");
  adapter->DestroyInterstitialAd("i12");
  adapter->DestroyRewardedAd("rv");
}

TEST_F(QADEInternalEngineSideTest, AnEngineSideStartWithoutAMediatorEndsTheGamesWaitAsFailed) {
  MakeAdapter();
  adapter->Initialize();

  ASSERT_TRUE(StepInRealTime([this] { return !ends_.empty(); }));
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_TRUE(facade_->IsStavoQade());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
