// The facade on the engine-side road, headless, end to end: the experimentation switch, a signed-in
// player and the local engine server answering getInitConfig with the engine-side type, in a program
// that has no mediator plug-in (as the product has none). The runner starts its factory, reports the
// session and the configuration, ends its start without a plug-in, and the facade still makes the
// game's ads through the factory; the start's end reaches the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/Stavo/StavoQadeCustomContentLoader.h"
#include "Sdk/Ads/Stavo/StavoQadeDynamicAdPlacement.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/BannerController.h"
#include "Sdk/Ads/StavoQade/InterstitialController.h"
#include "Sdk/Ads/StavoQade/PendingCreditStorage.h"
#include "Sdk/Ads/Testing/AdEngineRun.h"

namespace Qalvi::QADE {
namespace {

using Texts = std::vector<std::string>;
using testing::FakeEngineServer;

class QADEManagerEngineSideTests : public stavo::testing::EngineTest {
 protected:
  QADEManagerEngineSideTests() {
    // The application's load hook, which the engine-side services' tasks need.
    TaskContinuationUtil::Initialize();
    NativeInterface::Reset();
    StavoQadeNativeInterface::Reset();
    PendingCreditStorage::ResetForNewRun();
    facade_ = QADEManager::Create();
    facade_->OnSDKInitialized.Subscribe([this](QADEConstants::SDK sdk, const std::string& message) {
      results_.push_back(std::string(NameOf(sdk)) + ": " + message);
    });
  }
  ~QADEManagerEngineSideTests() override {
    // The ad tables are the process's.
    facade_->DestroyBannerAd("banner-1");
    facade_->DestroyInterstitialAd("i12-1");
    facade_->DestroyRewardedAd("rv-1");
    facade_->DestroyDAP("dap-1");
    facade_->DestroyCustomContentLoader("content-1");
    facade_->Dispose();
    testing::ForgetAdEngineRun();
  }

  // The game's context with the social network's authorisation, which the road needs.
  static std::shared_ptr<QadeContext> SignedInContext() {
    auto context = std::make_shared<QadeContext>(std::make_shared<UserContext>(), "2.15.4", /*cmpPassiveMode=*/true);
    context->UserContext()->UserAuthInfo("sn-1", "qid-1", "sn-token");
    return context;
  }

  void StartSignedIn() {
    facade_->SetImplementationExperimentationEnabled(true);
    facade_->InitializeSDKWithQadeContext(3, "app-1", SignedInContext(), "1.0");
  }

  // Steps frames a twentieth of a second of engine time apart, each after 10 ms of wall time, until
  // `done` holds.
  bool StepFor(const std::function<bool()>& done) {
    return stavo::testing::StepInRealTime(Host(), done, {.pause = std::chrono::milliseconds(10)});
  }

  // The first uploaded report event of that type; none before one was uploaded.
  Core::Util::LooseMapPtr Uploaded(const std::string& type) const {
    for (const auto& request : server_.Requests(FakeEngineServer::Report)) {
      const auto body = request.Json();
      const auto events = body ? Util::CollectionUtil::GetList(*body, "events", nullptr) : nullptr;
      if (!events) continue;
      for (const auto& entry : *events) {
        const auto* fields = entry.As<Core::Util::LooseMapPtr>();
        if (fields && Util::CollectionUtil::GetString(**fields, "type", "") == type) return *fields;
      }
    }
    return nullptr;
  }

  // The position of the first line containing `text`; the line count when none does.
  std::size_t LineOf(std::string_view text) const {
    const auto lines = console_.Texts();
    return static_cast<std::size_t>(
        std::find_if(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; }) -
        lines.begin());
  }
  bool Logged(std::string_view text) const { return LineOf(text) < console_.Texts().size(); }

  FakeEngineServer server_;
  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::ConsoleCapture console_;
  stavo::Ref<QADEManager> facade_;
  Texts results_;
};

TEST_F(QADEManagerEngineSideTests, AServedEngineSideConfigurationRunsTheEngineSideRunnerWhoseFactoryServesWithoutAPlugIn) {
  server_.Answer(FakeEngineServer::GetInitConfig,
                 FakeEngineServer::Json(R"({"name":"served","type":"STV","autoFlushInterval":1})"));

  StartSignedIn();

  ASSERT_TRUE(StepFor([&] { return Logged("Using StavoQadeAdsRunner"); })) << ::testing::PrintToString(console_.Texts());
  EXPECT_TRUE(facade_->IsStavoQade());
  EXPECT_EQ(AdLogger::Implementation(), "StavoQade");
  const auto missing = LineOf("mediator class Qalvi.Ads.Chartboost.Mediator.ChartBoostMediator not found");
  const auto notStarted = LineOf("StavoQadeAdsRunner: mediator chartboost could not be started");
  EXPECT_LT(missing, notStarted);
  EXPECT_LT(notStarted, console_.Texts().size());
  EXPECT_FALSE(facade_->IsStarted());
  EXPECT_TRUE(sdk_->CallsOf("start").empty()) << "the native SDK is not started";

  // The session and the configuration are reported to the engine server.
  ASSERT_TRUE(StepFor([&] { return Uploaded("mobileSessionStart") && Uploaded("initializedConfig"); }));
  const auto configuration = Uploaded("initializedConfig");
  EXPECT_EQ(Util::CollectionUtil::GetString(*configuration, "implementation", ""), "StavoQade");
  EXPECT_EQ(Util::CollectionUtil::GetString(*configuration, "configuration", ""), "served");

  // Whoever waits for the start hears that it ended without a mediator.
  ASSERT_TRUE(StepFor([&] { return !results_.empty(); }));
  EXPECT_EQ(results_, Texts{"unknown: StavoQadeAdsRunner: mediator chartboost could not be started"});
  EXPECT_FALSE(facade_->IsInitialized());

  // The factory still makes the game's ads, and they ask the engine server for their line items.
  facade_->CreateBannerAd("banner-1", BannerPosition::Top, true);
  EXPECT_NE(std::dynamic_pointer_cast<BannerController>(facade_->GetBannerAd("banner-1")), nullptr);
  facade_->PrecacheInterstitialAd("i12-1");
  EXPECT_NE(std::dynamic_pointer_cast<const InterstitialController>(facade_->GetInterstitialAd("i12-1")), nullptr);
  EXPECT_TRUE(StepFor([&] { return server_.Requests(FakeEngineServer::SelectAds).size() >= 2; }))
      << server_.Requests(FakeEngineServer::SelectAds).size();
  facade_->CreateDAPIcon("dap-1", 100, 100);
  EXPECT_NE(std::dynamic_pointer_cast<StavoQadeDynamicAdPlacement>(facade_->GetDAP("dap-1")), nullptr);
  facade_->CreateCustomContentLoader("content-1");
  EXPECT_NE(std::dynamic_pointer_cast<StavoQadeCustomContentLoader>(facade_->GetCustomContentLoader("content-1")),
            nullptr);
  facade_->CreateCustomContentLoader("");
  EXPECT_TRUE(Logged("CustomContentLoader: null or empty Ad Slot."));
}

TEST_F(QADEManagerEngineSideTests, TheGamesRewardedSlotIsShownOnThePlatformHelperHeldCreditedAndValidated) {
  server_.Answer(FakeEngineServer::GetInitConfig,
                 FakeEngineServer::Json(R"({"name":"served","type":"stv","autoFlushInterval":1})"));
  server_.Answer(FakeEngineServer::SelectAds,
                 FakeEngineServer::Json(
                     R"({"adSlots":[{"name":"rv-1","type":"rewarded","interstitialCloseDelay":1,)"
                     R"("w2eRewards":[{"type":"COINS","value":"5"}],"w2eRewardClaim":"claim",)"
                     R"("w2eRewardClaimSignature":"s1","w2eProviderPayload":"p","w2eProviderPayloadSignature":"s2",)"
                     R"("lineItems":[{"id":1,"impressionId":"imp-1","creatives":[{"id":10,"type":"rich",)"
                     R"("contents":[{"id":1,"class":"content","payloadType":"html","payload":"<p>ad</p>"}]}]}]}]})"));
  server_.Answer(FakeEngineServer::CompleteActivity,
                 FakeEngineServer::Json(R"({"errors":[],"reward":{"type":"COINS","value":"5","validity":"v",)"
                                        R"("validitySignature":"vs"}})"));
  Texts events;
  facade_->OnRewardedAdDisplayed.Subscribe(
      [&events](const RewardedAd*, const RewardedAdEventArgs&) { events.push_back("displayed"); });
  facade_->OnRewardedAdDismissedWithResult.Subscribe([&events](const RewardedAd*, const RewardedAdEventArgs& args) {
    events.push_back(args.DidReceiveCredit ? "dismissed with credit" : "dismissed without credit");
  });
  facade_->OnCreditValidationSuccess.Subscribe([&events](const CreditSuccessEventArgs& args) {
    events.push_back("credited " + args.RewardType.value_or("") + " " + args.RewardValue.value_or("") + " on " +
                     args.SurfaceName.value_or(""));
  });
  StartSignedIn();
  ASSERT_TRUE(StepFor([&] { return facade_->IsStavoQade(); }));

  facade_->PrecacheRewardedAd("rv-1");
  ASSERT_TRUE(StepFor([&] { return facade_->IsRewardedAdAvailable("rv-1"); })) << ::testing::PrintToString(console_.Texts());
  EXPECT_EQ(sdk_.Helper().CallTextsOf("createMraidCreativeAdapter").size(), 1U);

  facade_->ShowRewardedAd("rv-1", std::string("level_end"));
  ASSERT_TRUE(StepFor([&] { return !events.empty(); }));
  EXPECT_EQ(sdk_.Helper().CallTextsOf("createInterstitialAdContainer").size(), 1U);
  EXPECT_EQ(sdk_.Helper().CallTextsOf("showAdCreativeAdapter").size(), 1U);
  // Held for its close delay, then closed with its credit, which the engine server validates.
  ASSERT_TRUE(StepFor([&] { return events.size() >= 3; })) << ::testing::PrintToString(events);
  EXPECT_EQ(events, (Texts{"displayed", "dismissed with credit", "credited COINS 5 on level_end"}));
  EXPECT_EQ(server_.Requests(FakeEngineServer::CompleteActivity).size(), 1U);
  EXPECT_EQ(sdk_.Helper().CallTextsOf("closeAdContainer").size(), 1U);
}

TEST_F(QADEManagerEngineSideTests, TheTestSwitchRunsTheEngineSideRunnerOnTheBuiltInConfigurationWithoutARequest) {
  QADEManager::SetTestMode(true);

  StartSignedIn();

  EXPECT_TRUE(Logged("Using StavoQadeAdsRunner"));
  ASSERT_TRUE(facade_->GetInitializationConfiguration());
  EXPECT_EQ(facade_->GetInitializationConfiguration()->Name(), "TestConfig");
  EXPECT_TRUE(facade_->IsStavoQade());
  EXPECT_NO_THROW(facade_->AdFactory());
  ASSERT_TRUE(StepFor([&] { return Uploaded("mobileSessionStart") != nullptr; }));
  EXPECT_TRUE(server_.Requests(FakeEngineServer::GetInitConfig).empty());
}

TEST_F(QADEManagerEngineSideTests, WithoutTheSwitchTheServedEngineSideTypeLeavesTheNativeRoadUntouched) {
  server_.Answer(FakeEngineServer::GetInitConfig, FakeEngineServer::Json(R"({"name":"served","type":"stv"})"));
  facade_->InitializeSDKWithQadeContext(3, "app-1", SignedInContext(), "1.0");

  EXPECT_TRUE(Logged("Using AdsRunner"));
  EXPECT_FALSE(facade_->IsStavoQade());
  EXPECT_THROW(facade_->AdFactory(), sys::InvalidOperationException);
  facade_->CreateBannerAd("banner-1", BannerPosition::Top, true);
  EXPECT_EQ(std::dynamic_pointer_cast<BannerController>(facade_->GetBannerAd("banner-1")), nullptr);
  EXPECT_NE(facade_->GetBannerAd("banner-1"), nullptr);
  EXPECT_TRUE(server_.Requests(FakeEngineServer::GetInitConfig).empty());
}

}  // namespace
}  // namespace Qalvi::QADE
