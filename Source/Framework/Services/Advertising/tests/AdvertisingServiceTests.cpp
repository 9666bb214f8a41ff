#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Source/Framework/Services/Advertising/tests/AdvertisingTestSupport.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

using ::testing::ElementsAre;

class AdvertisingServiceTest : public AdvertisingTest {
 protected:
  // A service outside the container, for the failures of Awake.
  static std::string AwakeFailure() {
    auto service = std::make_shared<AdvertisingService>(
        [](IAdvertisingService&) { return std::make_shared<FakeAdvertisingInternal>(); });
    try {
      service->Awake();
    } catch (const sys::Exception& exception) {
      return exception.Message();
    }
    return "no failure";
  }
};

TEST_F(AdvertisingServiceTest, AwakeRefusesAMissingContextOrSlotList) {
  EXPECT_EQ(AwakeFailure(),
            "AdsContext context has not been declared before the initialization of this Service. Please fix this first.");
  AdsContext::Builder::Create(Core::Context::GetInstance()).SetQADEAppId("app");
  EXPECT_EQ(AwakeFailure(), "adSlots is required for AdsContext");
}

TEST_F(AdvertisingServiceTest, PickBehaviorIsOrderedUnlessTheContextNamesOne) {
  EXPECT_EQ(Boot().Service().PickBehavior(), AdSlotPickBehavior::Ordered);
  bed_.reset();
  AdsContext::Builder::Create(Core::Context::GetInstance())
      .SetAdSlotPickBehavior(AdSlotPickBehavior::Weighted)
      .AppendAdSlot("R1", AdType::RewardedAd);
  EXPECT_EQ(Boot().Service().PickBehavior(), AdSlotPickBehavior::Weighted);
}

TEST_F(AdvertisingServiceTest, AwakeReportsEachAdTypesSlotsOfTheProductionRepository) {
  Boot();
  for (const char* type : {"BannerAd", "InterstitialAd", "RewardedAd"}) {
    EXPECT_TRUE(Logged(std::string("'AdsContext' context has 1 AdSlot declared for AdType '") + type +
                       "'. (TestMode=False)"))
        << type;
  }
  for (const char* type : {"PrestitialAd", "CustomContent"}) {
    EXPECT_TRUE(Logged(std::string("'AdsContext' context has no AdSlots for AdType '") + type + "'. (TestMode=False)"))
        << type;
  }
  EXPECT_FALSE(Logged("TestMode=True"));
}

TEST_F(AdvertisingServiceTest, StartHandsOverTheDependenciesThenStartsAndSubscribesInOrder) {
  Boot();
  EXPECT_THAT(Calls(), ElementsAre("SetAdSlotManager()", "Validate()", "SetQidService()", "SetComplianceService()",
                                   "Initialize()", "SubscribeBannerAdEvents()", "SubscribePrestitialAdEvents()",
                                   "SubscribeInterstitialAdEvents()", "SubscribeRewardedAdEvents()",
                                   "SubscribeCustomContentEvents()"));
  EXPECT_NE(Internal().qidService, nullptr);
  EXPECT_NE(Internal().complianceService, nullptr);
  EXPECT_EQ(Internal().adSlotManager->GetCount(AdType::RewardedAd), 1);
}

TEST_F(AdvertisingServiceTest, DestroyReleasesTheAdapterAndDropsTheFourDisplayApis) {
  Boot();
  ClearCalls();
  Service().Destroy();
  EXPECT_THAT(Calls(), ElementsAre("UnsubscribeBannerAdEvents()", "UnsubscribePrestitialAdEvents()",
                                   "UnsubscribeInterstitialAdEvents()", "UnsubscribeRewardedAdEvents()",
                                   "UnsubscribeCustomContentEvents()", "Dispose()"));
  EXPECT_EQ(Service().BannerAd(), nullptr);
  EXPECT_EQ(Service().InterstitialAd(), nullptr);
  EXPECT_EQ(Service().PrestitialAd(), nullptr);
  EXPECT_EQ(Service().RewardedAd(), nullptr);
  EXPECT_NE(Service().CustomContent(), nullptr);
  EXPECT_NE(Service().Targeting(), nullptr);
}

TEST_F(AdvertisingServiceTest, AFailedValidationLeavesTheServiceInertAndIsAskedOnce) {
  Boot([](FakeAdvertisingInternal& internal, AdvertisingService&) { internal.validateResult = false; });
  Internal().FinishStart(true);
  EXPECT_FALSE(Service().RewardedAd()->IsAvailable());
  Service().BannerAd()->Show();
  Service().Destroy();
  EXPECT_THAT(Calls(), ElementsAre("SetAdSlotManager()", "Validate()"));
  EXPECT_TRUE(Logged("Cannot execute this API due to Context Validation failed."));
}

TEST_F(AdvertisingServiceTest, IsInitializedFollowsOnlyASuccessfulEngineStart) {
  Boot();
  EXPECT_FALSE(Service().IsInitialized());
  Internal().FinishStart(false);
  EXPECT_FALSE(Service().IsInitialized());
  Internal().FinishStart(true);
  EXPECT_TRUE(Service().IsInitialized());
}

TEST_F(AdvertisingServiceTest, EnableAndDisableReachTheAdapter) {
  Boot();
  Service().Disable();
  EXPECT_TRUE(Service().IsDisabled());
  Service().Enable();
  EXPECT_FALSE(Service().IsDisabled());
}

TEST_F(AdvertisingServiceTest, AGuardOverAStartedEngineContinuesBeforeItIsReturned) {
  BootStarted();
  std::vector<bool> outcomes;
  const auto guard = Service().CreateGuardInitializationZone([&](bool initialized) { outcomes.push_back(initialized); });
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_TRUE(guard->InitializationTask().IsCompleted());
  EXPECT_TRUE(guard->InitializationTask().Result());
  EXPECT_TRUE(guard->IsInitialized());
}

TEST_F(AdvertisingServiceTest, GuardsMadeBeforeTheStartContinueOnceInTheOrderMade) {
  Boot();
  std::vector<std::string> outcomes;
  // Dropped at once, as callers do: the service's event keeps them.
  Service().CreateGuardInitializationZone([&](bool ok) { outcomes.push_back(ok ? "show:true" : "show:false"); });
  Service().CreateGuardInitializationZone([&](bool ok) { outcomes.push_back(ok ? "hide:true" : "hide:false"); });
  const auto kept = Service().CreateGuardInitializationZone(nullptr);
  EXPECT_TRUE(outcomes.empty());
  EXPECT_FALSE(kept->InitializationTask().IsCompleted());

  Internal().FinishStart(false);
  Internal().FinishStart(true);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"show:false", "hide:false"}));
  EXPECT_FALSE(kept->InitializationTask().Result());
  EXPECT_EQ(Internal().OnSdkInitialized().Count(), 0U);
}

TEST_F(AdvertisingServiceTest, InSunsetPhase2AGuardMadeAfterTheFailedStartEndsAtOnce) {
  Compliance::Testing::SunsetActivationTesting sunset(Compliance::SunsetState::Phase2);
  Boot();
  std::vector<bool> outcomes;

  const auto guard = Service().CreateGuardInitializationZone([&](bool initialized) { outcomes.push_back(initialized); });

  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_TRUE(guard->InitializationTask().IsCompleted());
  EXPECT_FALSE(guard->InitializationTask().Result());
}

TEST_F(AdvertisingServiceTest, ServiceEventsAreTheAdaptersEvents) {
  Boot();
  int tracked = 0;
  Service().OnTrackCall().Subscribe([&](AdEventArgs::AdEventSender, const AdEventArgs::TrackCallEventArgs& args) {
    EXPECT_EQ(args.Kingdom, "k");
    ++tracked;
  });
  Internal().OnTrackCall().Raise(&Internal(), AdEventArgs::TrackCallEventArgs("c", "k", std::nullopt, std::nullopt,
                                                                             std::nullopt, std::nullopt, std::nullopt,
                                                                             std::nullopt));
  EXPECT_EQ(tracked, 1);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
