/*
 * Checks the calls a game makes on a started adapter: showing banners, precaching, reporting
 * rewarded surfaces, asking for availability and setting targeting. Most tests place expectations
 * on the facade double, call the adapter and let the mock verify the translated arguments. Others
 * read the breadcrumbs, the error lines or the facade's user context. The last fixture does not
 * use the started one: it puts the adapter into sunset phase 2, where shows and loads turn into
 * failure events and the facade is left alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Ads/Testing/FakeAds.h"
#include "Source/Framework/Services/Advertising/tests/QADEInternalTestSupport.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

namespace Engine = ::Qalvi::QADE;
using AdTypes::RewardedAdNotificationType;
using ::testing::_;
using ::testing::InSequence;
using ::testing::Return;

class QADEInternalOperationsTests : public QADEInternalTest {
 protected:
  QADEInternalOperationsTests() { Start(); }
};

// A banner is created on its first show, with the position held at that moment. TopCenter becomes
// Top. The false given to SetPosition does not reach CreateBannerAd, which gets true for the safe
// area either way.
TEST_F(QADEInternalOperationsTests, ANewBannerTakesTheLastSetPositionWithTheSafeAreaAndExistingOnesStay) {
  ON_CALL(*facade, IsBannerAdExists("BAN_A")).WillByDefault(Return(false));
  ON_CALL(*facade, IsBannerAdExists("BAN_B")).WillByDefault(Return(true));
  EXPECT_CALL(*facade, CreateBannerAd("BAN_A", Engine::BannerPosition::Top, true));
  EXPECT_CALL(*facade, CreateBannerAd("BAN_B", _, _)).Times(0);
  // BAN_B already exists, so its creation is skipped, but it is still shown. That makes two shows
  // for one creation.
  EXPECT_CALL(*facade, ShowBannerAd).Times(2);

  Adapter().SetPosition("BAN_A", BannerPosition::TopCenter, false);
  Adapter().ShowBannerAd("BAN_A");
  Adapter().SetPosition("BAN_A", BannerPosition::BottomCenter, false);
  Adapter().ShowBannerAd("BAN_B");
}

TEST_F(QADEInternalOperationsTests, AnUnmappedPositionIsAnErrorAndKeepsThePreviousOne) {
  EXPECT_CALL(*facade, CreateBannerAd("BAN", Engine::BannerPosition::Bottom, true));

  Adapter().SetPosition("BAN", BannerPosition::BottomCenter, true);
  // The value 7 has no engine counterpart. It is logged once and ignored, so the show below still
  // creates the banner at Bottom.
  Adapter().SetPosition("BAN", static_cast<BannerPosition>(7), true);
  Adapter().ShowBannerAd("BAN");

  EXPECT_THAT(ErrorLines(), ::testing::Contains(::testing::HasSubstr("Unhandled Banner Position Type: 7")).Times(1));
}

TEST_F(QADEInternalOperationsTests, WithoutASetPositionABannerTakesTheConfiguredDefault) {
  // Written to the context after the adapter has started, so the default has to be read when the
  // banner is created.
  AdsContext::Builder::Create(Core::Context::GetInstance()).SetConfigDefaultBannerPosition(BannerPosition::Centered);
  EXPECT_CALL(*facade, CreateBannerAd("BAN", Engine::BannerPosition::Middle, true));

  Adapter().ShowBannerAd("BAN");
}

// The dismissal event carries no ad, so the adapter has to remember which slots it precached. It
// works as a stack: with PRE_A then PRE_B precached, the first dismissal destroys PRE_B and the
// second PRE_A.
TEST_F(QADEInternalOperationsTests, EndedPrestitialsAreDestroyedLatestPrecachedFirst) {
  {
    InSequence order;
    EXPECT_CALL(*facade, DestroyPrestitialAd("PRE_B"));
    EXPECT_CALL(*facade, DestroyPrestitialAd("PRE_A"));
  }
  Adapter().SubscribePrestitialAdEvents();
  Adapter().PrecachePrestitialAd("PRE_A");
  Adapter().PrecachePrestitialAd("PRE_B");

  // The third dismissal finds nothing left and must not destroy anything: each expectation above
  // allows a single call, so another would fail the test.
  for (int dismissal = 0; dismissal < 3; ++dismissal) facade->OnPrestitialAdDismissed.Raise(nullptr);
}

// The flags are combined with the click first, yet the prompt is reported first, so the order
// comes from the flag values and not from how the caller wrote them. Both facade calls get the
// same surface.
TEST_F(QADEInternalOperationsTests, NotifyWalksTheFlagsInAscendingOrderAndReportsThemOnce) {
  {
    InSequence order;
    EXPECT_CALL(*facade, DidPromptAcceptRewardedAd("RWD", std::optional<std::string>("shop")));
    EXPECT_CALL(*facade, DidSurfaceClickRewardedAd("RWD", std::optional<std::string>("shop")));
  }
  Adapter().Notify("RWD", RewardedAdNotificationType::DidSurfaceClick | RewardedAdNotificationType::DidPromptAccept,
                   "shop");

  // Two flags give one breadcrumb that lists both, not one breadcrumb each.
  EXPECT_EQ(BreadcrumbRecorderTesting::Messages().back(),
            "[!] Rewarded Ad Surface Reporting: DidPromptAccept: shop, DidSurfaceClick: shop");
}

TEST_F(QADEInternalOperationsTests, NotifyWithoutFlagsDoesNothingAndDidNotOfferAdNamesOnlyTheSlot) {
  // Starting already leaves breadcrumbs, so the test compares counts instead of expecting an empty
  // list.
  const auto breadcrumbsBefore = BreadcrumbRecorderTesting::Messages().size();
  EXPECT_CALL(*facade, DidNotOfferAdRewardedAd("RWD"));
  EXPECT_CALL(*facade, DidPromptRewardedAd).Times(0);

  Adapter().Notify("RWD", static_cast<RewardedAdNotificationType>(0), "menu");
  EXPECT_EQ(BreadcrumbRecorderTesting::Messages().size(), breadcrumbsBefore);
  // The surface "menu" is dropped for this flag, as the facade call takes only the slot.
  Adapter().Notify("RWD", RewardedAdNotificationType::DidNotOfferAd, "menu");
}

// Availability and offer images are independent. I12 has an icon but no ad, so it has an image yet
// is not available. RWD has an available ad but no icon, so its image url is empty. A slot without
// an ad answers false.
TEST_F(QADEInternalOperationsTests, AvailabilityAndOfferImagesComeFromTheFacadesAds) {
  auto rewarded = std::make_shared<Engine::Testing::FakeRewardedAd>("RWD", /*available=*/true);
  ON_CALL(*facade, GetRewardedAd("RWD")).WillByDefault(Return(rewarded));
  ON_CALL(*facade, GetInterstitialBrandedHudIcon("I12"))
      .WillByDefault(Return(Engine::BrandedHudIcon{"https://cdn.example/offer.png", {}, {}, 0, 0}));

  EXPECT_TRUE(Adapter().IsRewardedAdAvailable("RWD"));
  EXPECT_FALSE(Adapter().IsRewardedAdAvailable("NEVER_CREATED"));
  EXPECT_FALSE(Adapter().IsInterstitialAdAvailable("I12"));
  EXPECT_EQ(Adapter().GetInterstitialAdOfferImageUrl("I12"), "https://cdn.example/offer.png");
  EXPECT_EQ(Adapter().GetRewardedAdOfferImageUrl("RWD"), std::nullopt);
}

TEST_F(QADEInternalOperationsTests, TargetingWritesIntoTheFacadesUserContextAndADuplicateKeyIsRefusedWithAnError) {
  Adapter().SetFacebookInfo("fb-1", "token-1");
  Adapter().AddCustomTargetingParameter("level", "3");
  // The first value wins: "level" stays "3", the list keeps one entry, and the refusal is logged
  // once.
  Adapter().AddCustomTargetingParameter("level", "4");
  Adapter().SetUserAuthInfo("sn", "sn-qid", "sn-token");

  // A reference into the facade's own context, so the removal below is visible through it without
  // fetching the context again.
  const auto& user = *facade->context->UserContext();
  EXPECT_EQ(user.FacebookId(), "fb-1");
  EXPECT_EQ(user.FacebookToken(), "token-1");
  ASSERT_EQ(user.TargetingParameters().Size(), 1U);
  EXPECT_EQ(user.TargetingParameters().Find("level")->value, "3");
  EXPECT_EQ(user.GetUserAuthInfo().snQid, "sn-qid");
  EXPECT_THAT(ErrorLines(),
              ::testing::Contains(::testing::HasSubstr("The targeting parameter 'level' is already set")).Times(1));

  Adapter().RemoveAllCustomTargetingParameters();
  EXPECT_TRUE(user.TargetingParameters().Empty());
}

// Holds sunset phase 2 for the whole test. The adapter is not started here, so the test does that
// itself.
class QADEInternalSunsetTests : public QADEInternalTest {
 protected:
  Compliance::Testing::SunsetActivationTesting sunset{Compliance::SunsetState::Phase2};
};

TEST_F(QADEInternalSunsetTests, ShowsAndLoadsAnswerWithFailureEventsAndQueriesWithNothing) {
  Adapter().Initialize();
  std::vector<std::string> seen;
  Adapter().OnRewardedAdFailedToDisplay().Subscribe(
      [&](AdEventArgs::AdEventSender sender, const AdEventArgs::RewardedAdFailedToDisplayEventArgs& args) {
        // The two failure events name different senders: the adapter for the rewarded ad, the
        // service for custom content further down.
        EXPECT_EQ(sender, AdapterSender());
        seen.push_back("rewarded:" + args.SurfaceName.value_or("none"));
      });
  Adapter().OnCustomContentFailedToLoad().Subscribe(
      [&](AdEventArgs::AdEventSender sender, const AdEventArgs::CustomContentFailedToLoadEventArgs& args) {
        EXPECT_EQ(sender, ServiceSender());
        seen.push_back("custom:" + args.ErrorMessage.value_or("none") + ":" + args.SlotName.value_or("none"));
      });
  EXPECT_CALL(*facade, ShowRewardedAd).Times(0);
  EXPECT_CALL(*facade, LoadCustomContentLoader).Times(0);
  EXPECT_CALL(*facade, IsBannerAdExists).Times(0);

  Adapter().ShowRewardedAd("RWD", "S");
  Adapter().PrecacheCustomContent("CC");

  // Each call is answered by one event. The custom content failure gives "Sunset" as its message,
  // followed by the slot.
  EXPECT_EQ(seen, (std::vector<std::string>{"rewarded:S", "custom:Sunset:CC"}));
  // Answered without asking the facade, as the zero-call expectation on IsBannerAdExists requires.
  EXPECT_FALSE(Adapter().BannerAdExists("BAN"));
  EXPECT_EQ(Adapter().GetRewardedAdOfferImageUrl("RWD"), std::nullopt);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
