#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Storage/DurableFile.h"
#include "Engine/Testing/FileContents.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/Store/PurchaseHandlerService.h"
#include "Source/Framework/Services/Store/Receipts.h"
#include "Source/Framework/Services/Store/tests/StoreTestSupport.h"

namespace TovelGames::Framework::Services::Store {
namespace {

using stavo::Purchasing::PurchasingStandIn;
using ::testing::_;

// Load builds a new store and handler but reuses the fixture's persistence object, so loading
// again shows what that object holds. Restart replaces the object too and so shows what is on the
// disk.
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
    // With false the store is not started here: the test then sees what the handler read from
    // persistence, or starts the store itself.
    if (initialize) {
      store->Initialize(Definitions());
      EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return store->Initialized(); }));
    }
    // The qualifier is needed because the local variable hides the field of the same name.
    this->store = store;
    return handler;
  }
  void Buy(const std::string& productId) {
    // Earlier confirmations stay in the list, so the wait compares with a count taken before the
    // purchase: a second Buy waits for the count to go from 1 to 2.
    const std::size_t before = PurchasingStandIn::Instance().ConfirmedPurchases().size();
    store->Purchase(productId);
    // A failed ASSERT_TRUE leaves only this helper: the test is marked as failed, but the caller's
    // next lines still run.
    ASSERT_TRUE(stavo::testing::StepUntil(
        Host(), [&] { return PurchasingStandIn::Instance().ConfirmedPurchases().size() > before; }));
  }
  std::optional<std::string> Stored() { return persistence->GetString("PurchaseHandlerPersistencyKey", std::nullopt); }
  // The process stops and starts again on the same data folder: only what reached the disk is there.
  std::shared_ptr<PurchaseHandlerService> Restart() {
    // The services go down before the context that they were loaded in.
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    StartHost(Config());
    SetUp();
    // A new object, made after the host is up again, so that nothing the old one held in memory
    // can answer for the disk.
    persistence = Persistence::Testing::NewPreferencesPersistence();
    return Load();
  }
  std::string PreferencesOnDisk() const { return Persistence::Testing::PreferencesOnDisk(folder_.Path()); }
  std::filesystem::path PlatformPurchases() const { return folder_.Path() / "persistent" / "stand-in-purchases.json"; }

  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<StoreService> store;
};

// Two purchases of one product make two records, and Commit by product id takes the oldest first:
// after the first Commit only GPA.0000-2 is left, and after the second the key itself is gone from
// persistence. A Commit that finds no record of the product returns false.
TEST_F(PurchaseHandlerServiceTest, CompletedPurchasesAreKeptAcrossARestartUntilCommitted) {
  auto handler = Load();
  Buy("pack_m");
  Buy("pack_m");
  EXPECT_TRUE(handler->HasUnhandledPurchaseItem());
  ASSERT_TRUE(Stored());
  // Searching backwards from position 0 is a starts-with check. It pins the names and the order of
  // the stored members up to the receipt, whose text is left open.
  EXPECT_EQ(Stored()->rfind(R"({"purchaseInfoList":[{"ProductId":"pack_m","StoreProductType":0,"LocalizedPriceString":"$2.99",)"
                            R"("LocalizedTitle":"Coins","LocalizedDescription":"A bag of coins","IsoCurrencyCode":"USD",)"
                            R"("LocalizedPrice":2.99,"TransactionId":"GPA.0000-1","Receipt":)",
                            0),
            0U);
  ASSERT_TRUE(handler->GetStoreItemList());
  EXPECT_EQ(handler->GetStoreItemList()->size(), 2U);

  // A restart reads the record back.
  Core::ServiceLocator::Instance().Destroy();
  // Loaded without starting the store, so the two records come from persistence and not from a new
  // delivery.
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

// The grant and the platform's confirmation are saved separately, and a process can end between
// the two. The copy taken inside the completion handler is the platform's file before the
// confirmation; putting it back makes the platform deliver GPA.0000-1 again, and the saved granted
// id keeps that delivery out of the records.
TEST_F(PurchaseHandlerServiceTest, ATransactionGrantedBeforeThePlatformHeardOfItIsConfirmedAgainButNotRecordedAgain) {
  auto handler = Load();
  // The platform's state while the game grants, as a process killed before the confirmation leaves it.
  std::optional<std::string> platformBeforeConfirmation;
  store->AddPurchaseCompleteHandler([&](const StoreProduct& product) {
    // Marked before Commit, so that the flush that removes the record has the granted id to write
    // as well; the checks of the disk below rely on that.
    handler->MarkGranted(product.TransactionId);
    EXPECT_TRUE(handler->Commit(product));
    platformBeforeConfirmation = stavo::ReadFileIfExists(PlatformPurchases());
  });
  Buy("pack_m");
  // Granted and committed in the flush that removed the record.
  EXPECT_THAT(PreferencesOnDisk(), ::testing::HasSubstr(R"(PurchaseHandlerGrantedTransactions)"));
  EXPECT_THAT(PreferencesOnDisk(), ::testing::Not(::testing::HasSubstr("PurchaseHandlerPersistencyKey")));
  ASSERT_TRUE(platformBeforeConfirmation);
  // Has to come after Buy has seen the confirmation and before Restart loads the platform's
  // purchases again.
  stavo::ReplaceFileAtomically(PlatformPurchases(), *platformBeforeConfirmation);

  handler = Restart();
  // Nothing has been bought since the restart, so the order confirmed here is the one delivered
  // again.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !PurchasingStandIn::Instance().ConfirmedOrders().empty(); }));
  EXPECT_EQ(PurchasingStandIn::Instance().ConfirmedOrders(), std::vector<std::string>{"GPA.0000-1"});
  EXPECT_TRUE(PurchasingStandIn::Instance().UnconfirmedPurchases().empty());
  EXPECT_TRUE(handler->WasGranted("GPA.0000-1"));
  EXPECT_FALSE(handler->HasUnhandledPurchaseItem());

  // A new purchase has an order of its own and is recorded.
  Buy("pack_m");
  EXPECT_EQ(PurchasingStandIn::Instance().ConfirmedOrders(), (std::vector<std::string>{"GPA.0000-1", "GPA.0000-2"}));
  ASSERT_TRUE(handler->GetPurchaseItemList());
  EXPECT_EQ(handler->GetPurchaseItemList()->at(0).TransactionId, "GPA.0000-2");
}

// Three confirmations but two revenue reports: GPA.0000-1 is bought, reported and marked as
// granted, then delivered again without a report; the second Buy brings GPA.0000-2, which is
// reported.
TEST_F(PurchaseHandlerServiceTest, ATransactionDeliveredAgainAfterItsGrantIsNotReportedAsRevenueAgain) {
  auto handler = Load();
  // Marked under DeliveryIdOf and not the bare transaction id, so that a delivery without an order
  // id can still be known by its token or receipt.
  store->AddPurchaseCompleteHandler([&](const StoreProduct& product) { handler->MarkGranted(DeliveryIdOf(product)); });
  std::vector<std::string> reported;
  // The amount is in hundredths: a price of 2.99 is reported as 299. WillRepeatedly alone accepts
  // any number of calls, so the count is checked through the list at the end.
  EXPECT_CALL(*analytics, TrackRevenue(299, _))
      .WillRepeatedly([&](std::int32_t, const std::optional<Analytics::AnalyticsStringMap>& fields) {
        reported.push_back(fields->Find("transactionID")->value_or(""));
      });
  Buy("pack_m");
  ASSERT_TRUE(PurchasingStandIn::Instance().DeliverAgain("pack_m"));
  Buy("pack_m");
  EXPECT_EQ(PurchasingStandIn::Instance().ConfirmedOrders(), (std::vector<std::string>{"GPA.0000-1", "GPA.0000-2"}));
  EXPECT_EQ(PurchasingStandIn::Instance().ConfirmedPurchases().size(), 3U) << "the delivery again was confirmed too";
  EXPECT_EQ(reported, (std::vector<std::string>{"GPA.0000-1", "GPA.0000-2"}));
}

// The completion handler grants nothing here, so after the restart the first record is still
// stored while the platform delivers the same order again. The list has to stay at one entry: two
// would let the game grant one payment twice.
TEST_F(PurchaseHandlerServiceTest, APurchaseNeverConfirmedComesAgainAtTheNextStartUnderItsOrderAndIsRecorded) {
  auto handler = Load();
  std::optional<std::string> platformBeforeConfirmation;
  store->AddPurchaseCompleteHandler(
      [&](const StoreProduct&) { platformBeforeConfirmation = stavo::ReadFileIfExists(PlatformPurchases()); });
  Buy("pack_m");
  ASSERT_TRUE(platformBeforeConfirmation);
  stavo::ReplaceFileAtomically(PlatformPurchases(), *platformBeforeConfirmation);

  handler = Restart();
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !PurchasingStandIn::Instance().ConfirmedOrders().empty(); }));
  EXPECT_EQ(PurchasingStandIn::Instance().ConfirmedOrders(), std::vector<std::string>{"GPA.0000-1"});
  // The record the first start saved is the record of the delivery: one purchase, one record.
  ASSERT_TRUE(handler->GetPurchaseItemList());
  ASSERT_EQ(handler->GetPurchaseItemList()->size(), 1U);
  EXPECT_EQ(handler->GetPurchaseItemList()->at(0).TransactionId, "GPA.0000-1");
  // A record means only that the purchase arrived; the id counts as granted after MarkGranted,
  // which this test does not call.
  EXPECT_FALSE(handler->WasGranted("GPA.0000-1"));
}

// The list keeps 100 ids. Marking 0 to 100 makes 101, so order-0 drops out; marking order-100
// again must not take a second place, or order-1 would go as well. After the restart, order-101
// pushes out order-1 and leaves order-2.
TEST_F(PurchaseHandlerServiceTest, OnlyTheMostRecentGrantedTransactionsAreKept) {
  auto handler = Load(false);
  EXPECT_FALSE(handler->WasGranted(""));
  // An empty id is ignored. If it were kept, every delivery without an id would count as granted.
  handler->MarkGranted("");
  EXPECT_FALSE(persistence->HasKey("PurchaseHandlerGrantedTransactions"));
  for (int number = 0; number <= 100; ++number) handler->MarkGranted("order-" + std::to_string(number));
  handler->MarkGranted("order-100");

  handler = Restart();
  EXPECT_FALSE(handler->WasGranted("order-0"));
  EXPECT_TRUE(handler->WasGranted("order-1"));
  EXPECT_TRUE(handler->WasGranted("order-100"));
  handler->MarkGranted("order-101");
  EXPECT_FALSE(handler->WasGranted("order-1"));
  EXPECT_TRUE(handler->WasGranted("order-2"));
}

// All four texts leave nothing to handle, but they differ in GetPurchaseItemList: an empty stored
// list gives a present, empty list, while broken JSON, a bare array or a null list gives no list
// at all.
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
    // Stored before Load, so that the handler meets this text when it first reads its record.
    persistence->SetString("PurchaseHandlerPersistencyKey", std::string(c.stored), true);
    auto handler = Load(false);
    EXPECT_FALSE(handler->HasUnhandledPurchaseItem());
    EXPECT_EQ(handler->GetPurchaseItemList().has_value(), c.listPresent);
    // Absent for the empty stored list as well, unlike the purchase list in the line above.
    EXPECT_FALSE(handler->GetStoreItemList());
    // The stored text stays until a save replaces it.
    EXPECT_EQ(Stored(), std::optional<std::string>(c.stored));
  }
}

// The callback and the task both ask before the store starts, and both are answered once the
// platform has. After a failed start, a late caller gets a task that is already complete and holds
// false: the failure is a result, not an exception.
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
  // Initialized() stays false after a failed start, so there is no success to step towards, and a
  // few frames are run instead.
  Host().RunFrames(4);
  auto failed = handler->WaitForStoreInitialization();
  ASSERT_TRUE(failed.IsCompletedSuccessfully());
  EXPECT_FALSE(failed.Result());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Store
