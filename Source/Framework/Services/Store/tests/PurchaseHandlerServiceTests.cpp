#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/Store/PurchaseHandlerService.h"
#include "Source/Framework/Services/Store/tests/StoreTestSupport.h"

namespace TovelGames::Framework::Services::Store {
namespace {

using stavo::Purchasing::PurchasingStandIn;

class PurchaseHandlerServiceTest : public Testing::StoreTest {
 protected:
  // The store and the handler as the game loads them, over this test's persistence.
  std::shared_ptr<PurchaseHandlerService> Load(bool initialize = true) {
    auto store = std::make_shared<StoreService>();
    auto handler = std::make_shared<PurchaseHandlerService>();
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch()
                                                      .Add<Persistence::IPersistencyService>(persistence)
                                                      .Add<Analytics::IAnalyticsService>(analytics)
                                                      .Add<TIAP::ITIAPService>(screening)
                                                      .Add<IStoreService>(store)
                                                      .Add<IPurchaseHandlerService>(handler));
    if (initialize) {
      store->Initialize(Definitions());
      EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return store->Initialized(); }));
    }
    this->store = store;
    return handler;
  }
  void Buy(const std::string& productId) {
    const std::size_t before = PurchasingStandIn::Instance().ConfirmedPurchases().size();
    store->Purchase(productId);
    ASSERT_TRUE(stavo::testing::StepUntil(
        Host(), [&] { return PurchasingStandIn::Instance().ConfirmedPurchases().size() > before; }));
  }
  std::optional<std::string> Stored() { return persistence->GetString("PurchaseHandlerPersistencyKey", std::nullopt); }

  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<StoreService> store;
};

TEST_F(PurchaseHandlerServiceTest, CompletedPurchasesAreKeptAcrossARestartUntilCommitted) {
  auto handler = Load();
  Buy("pack_m");
  Buy("pack_m");
  EXPECT_TRUE(handler->HasUnhandledPurchaseItem());
  ASSERT_TRUE(Stored());
  EXPECT_EQ(Stored()->rfind(R"({"purchaseInfoList":[{"ProductId":"pack_m","StoreProductType":0,"LocalizedPriceString":"$2.99",)"
                            R"("LocalizedTitle":"Coins","LocalizedDescription":"A bag of coins","IsoCurrencyCode":"USD",)"
                            R"("LocalizedPrice":2.99,"TransactionId":"GPA.0000-1","Receipt":)",
                            0),
            0U);
  ASSERT_TRUE(handler->GetStoreItemList());
  EXPECT_EQ(handler->GetStoreItemList()->size(), 2U);

  // A restart reads the record back.
  Core::ServiceLocator::Instance().Destroy();
  handler = Load(false);
  ASSERT_TRUE(handler->GetPurchaseItemList());
  const std::vector<PurchaseInfo> items = *handler->GetPurchaseItemList();
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[1].TransactionId, "GPA.0000-2");
  EXPECT_EQ(items[0].LocalizedPrice, sys::Decimal::Parse("2.99"));

  EXPECT_TRUE(handler->Commit("pack_m"));
  EXPECT_TRUE(persistence->HasKey("PurchaseHandlerPersistencyKey"));
  EXPECT_EQ(handler->GetPurchaseItemList()->at(0).TransactionId, "GPA.0000-2");
  EXPECT_FALSE(handler->Commit("no_ads"));
  EXPECT_TRUE(handler->Commit(StoreProduct("pack_m")));
  EXPECT_FALSE(handler->HasUnhandledPurchaseItem());
  EXPECT_FALSE(persistence->HasKey("PurchaseHandlerPersistencyKey"));
  EXPECT_FALSE(handler->Commit("pack_m"));
}

TEST_F(PurchaseHandlerServiceTest, StoredRecordsThatHoldNothingUsableStartEmpty) {
  struct Case {
    const char* stored;
    bool listPresent;
  };
  for (const Case& c : {Case{R"({"purchaseInfoList":[]})", true}, Case{"{broken", false}, Case{"[1,2]", false},
                        Case{R"({"purchaseInfoList":null})", false}}) {
    SCOPED_TRACE(c.stored);
    TearDown();
    SetUp();
    persistence = Persistence::Testing::NewPreferencesPersistence();
    persistence->SetString("PurchaseHandlerPersistencyKey", std::string(c.stored), true);
    auto handler = Load(false);
    EXPECT_FALSE(handler->HasUnhandledPurchaseItem());
    EXPECT_EQ(handler->GetPurchaseItemList().has_value(), c.listPresent);
    EXPECT_FALSE(handler->GetStoreItemList());
    // The stored text stays until a save replaces it.
    EXPECT_EQ(Stored(), std::optional<std::string>(c.stored));
  }
}

TEST_F(PurchaseHandlerServiceTest, WaitersHearTheStoresStartOnceItIsKnown) {
  auto handler = Load(false);
  std::vector<bool> heard;
  handler->EnsureStoreInitialization([&](bool result) { heard.push_back(result); });
  auto waiting = handler->WaitForStoreInitialization();
  EXPECT_FALSE(waiting.IsCompleted());
  store->Initialize(Definitions());
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return heard.size() == 1; }));
  EXPECT_EQ(heard, std::vector<bool>{true});
  ASSERT_TRUE(waiting.IsCompletedSuccessfully());
  EXPECT_TRUE(waiting.Result());

  // A failed start is known at once afterwards.
  TearDown();
  SetUp();
  PurchasingStandIn::Instance().FailInitialization(stavo::Purchasing::InitializationFailureReason::AppNotKnown);
  handler = Load(false);
  store->Initialize(Definitions());
  Host().RunFrames(4);
  auto failed = handler->WaitForStoreInitialization();
  ASSERT_TRUE(failed.IsCompletedSuccessfully());
  EXPECT_FALSE(failed.Result());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Store
