#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Time.h"
#include "Source/Framework/Services/Store/tests/StoreTestSupport.h"

namespace TovelGames::Framework::Services::Store {
namespace {

using Analytics::AnalyticsStringMap;
using Analytics::Testing::EntriesOf;
using stavo::Purchasing::PurchasingStandIn;
using Testing::ScriptedScreening;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Pair;
using Reason = StorePurchaseFailureReason;

class StoreServiceTest : public Testing::StoreTest {
 protected:
  // What the store's subscribers heard.
  struct Heard {
    std::vector<std::string> completed;
    std::vector<std::pair<std::string, Reason>> failed;
  };
  // The handlers write into the fixture, so stores loaded in different scopes add to the same
  // lists. Both capture this and must not fire once the fixture is gone.
  void Listen(StoreService& store) {
    store.AddPurchaseCompleteHandler([this](const StoreProduct& product) { heard.completed.push_back(product.ProductId()); });
    store.AddPurchaseFailedHandler(
        [this](const std::string& id, Reason reason) { heard.failed.emplace_back(id, reason); });
  }
  // Picks the screening events out of all tracked ones, in order. The status is the value of the
  // event's first entry; an entry without a value gives an empty string, while an event with no
  // entries makes at(0) throw.
  std::vector<std::string> ScreenStatuses() {
    std::vector<std::string> types;
    for (const auto& [name, data] : tracked) {
      if (name == "ofac_iap_status") types.push_back(EntriesOf(data).at(0).second.value_or(""));
    }
    return types;
  }
  // ON_CALL sets behaviour without demanding a call. The name arrives as a view and is copied,
  // since the list is read after the call has returned.
  void TrackEvents() {
    ON_CALL(*analytics, TrackEvent(_, _))
        .WillByDefault([this](std::string_view name, const std::optional<AnalyticsStringMap>& data) {
          tracked.emplace_back(std::string(name), data);
        });
  }

  Heard heard;
  std::vector<std::pair<std::string, std::optional<AnalyticsStringMap>>> tracked;
};

TEST_F(StoreServiceTest, AScreenedPurchaseIsBoughtConfirmedHandedOnAndReportedAsRevenue) {
  TrackEvents();
  std::optional<std::int32_t> amount;
  std::optional<AnalyticsStringMap> fields;
  EXPECT_CALL(*analytics, TrackRevenue(_, _)).WillOnce([&](std::int32_t a, const std::optional<AnalyticsStringMap>& f) {
    amount = a;
    fields = f;
  });
  auto store = LoadStore();
  Listen(*store);
  store->Purchase("pack_m");
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !heard.completed.empty(); }));

  EXPECT_EQ(heard.completed, std::vector<std::string>{"pack_m"});
  EXPECT_EQ(PurchasingStandIn::Instance().ConfirmedPurchases(), std::vector<std::string>{"pack_m"});
  EXPECT_EQ(ScreenStatuses(), std::vector<std::string>{"iap_ok"});
  // Revenue is counted in hundredths of the price: the shelf's 2.99 is reported as 299.
  EXPECT_EQ(amount, 299);
  ASSERT_TRUE(fields);
  // ElementsAre compares position as well as content, so moving a field in the report breaks this
  // test even when the values are right.
  EXPECT_THAT(EntriesOf(fields),
              ElementsAre(Pair("receipt", "token-1"), Pair("signature", "stand-in-signature"), Pair("productId", "pack_m"),
                          Pair("productStoreId", "pack_m"), Pair("productType", "Consumable"),
                          Pair("localizedPriceString", "$2.99"), Pair("localizedTitle", "Coins"),
                          Pair("localizedDescription", "A bag of coins"), Pair("isoCurrencyCode", "USD"),
                          Pair("localizedPrice", "2.99"), Pair("transactionID", "GPA.0000-1")));
}

TEST_F(StoreServiceTest, RefusalsComeInTheirOrderBeforeAnyScreening) {
  {
    // Sunset first: even offline and before the store starts.
    Compliance::Testing::SunsetActivationTesting phase1(Compliance::SunsetState::Phase1);
    // Sunset, no connection and no initialisation all hold for this purchase, so the Sunset reason
    // expected for it shows which check comes first.
    Host().SetInternetReachability(stavo::NetworkReachability::NotReachable);
    auto store = LoadStore(false);
    Listen(*store);
    store->Purchase("pack_m");
    Host().SetInternetReachability(stavo::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // The container still holds the store after the block's pointer is gone. It is the same instance
  // with its handlers attached, so later refusals join the list begun above, now with the sunset
  // phase over.
  auto& store = dynamic_cast<StoreService&>(*Core::ServiceLocator::Instance().GetService<IStoreService>());
  Host().SetInternetReachability(stavo::NetworkReachability::NotReachable);
  store.Purchase("pack_m");
  Host().SetInternetReachability(stavo::NetworkReachability::ReachableViaLocalAreaNetwork);
  store.Purchase("pack_m");  // not started yet
  store.Initialize(Definitions());
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return store.Initialized(); }));
  store.Purchase("no_ads");  // not available
  store.Purchase("unknown");

  EXPECT_THAT(heard.failed, ElementsAre(Pair("pack_m", Reason::Sunset), Pair("pack_m", Reason::NoInternetConnection),
                                        Pair("pack_m", Reason::AdapterNotInitialized),
                                        Pair("no_ads", Reason::ProductUnavailable),
                                        Pair("unknown", Reason::ProductUnavailable)));
  EXPECT_EQ(screening->requests, 0);
}

TEST_F(StoreServiceTest, AScreeningThatBlocksFailsOrAnswersTooLateStopsThePurchase) {
  TrackEvents();
  auto store = LoadStore();
  Listen(*store);
  for (const auto answer : {ScriptedScreening::Answer::Block, ScriptedScreening::Answer::Fail}) {
    screening->answer = answer;
    store->Purchase("pack_m");
  }
  screening->answer = ScriptedScreening::Answer::Hold;
  store->Purchase("pack_m");
  // One second per frame, so the 32 frames that follow amount to 32 seconds, enough for the
  // screening to time out.
  Host().SetFrameDelta(1.0);
  Host().RunFrames(32);
  // The verdict would allow the purchase, so a store still listening to it would start one; the
  // empty StartedPurchases below rules that out.
  screening->held(TIAP::ScreenData(true, TIAP::BlockingFeatures::Allowed));  // 32 s later
  Host().RunFrames(3);

  EXPECT_THAT(heard.failed, ElementsAre(Pair("pack_m", Reason::OFACBlocked), Pair("pack_m", Reason::OFACBlocked),
                                        Pair("pack_m", Reason::OFACTimeOut)));
  EXPECT_EQ(ScreenStatuses(), (std::vector<std::string>{"iap_banned", "iap_banned", "did_timeout"}));
  EXPECT_TRUE(PurchasingStandIn::Instance().StartedPurchases().empty());
  EXPECT_TRUE(heard.completed.empty());
}

TEST_F(StoreServiceTest, AScreeningTimesOutOnRealTimeWhileTheGameTimeStandsStill) {
  auto store = LoadStore();
  Listen(*store);
  screening->answer = ScriptedScreening::Answer::Hold;
  // With scaled time at a standstill, a timeout measured in game time would not come, so the
  // failure expected below has to come from unscaled time.
  stavo::Time::SetTimeScale(0);  // as the in-game store holds it
  store->Purchase("pack_m");
  Host().SetFrameDelta(1.0);
  Host().RunFrames(32);
  stavo::Time::SetTimeScale(1);

  EXPECT_THAT(heard.failed, ElementsAre(Pair("pack_m", Reason::OFACTimeOut)));
}

TEST_F(StoreServiceTest, PlatformOutcomesPassThroughAndLateCompletionsAreStillHandled) {
  auto store = LoadStore();
  Listen(*store);
  std::vector<std::string> deferred;
  store->AddPurchaseDeferredHandler([&](const StoreProduct& product) { deferred.push_back(product.ProductId()); });
  // Expects revenue for the held purchase once completed and for the replayed one; the cancelled
  // attempt and the deferral itself report none.
  EXPECT_CALL(*analytics, TrackRevenue(299, _)).Times(2);

  PurchasingStandIn::Instance().SetPurchaseOutcome(PurchasingStandIn::PurchaseOutcome::Fail,
                                                   stavo::Purchasing::PurchaseFailureReason::UserCancelled);
  store->Purchase("pack_m");
  Host().RunFrames(2);
  PurchasingStandIn::Instance().SetPurchaseOutcome(PurchasingStandIn::PurchaseOutcome::Defer);
  store->Purchase("pack_m");
  Host().RunFrames(2);
  // No frame is stepped after this call or the replay, so the checks below need both completions
  // to be handled inside the calls.
  ASSERT_TRUE(PurchasingStandIn::Instance().CompleteHeld("pack_m"));
  // A purchase from an earlier run, with no entry of its own.
  ASSERT_TRUE(PurchasingStandIn::Instance().Replay("pack_m"));

  EXPECT_THAT(heard.failed, ElementsAre(Pair("pack_m", Reason::UserCancelled)));
  EXPECT_EQ(deferred, std::vector<std::string>{"pack_m"});
  EXPECT_EQ(heard.completed, (std::vector<std::string>{"pack_m", "pack_m"}));
  EXPECT_EQ(PurchasingStandIn::Instance().ConfirmedPurchases(), (std::vector<std::string>{"pack_m", "pack_m"}));
}

TEST_F(StoreServiceTest, RevenueFieldSettersRunInOrderAndTheLastResultIsReported) {
  auto store = LoadStore();
  store->SetCustomServerRevenueEventPropertiesFieldsSetter([](const AnalyticsStringMap& fields) {
    AnalyticsStringMap copy = fields;
    copy.Set("first", std::string("1"));
    return copy;
  });
  store->SetCustomServerRevenueEventPropertiesFieldsSetter([](const AnalyticsStringMap& fields) {
    AnalyticsStringMap only;
    // Tells which map this setter was given: the first setter's copy would contain the key it
    // added, the store's own does not.
    only.Set("seen", fields.Find("first") != nullptr ? std::string("first") : std::string("original"));
    return only;
  });
  std::optional<AnalyticsStringMap> reported;
  EXPECT_CALL(*analytics, TrackRevenue(299, _))
      .WillOnce([&](std::int32_t, const std::optional<AnalyticsStringMap>& fields) { reported = fields; });
  store->Purchase("pack_m");
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return reported.has_value(); }));
  // Each setter gets the store's own map.
  EXPECT_THAT(EntriesOf(reported), ElementsAre(Pair("seen", "original")));
}

TEST_F(StoreServiceTest, BeforeWakingTheStoreCannotStartOrRestore) {
  // Constructed directly and not loaded into the container, so its services are not linked. The
  // handlers are still told, and before the calls return, as no frame is stepped.
  StoreService store;
  std::vector<StoreInitializationFailureReason> failures;
  std::vector<bool> restores;
  store.AddInitializeFailedHandler([&](StoreInitializationFailureReason reason) { failures.push_back(reason); });
  store.AddRestoreProcessInitializedHandler([&](bool success) { restores.push_back(success); });
  store.Initialize(Definitions());
  store.RestorePurchases();
  EXPECT_EQ(failures, std::vector<StoreInitializationFailureReason>{StoreInitializationFailureReason::Unknown});
  EXPECT_EQ(restores, std::vector<bool>{false});
  // An id that cannot be looked up yet still gives a product carrying that id, marked as not for
  // sale.
  EXPECT_EQ(store.GetProduct("pack_m").ProductId(), "pack_m");
  EXPECT_FALSE(store.GetProduct("pack_m").AvailableToPurchase);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Store
