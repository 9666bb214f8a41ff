/*
 * Checks how the adapter relays the ad facade's events to the game, by raising them on a facade
 * double and looking at what comes out. The fixture starts the adapter and subscribes it to the
 * banner, interstitial, rewarded and custom content events before a test body runs. Besides the
 * relayed event, a raise can lead to a destroy call on the facade, a breadcrumb and an analytics
 * request. Tests that care about order write these effects into one shared journal. The analytics
 * service is registered separately, after the adapter has started, by the tests that need it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Ads/Testing/FakeAds.h"
#include "Sdk/Ads/Testing/MockCustomContent.h"
#include "Source/Framework/Services/Advertising/AdTypes/ICustomContentInternal.h"
#include "Source/Framework/Services/Advertising/QADE/AdRevenuePayload.h"
#include "Source/Framework/Services/Advertising/tests/QADEInternalTestSupport.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

namespace Engine = ::Qalvi::QADE;
using Analytics::AnalyticsStringMap;
using ::testing::_;
using ::testing::Eq;
using ::testing::HasSubstr;

class QADEInternalEventsTests : public QADEInternalTest {
 protected:
  QADEInternalEventsTests() {
    // Turns an ad_request into one journal line made of its type and ad_unit_id. A banner
    // impression, for example, becomes "analytics:impression:BANNER".
    ON_CALL(*analytics, TrackEvent(Eq("ad_request"), _))
        .WillByDefault([this](std::string_view, const std::optional<AnalyticsStringMap>& data) {
          journal.push_back("analytics:" + data->Find("type")->value_or("") + ":" +
                            data->Find("ad_unit_id")->value_or(""));
        });
    Start();
    Adapter().SubscribeBannerAdEvents();
    Adapter().SubscribeInterstitialAdEvents();
    Adapter().SubscribeRewardedAdEvents();
    Adapter().SubscribeCustomContentEvents();
  }

  // Kept out of the constructor so that a test can raise events while the service locator has no
  // analytics service yet.
  void RegisterAnalytics() {
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<Analytics::IAnalyticsService>(analytics));
  }

  // Initialised before the constructor body, which already sets a default action on it.
  std::shared_ptr<Analytics::Testing::MockAnalyticsService> analytics =
      std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>();
  std::vector<std::string> journal;
};

// The ad is destroyed before the game hears of the failure, so a listener that precaches a new ad
// in its handler does not have that one destroyed afterwards. The three effects share one journal,
// which makes this order visible.
TEST_F(QADEInternalEventsTests, AFailedInterstitialIsDestroyedThenReportedThenCounted) {
  RegisterAnalytics();
  Engine::Testing::FakeInterstitialAd ad("MOB_PLOVIX_I12");
  ON_CALL(*facade, DestroyInterstitialAd).WillByDefault([this](const std::string& slot) {
    journal.push_back("destroy:" + slot);
  });
  Adapter().OnInterstitialAdFailedToDisplay().Subscribe(
      [this](AdEventArgs::AdEventSender sender, const AdEventArgs::InterstitialAdFailedToDisplayEventArgs& args) {
        EXPECT_EQ(sender, ServiceSender());
        journal.push_back("event:" + args.SurfaceName.value_or("") + ":" + args.SlotName.value_or(""));
      });

  // The engine arguments carry only the surface "S". The slot name in the expected event can
  // therefore come only from the ad object passed as sender.
  facade->OnInterstitialAdFailedToDisplay.Raise(&ad, Engine::AdEventArgs{"S", std::nullopt});

  EXPECT_EQ(journal, (std::vector<std::string>{"destroy:MOB_PLOVIX_I12", "event:S:MOB_PLOVIX_I12",
                                               "analytics:failedToPlay:INTERSTITIAL"}));
  EXPECT_THAT(BreadcrumbRecorderTesting::Messages(),
              ::testing::IsSupersetOf({"[!] Interstitial Ad Failed to Display, SlotName=MOB_PLOVIX_I12, SurfaceName=S",
                                       "[!] Destroy Interstitial Ad"}));
}

// The slot name is taken from the ad, while credit, impression and surface come from the engine
// arguments. The stage is never set on the engine side and must stay empty instead of becoming an
// empty string.
TEST_F(QADEInternalEventsTests, ARewardedAdClosingWithCreditCarriesTheCreditAndTheImpression) {
  Engine::Testing::FakeRewardedAd ad("MOB_PLOVIX_RWD");
  // A closed rewarded ad is used up, so the adapter is expected to destroy it on the facade.
  EXPECT_CALL(*facade, DestroyRewardedAd("MOB_PLOVIX_RWD"));
  std::optional<AdEventArgs::RewardedAdEventArgs> dismissed;
  Adapter().OnRewardedAdDismissed().Subscribe(
      [&](AdEventArgs::AdEventSender, const AdEventArgs::RewardedAdEventArgs& args) { dismissed = args; });
  Engine::RewardedAdEventArgs engineArgs;
  engineArgs.SurfaceName = "coins";
  engineArgs.DidReceiveCredit = true;
  engineArgs.ImpressionId = "imp-7";

  facade->OnRewardedAdDismissedWithResult.Raise(&ad, engineArgs);

  ASSERT_TRUE(dismissed);
  EXPECT_TRUE(dismissed->DidReceiveCredit);
  EXPECT_EQ(dismissed->ImpressionId, "imp-7");
  EXPECT_EQ(dismissed->SlotName, "MOB_PLOVIX_RWD");
  EXPECT_EQ(dismissed->Stage, std::nullopt);
  EXPECT_THAT(BreadcrumbRecorderTesting::Messages(),
              ::testing::Contains(HasSubstr("DidReceiveCredit=True, ImpressionId=imp-7")));
}

// Both the ad's slot "I12" and the engine's "stage" are available here, yet neither is passed on.
// This differs from the rewarded dismissal, which does name its slot.
TEST_F(QADEInternalEventsTests, ADismissedInterstitialCarriesTheSurfaceOnly) {
  Engine::Testing::FakeInterstitialAd ad("I12");
  std::optional<AdEventArgs::InterstitialAdEventArgs> dismissed;
  Adapter().OnInterstitialAdDismissed().Subscribe(
      [&](AdEventArgs::AdEventSender, const AdEventArgs::InterstitialAdEventArgs& args) { dismissed = args; });

  facade->OnInterstitialAdDismissed.Raise(&ad, Engine::AdEventArgs{"home", "stage"});

  ASSERT_TRUE(dismissed);
  EXPECT_EQ(dismissed->SurfaceName, "home");
  EXPECT_EQ(dismissed->SlotName, std::nullopt);
  EXPECT_EQ(dismissed->Stage, std::nullopt);
}

TEST_F(QADEInternalEventsTests, AnalyticsAreSentWithoutListenersAndWaitForTheAnalyticsService) {
  // Without the service the impression is logged as an error and dropped. It is not queued: the
  // journal at the end holds one impression, from the second raise. The null ad shows that banner
  // events do not need a sender.
  facade->OnBannerAdDisplayed.Raise(nullptr, Engine::AdEventArgs{});
  EXPECT_TRUE(journal.empty());
  EXPECT_THAT(ErrorLines(),
              ::testing::Contains(HasSubstr("Analytics Service is not READY when Ads Framework needed it.")));

  RegisterAnalytics();
  facade->OnBannerAdDisplayed.Raise(nullptr, Engine::AdEventArgs{});
  facade->OnBannerAdClicked.Raise(nullptr, Engine::AdEventArgs{});
  // A failed banner display adds nothing to the journal, whereas a failed interstitial is counted
  // as failedToPlay.
  facade->OnBannerAdFailedToDisplay.Raise(nullptr, Engine::AdEventArgs{});

  EXPECT_EQ(journal, (std::vector<std::string>{"analytics:impression:BANNER", "analytics:click:BANNER"}));
}

// Only the revenue half of the data is filled. The missing half must reach the game as a null
// pointer and not as an empty object, so listeners have to check each half before use.
TEST_F(QADEInternalEventsTests, ImpressionDataWithoutDetailsGivesANoneImpressionPayload) {
  std::optional<AdEventArgs::TrackImpressionEventArgs> tracked;
  Adapter().OnTrackImpression().Subscribe(
      [&](AdEventArgs::AdEventSender, const AdEventArgs::TrackImpressionEventArgs& args) { tracked = args; });
  const Engine::AdImpressionData data{std::nullopt, Engine::AdRevenueDetails{0.25, "EUR"}};

  facade->OnDidTrackImpressionData.Raise(&data);

  ASSERT_TRUE(tracked);
  EXPECT_EQ(tracked->Impression, nullptr);
  ASSERT_NE(tracked->Revenue, nullptr);
  EXPECT_EQ(tracked->Revenue->CurrencyType, "EUR");
}

// The line item ids tell the two contents apart, so the indexes below prove that wrapping keeps
// the order.
TEST_F(QADEInternalEventsTests, LoadedCustomContentReachesTheGameWrappedInTheLoadersOrder) {
  auto first = std::make_shared<::testing::NiceMock<Engine::Testing::MockCustomContent>>();
  first->lineItemId = "li-1";
  auto second = std::make_shared<::testing::NiceMock<Engine::Testing::MockCustomContent>>();
  second->lineItemId = "li-2";
  std::optional<AdEventArgs::CustomContentLoadEventArgs> loaded;
  Adapter().OnCustomContentLoaded().Subscribe(
      [&](AdEventArgs::AdEventSender, const AdEventArgs::CustomContentLoadEventArgs& args) { loaded = args; });
  Engine::CustomContentLoader::ContentLoadedEventArgs engineArgs;
  engineArgs.customContents = std::vector<std::shared_ptr<Engine::CustomContentBase>>{first, second};
  engineArgs.adSlotName = "CC";

  facade->OnCustomContentLoaded.Raise(nullptr, engineArgs);

  ASSERT_TRUE(loaded && loaded->Contents);
  ASSERT_EQ(loaded->Contents->size(), 2U);
  EXPECT_EQ((*loaded->Contents)[0]->LineItemId(), "li-1");
  EXPECT_EQ((*loaded->Contents)[1]->LineItemId(), "li-2");
  EXPECT_EQ(loaded->SlotName, "CC");
  // Set only now, on the second content alone: disposing the wrapper at index 1 must reach the
  // very object it wraps.
  EXPECT_CALL(*second, Dispose());
  (*loaded->Contents)[1]->Dispose();
}

TEST_F(QADEInternalEventsTests, UnsubscribingStopsTheRelayAndAGoneAdapterLeavesNoHandlerBehind) {
  int displayed = 0;
  Adapter().OnBannerAdDisplayed().Subscribe([&](auto&&...) { ++displayed; });
  Adapter().UnsubscribeBannerAdEvents();
  facade->OnBannerAdDisplayed.Raise(nullptr, Engine::AdEventArgs{});
  EXPECT_EQ(displayed, 0);

  // The facade outlives the adapter here, so its handler counts can still be read. Only the banner
  // events were unsubscribed above, which leaves the interstitial handler for the adapter's
  // destructor to remove.
  adapter.reset();
  EXPECT_EQ(facade->OnInterstitialAdDismissed.Count(), 0U);
  EXPECT_EQ(facade->OnSDKInitialized.Count(), 0U);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
