// The store adapter over the purchasing stand-in: why a start failed, restores before and after the
// start, and the subscription facts it turns into the store's own.

#include "Source/Framework/Services/Store/StavoStoreAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Store/tests/StoreTestSupport.h"

namespace TovelGames::Framework::Services::Store {
namespace {

namespace P = stavo::Purchasing;

// Both handlers set answered_, so a wait ends on success and on failure alike, and failure_ gets a
// value only from a failed start. The handlers hold a plain pointer to the fixture, so an adapter
// must not call them after the test has ended.
class StavoStoreAdapterTest : public Testing::StoreTest {
 protected:
  // A fresh adapter asked to start; Initialized() tells whether the platform took it.
  std::shared_ptr<StavoStoreAdapter> Started(bool waitForTheStart = true) {
    auto adapter = std::make_shared<StavoStoreAdapter>();
    // Attached before Initialize, so that no answer can come before someone listens.
    adapter->AddInitializedHandler([this] { answered_ = true; });
    adapter->AddInitializeFailedHandler([this](StoreInitializationFailureReason reason) {
      answered_ = true;
      failure_ = reason;
    });
    adapter->Initialize(Definitions());
    // With false the adapter is returned while its start is still open, for a test of what it does
    // before the platform has answered.
    if (waitForTheStart) {
      EXPECT_TRUE(stavo::testing::StepUntil(Host(), [this] { return answered_; }));
    }
    return adapter;
  }

  // Started does not reset this. Left true by an earlier start, it would end the next wait at
  // once, so a test that starts several adapters clears it in between.
  bool answered_ = false;
  std::optional<StoreInitializationFailureReason> failure_;
};

// The three platform reasons map to the store's reasons of the same name, and the cast value 7
// becomes Unknown instead of passing through as a number. The last logged error must name the
// reason; what follows the dash is left open.
TEST_F(StavoStoreAdapterTest, AFailedStartNamesThePlatformsReason) {
  struct Case {
    P::InitializationFailureReason platform;
    StoreInitializationFailureReason expected;
    const char* logged;
  };
  const Case cases[] = {
      {P::InitializationFailureReason::PurchasingUnavailable, StoreInitializationFailureReason::PurchasingUnavailable,
       "PurchasingUnavailable"},
      {P::InitializationFailureReason::NoProductsAvailable, StoreInitializationFailureReason::NoProductsAvailable,
       "NoProductsAvailable"},
      {P::InitializationFailureReason::AppNotKnown, StoreInitializationFailureReason::AppNotKnown, "AppNotKnown"},
      {static_cast<P::InitializationFailureReason>(7), StoreInitializationFailureReason::Unknown, "Unknown"}};
  for (const Case& one : cases) {
    // A new capture for each case, so that the last error cannot be one from the case before.
    Core::Testing::LogCapture log;
    answered_ = false;
    failure_.reset();
    // Set before Started, which already waits for the platform's answer.
    P::PurchasingStandIn::Instance().FailInitialization(one.platform);

    const auto adapter = Started();

    // Compared as an optional: a start that succeeds leaves failure_ empty and fails this check
    // too.
    EXPECT_EQ(failure_, one.expected) << one.logged;
    EXPECT_FALSE(adapter->Initialized());
    EXPECT_TRUE(adapter->Products().empty());
    // Calling back() on an empty list is undefined, so the test stops here when nothing was
    // logged.
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_TRUE(log.Errors().back().starts_with(std::string("Adapter initialization has failed with reason: ") +
                                                one.logged + " - "))
        << log.Errors().back();
  }
}

// Before the start, false arrives within the call itself, with no frame run in between. After the
// start, the answer is waited for over the host's frames and is the one the platform was told to
// give.
TEST_F(StavoStoreAdapterTest, ARestoreFailsAtOnceBeforeTheStartAndAfterItCarriesThePlatformsAnswer) {
  std::vector<bool> restores;
  const auto adapter = Started(false);
  adapter->AddRestoreProcessInitializedHandler([&](bool success) { restores.push_back(success); });
  adapter->RestorePurchases();
  EXPECT_EQ(restores, std::vector<bool>{false}) << "not started yet";

  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return answered_; }));
  ASSERT_TRUE(adapter->Initialized());
  for (const bool success : {false, true}) {
    P::PurchasingStandIn::Instance().SetRestoreAnswer(success, success ? "" : "store refused");
    // The wait looks at the count and not at the last value: the list already ends in false when
    // the first round expects false again.
    const std::size_t before = restores.size();
    adapter->RestorePurchases();
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return restores.size() > before; }));
    EXPECT_EQ(restores.back(), success);
  }
}

// States go over by value: 0 is True, 1 is False, 2 is Unsupported, and 7 becomes Unsupported as
// well. Missing facts have two forms: no_ads, which the platform knows but has no facts for, gives
// an empty product id, while an unknown product, like pack_m before the start, gets empty
// information under the id asked for.
TEST_F(StavoStoreAdapterTest, SubscriptionFactsBecomeTheStoresAndUnknownProductsGetEmptyOnes) {
  P::SubscriptionInfo info;
  info.productId = "pack_m";
  info.isSubscribed = 0;
  info.isExpired = 1;
  info.isCancelled = 2;
  info.isFreeTrial = 7;  // no state the platform defines
  info.purchaseDate = sys::DateTime(2024, 3, 1, 12, 0, 0, 0, sys::DateTimeKind::Utc);
  info.remainingTime = sys::TimeSpan::FromDays(12);
  info.introductoryPrice = "$0.99";
  info.introductoryPriceCycles = 2;
  info.subscriptionPeriod = sys::TimeSpan::FromDays(30);
  info.skuDetails = "{\"sku\":\"pack_m\"}";
  // Set before either adapter asks, so the early adapter's empty answer comes from its not having
  // started and not from missing facts.
  P::PurchasingStandIn::Instance().SetSubscriptionInfo(info);
  {
    const auto early = std::make_shared<StavoStoreAdapter>();
    EXPECT_EQ(early->GetSubscriptionInfo("pack_m").ProductId, "pack_m") << "before the start: empty, for its id";
    EXPECT_EQ(early->GetSubscriptionInfo("pack_m").IsSubscribed, SubscriptionInfoState::Unsupported);
  }
  const auto adapter = Started();
  ASSERT_TRUE(adapter->Initialized());

  const StoreSubscriptionInfo converted = adapter->GetSubscriptionInfo("pack_m");
  EXPECT_EQ(converted.ProductId, "pack_m");
  EXPECT_EQ(converted.IsSubscribed, SubscriptionInfoState::True);
  EXPECT_EQ(converted.IsExpired, SubscriptionInfoState::False);
  EXPECT_EQ(converted.IsCancelled, SubscriptionInfoState::Unsupported);
  EXPECT_EQ(converted.IsFreeTrial, SubscriptionInfoState::Unsupported);
  EXPECT_EQ(converted.PurchaseDate, info.purchaseDate);
  EXPECT_EQ(converted.RemainedTime, info.remainingTime);
  EXPECT_EQ(converted.IntroductoryPrice, "$0.99");
  EXPECT_EQ(converted.IntroductoryPriceCycles, 2);
  EXPECT_EQ(converted.SubscriptionPeriod, info.subscriptionPeriod);
  EXPECT_EQ(converted.SkuDetails, info.skuDetails);

  const StoreSubscriptionInfo none = adapter->GetSubscriptionInfo("no_ads");
  EXPECT_EQ(none.ProductId, "") << "a product without subscription facts";
  EXPECT_EQ(none.IsSubscribed, SubscriptionInfoState::Unsupported);
  EXPECT_EQ(adapter->GetSubscriptionInfo("unknown").ProductId, "unknown");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Store
