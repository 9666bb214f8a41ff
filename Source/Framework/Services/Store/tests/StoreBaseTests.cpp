/*
 * Tests the store's base class without a platform: product lookups, price comparison and the
 * request queue, driven through a store whose fetch, restore and purchase methods do nothing.
 * Requests write to a shared log, so the order of their execution and destruction is checked as
 * one list. The last test runs on the engine with a loaded persistence service, where the
 * first-purchase flag is kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/Store/IStore.h"

namespace TovelGames::Framework::Services::Store {
namespace {

// The two products differ in both id and type (1 and 4), so a lookup by either can match only one
// of them.
class TwoProducts final : public Config {
 public:
  const std::vector<Product>& defaultProducts() const override { return products_; }

 private:
  std::vector<Product> products_ = {Product("pack_s", 1, 0.99F, "USD", 500, true, sys::Decimal::Parse("0.99")),
                                    Product("no_ads", 4, 2.99F, "USD", 0, false, sys::Decimal::Parse("2.99"))};
};

// A store whose requests the test drives.
class QueueStore final : public IStore {
 public:
  QueueStore() : IStore(std::make_shared<TwoProducts>()) {}
  void FetchProducts(FetchCallback) override {}
  void RestorePurchases(RestoreCallback) override {}
  void PurchaseProductWithID(const std::string&, ConfirmCallback, FailureCallback, DeferredCallback) override {}
  void PurchaseProductWithType(std::int32_t, ConfirmCallback, FailureCallback, DeferredCallback) override {}
  const Config& Catalogue() const { return *config; }
};

// Holds the log by reference, so the log has to exist for as long as the request may run or be
// destroyed.
class Recorded final : public IStoreRequest {
 public:
  Recorded(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Execute() override { log_.push_back("execute " + name_); }
  void Destroy() override { log_.push_back("destroy " + name_); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// The store looks in the fetched list and the catalogue in its default products, so before
// setProducts the same id is found in one and not in the other. Ids are matched with their case:
// PACK_S finds nothing.
TEST(StoreBaseTest, ProductsAreFoundOnlyOnceFetchedAndTheCatalogueAlways) {
  QueueStore store;
  EXPECT_FALSE(store.didFetchProducts());
  EXPECT_FALSE(store.GetProductWithID("pack_s"));
  EXPECT_FALSE(store.GetProductWithType(4));
  EXPECT_EQ(store.Catalogue().GetProductWithType(4)->id, "no_ads");
  EXPECT_EQ(store.Catalogue().GetProductIDs(), (std::vector<std::string>{"pack_s", "no_ads"}));
  EXPECT_EQ(store.Catalogue().GetProductWithID("pack_s")->priceText, "0.99");

  store.setProducts(store.Catalogue().defaultProducts());
  EXPECT_TRUE(store.didFetchProducts());
  EXPECT_EQ(store.GetProductWithType(1)->id, "pack_s");
  EXPECT_FALSE(store.GetProductWithID("PACK_S"));
}

// Plain texts such as 0.99 and 4.99 order by their value, while $4.99 and 0,99 € both count as 0
// and so compare as equal. Against null the result is 1.
TEST(StoreBaseTest, ProductsCompareByTheirPriceTexts) {
  const Product cheap("a", 1, 0.99F, "USD", 1, true, {});
  const Product dear("b", 1, 4.99F, "USD", 1, true, {});
  StoreProduct localized("b");
  localized.LocalizedPriceString = "$4.99";
  const Product symbol(localized, dear);
  StoreProduct euro("a");
  euro.LocalizedPriceString = "0,99 €";
  EXPECT_LT(cheap.CompareTo(dear), 0);
  EXPECT_GT(dear.CompareTo(cheap), 0);
  EXPECT_EQ(symbol.CompareTo(Product(euro, cheap)), 0);  // both texts count as 0
  EXPECT_EQ(Product::CompareTo(cheap, nullptr), 1);
}

// The first request runs without waiting, and a completion destroys it and executes the next.
// After one completion, second is running and third still waits; ClearQueue then keeps third from
// running, so its name does not appear in the log.
TEST(StoreBaseTest, RequestsRunOneAfterAnotherInTheirOrder) {
  QueueStore store;
  std::vector<std::string> log;
  store.MakeRequest(std::make_unique<Recorded>(log, "first"));
  store.MakeRequest(std::make_unique<Recorded>(log, "second"));
  store.MakeRequest(std::make_unique<Recorded>(log, "third"));
  store.OnRequestComplete();
  store.ClearQueue();
  store.OnRequestComplete();
  EXPECT_EQ(log, (std::vector<std::string>{"execute first", "destroy first", "execute second", "destroy second"}));
  // This store's FetchProducts does nothing and calls nobody back, so the store stays in its
  // fetching state once the request is made.
  store.MakeRequest(std::make_unique<QueryInventory>());
  EXPECT_TRUE(store.isFetchingProducts());
}

class FirstPurchaseTest : public stavo::testing::EngineTest {
 protected:
  // The services go first, while the engine they were loaded on is still up.
  void TearDown() override {
    Core::ServiceLocator::Instance().Destroy();
    EngineTest::TearDown();
  }
};

// The first call finds no flag, stores it and returns true; the second finds it and returns false.
TEST_F(FirstPurchaseTest, TheFirstPurchaseIsFiredOncePerInstall) {
  auto persistence = Persistence::Testing::NewPreferencesPersistence();
  Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<Persistence::IPersistencyService>(persistence));
  EXPECT_TRUE(Config::CheckAndFireFirstPurchase());
  EXPECT_FALSE(Config::CheckAndFireFirstPurchase());
  // True under this key means that the first purchase has already been fired, not that it is still
  // to come.
  EXPECT_TRUE(persistence->GetBool("purchase_is_first_purchase", false));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Store
