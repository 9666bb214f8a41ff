#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/GamingServices/StavoServices.h"
#include "Engine/Purchasing/StavoPurchasing.h"
#include "Engine/Testing/StepUntil.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Store/StandInShelf.h"
#include "Game/Shell/Store/IAPStoreServiceProvider.h"
#include "Game/Shell/Store/StoreConfig.h"
#include "Game/Shell/Store/StoreManager.h"
#include "Game/Shell/tests/ShellServicesTestSupport.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/Finance/IFinance.h"
#include "Source/Framework/Services/Store/PurchaseHandlerService.h"
#include "Source/Framework/Services/Store/StoreService.h"
#include "Source/Framework/Services/Store/Testing/ScriptedScreening.h"

namespace Plovix::Shell {
namespace {

namespace Store = TovelGames::Framework::Services::Store;
using stavo::Purchasing::PurchasingStandIn;
using StoreError = Store::StoreError;

namespace Finance = TovelGames::Framework::Services::Finance;

// Keeps the coins granted, by reason.
class RecordingFinance : public TovelGames::Framework::Core::AbstractService, public Finance::IFinance {
 public:
  // Spending fails at once through the failure callback, so the balance can only go up.
  void Purchase(Plovix::Game::Item, std::function<void()>, std::function<void()> failure) override { failure(); }
  void Purchase(Plovix::Game::Item, std::int32_t, std::function<void()>, std::function<void()> failure) override {
    failure();
  }
  bool HasBalanceFor(Plovix::Game::Item) override { return false; }
  bool HasBalanceFor(std::int32_t) override { return false; }
  std::int32_t GetCost(Plovix::Game::Item) override { return 0; }
  std::int32_t GetBalance() override { return balance; }
  // Other reasons are ignored, so the balance holds nothing but coins that came from purchases.
  void Reward(Finance::Reason reason, std::int32_t amount) override {
    if (reason == Finance::Reason::PURCHASE) balance += amount;
  }
  // Adds to the same balance as Reward, so a test need not know by which of the two calls a
  // purchase was paid out.
  void RewardPurchase(std::int32_t amount, const std::string&) override { balance += amount; }
  void SyncTransactions(const std::vector<Finance::Transaction>&, bool) override {}
  std::vector<Finance::Transaction> GetTransactions() override { return {}; }
  void AddBalanceUpdateListener(const Finance::BalanceUpdateListener&) override {}
  void RemoveBalanceUpdateListener(const Finance::BalanceUpdateListener&) override {}

  std::int32_t balance = 0;
};

class GameStoreTest : public Testing::ShellServicesTest {
 protected:
  GameStoreTest() {
    stavo::StavoServices::Instance().Reset();
    PurchasingStandIn::Instance().Reset();
    ShelveCatalogueOnStandIn();
    Boot(stavo::SystemLanguage::English);
    LoadSettings();
  }
  ~GameStoreTest() override {
    // A test that called LoadStore(false) never bound a store manager, so the binding is checked
    // before it is removed.
    if (PlovixServiceProvider::HasService<IStoreManager>()) PlovixServiceProvider::UnBind<IStoreManager>();
    PlovixServiceProvider::Destroy();
    Locator().Destroy();
    PurchasingStandIn::Instance().Reset();
    stavo::StavoServices::Instance().Reset();
  }

  // The store services in the game's order, then the scene's store manager.
  void LoadStore(bool bindStoreManager = true) {
    // The store comes last in the batch, after the finance, screening and purchase services its
    // purchases go through. Loading it also starts the product fetch; most tests never ask for one
    // themselves.
    Locator().LoadServices(TovelGames::Framework::Core::ServiceBatch()
                               .Add<TovelGames::Framework::Services::Analytics::IAnalyticsService>(analytics)
                               .Add<Finance::IFinance>(finance)
                               .Add<TovelGames::Framework::Services::TIAP::ITIAPService>(screening)
                               .Add<Store::IStoreService>(std::make_shared<Store::StoreService>())
                               .Add<Store::IPurchaseHandlerService>(handler)
                               .Add<Store::IStore>(store));
    // Passing false leaves the services running with no store manager, as between two scenes.
    if (bindStoreManager) {
      PlovixServiceProvider::Bind<IStoreManager>(storeManager);
      PlovixServiceProvider::StartServices();
    }
  }
  void AwaitProducts() {
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return store->didFetchProducts(); }));
  }
  // Buys and waits until the platform confirmed the purchase or the game heard a failure.
  void Buy(int type, Store::IStore::ConfirmCallback confirm = nullptr) {
    // Both lists grow over the whole test, so the wait looks for growth and not for a fixed size:
    // with one purchase already confirmed, the next ends the wait at two.
    const std::size_t confirmedBefore = PurchasingStandIn::Instance().ConfirmedPurchases().size();
    const std::size_t errorsBefore = errors.size();
    store->PurchaseProductWithType(type, std::move(confirm), [&](StoreError error) { errors.push_back(error); }, nullptr);
    // A purchase refused at once has already added its error, so the wait is over when first
    // checked.
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] {
      return PurchasingStandIn::Instance().ConfirmedPurchases().size() > confirmedBefore || errors.size() > errorsBefore;
    }));
  }

  std::shared_ptr<::testing::NiceMock<TovelGames::Framework::Services::Analytics::Testing::MockAnalyticsService>>
      analytics = std::make_shared<
          ::testing::NiceMock<TovelGames::Framework::Services::Analytics::Testing::MockAnalyticsService>>();
  std::shared_ptr<RecordingFinance> finance = std::make_shared<RecordingFinance>();
  std::shared_ptr<Store::Testing::ScriptedScreening> screening = std::make_shared<Store::Testing::ScriptedScreening>();
  std::shared_ptr<Store::PurchaseHandlerService> handler = std::make_shared<Store::PurchaseHandlerService>();
  std::shared_ptr<IAPStoreServiceProvider> store =
      std::make_shared<IAPStoreServiceProvider>(std::make_shared<StoreConfig>());
  // Created for each test, but it takes part only once LoadStore binds and starts it.
  std::shared_ptr<StoreManager> storeManager = std::make_shared<StoreManager>();
  std::vector<StoreError> errors;
};

TEST_F(GameStoreTest, FetchingBeforeTheStoreAnswersStartsItOnceAndEveryCallerHearsTheResult) {
  LoadStore();
  std::vector<bool> heard;
  // No frame has run since loading, so both calls arrive while the first fetch is still under way
  // and have to share its result.
  store->FetchProducts([&](bool ok) { heard.push_back(ok); });
  store->FetchProducts([&](bool ok) { heard.push_back(ok); });
  EXPECT_TRUE(store->isFetchingProducts());
  AwaitProducts();
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));
  // Loading the store and two fetch calls together lead to a single initialization.
  EXPECT_EQ(PurchasingStandIn::Instance().Initializations(), 1);
  EXPECT_TRUE(store->canMakePurchase());
  ASSERT_EQ(store->products()->size(), 6U);
  EXPECT_EQ(store->GetProductWithType(ProductTypes::MediumCoins)->priceText, "$2.99");
  EXPECT_EQ(store->GetProductWithType(ProductTypes::MediumCoins)->reward, 1800);
}

TEST_F(GameStoreTest, ACoinPackIsConfirmedByTheGameAndCreditedWhateverItAnswers) {
  LoadStore();
  AwaitProducts();
  const std::int32_t start = finance->GetBalance();
  std::vector<std::string> confirmed;
  Buy(ProductTypes::MediumCoins, [&](const Store::Product& product) {
    confirmed.push_back(product.id);
    return handler->Commit(product.id);
  });
  // This confirm step refuses the purchase, yet the coins are still credited and the platform
  // still confirms it.
  Buy(ProductTypes::LargeCoins, [](const Store::Product&) { return false; });
  EXPECT_EQ(confirmed, std::vector<std::string>{"pack_m"});
  // Both packs count: 1800 + 3400 = 5200 coins above the start.
  EXPECT_EQ(finance->GetBalance(), start + 1800 + 3400);
  // The committed purchase is handled; the refused one stays recorded.
  ASSERT_TRUE(handler->GetPurchaseItemList());
  ASSERT_EQ(handler->GetPurchaseItemList()->size(), 1U);
  EXPECT_EQ(handler->GetPurchaseItemList()->at(0).ProductId, "pack_l");
  EXPECT_TRUE(errors.empty());
}

TEST_F(GameStoreTest, TheScreensConfirmStepFindsThePurchaseRecordedAndGrantedBeforeThePlatformHearsOfIt) {
  LoadStore();
  AwaitProducts();
  const std::int32_t start = finance->GetBalance();
  // What the confirm step can observe at the moment it runs; checking after Buy returns could not
  // show the order.
  struct Seen {
    bool recorded = false;
    bool saved = false;
    bool coinsGranted = false;
    bool doublerGranted = false;
    bool confirmedAtPlatform = false;
  };
  std::vector<Seen> seen;
  const auto confirm = [&](const Store::Product& product) {
    const auto records = handler->GetPurchaseItemList();
    const auto& confirmed = PurchasingStandIn::Instance().ConfirmedPurchases();
    // Exactly one record is expected on both runs, which holds for the second only because the
    // first purchase was committed by then.
    seen.push_back({records && records->size() == 1 && records->at(0).ProductId == product.id,
                    persistency_->HasKey(Store::PurchaseHandlerService::PurchaseHandlerPersistencyKey),
                    finance->GetBalance() == start + 1800, storeManager->hasCoinDoubler(),
                    std::find(confirmed.begin(), confirmed.end(), product.id) != confirmed.end()});
    // Committed after the snapshot, since committing takes the record off the list that the
    // snapshot looks at.
    return handler->Commit(product.id);
  };
  Buy(ProductTypes::MediumCoins, confirm);
  Buy(ProductTypes::CoinDoubler, confirm);
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_TRUE(seen[0].recorded && seen[0].saved && seen[0].coinsGranted);
  EXPECT_TRUE(seen[1].recorded && seen[1].saved && seen[1].doublerGranted);
  // The product was not yet among the confirmed purchases in either snapshot, so recording and
  // granting came before the platform's confirmation.
  EXPECT_FALSE(seen[0].confirmedAtPlatform || seen[1].confirmedAtPlatform);
  EXPECT_FALSE(handler->HasUnhandledPurchaseItem());
}

TEST_F(GameStoreTest, OneTimeProductsAreGrantedOnceThroughTheStoreManagerAndRefusedOnceOwned) {
  LoadStore();
  AwaitProducts();
  std::vector<int> updates;
  storeManager->OnStoreUpdate().Subscribe([&](StoreManager&) { updates.push_back(1); });
  const std::int32_t start = finance->GetBalance();
  Buy(ProductTypes::StarterPack);
  Buy(ProductTypes::RemoveAds);
  // The baseline for the refusals below: this count must still be 2 after three more attempts at
  // owned products.
  ASSERT_EQ(PurchasingStandIn::Instance().OrdersCharged(), 2);
  // What the player owns is refused before the platform is asked (the coin doubler came with the
  // starter pack); coin packs are sold again and again.
  Buy(ProductTypes::StarterPack);
  Buy(ProductTypes::CoinDoubler);
  Buy(ProductTypes::RemoveAds);
  EXPECT_EQ(errors, std::vector<StoreError>(3, StoreError::ALREADY_OWNED));
  EXPECT_EQ(PurchasingStandIn::Instance().OrdersCharged(), 2);
  Buy(ProductTypes::MediumCoins);
  Buy(ProductTypes::MediumCoins);
  EXPECT_EQ(errors.size(), 3U);
  // The starter pack's coins are paid once, and the two medium packs add 2 * 1800 = 3600.
  EXPECT_EQ(finance->GetBalance(), start + IAPStoreServiceProvider::StarterPackCoins + 2 * 1800);
  EXPECT_TRUE(storeManager->hasStarterPack());
  EXPECT_TRUE(storeManager->hasCoinDoubler());
  EXPECT_TRUE(storeManager->hasRemoveAds());
  // Owning remove-ads also turns off the game's own ads setting.
  EXPECT_FALSE(settings_->GetSettingBool(Testing::SettingsType::ADS_ENABLED));
  // One update for the starter pack and one for remove-ads. Refused purchases and coin packs cause
  // none, and the doubler inside the starter pack adds no update of its own.
  EXPECT_EQ(updates.size(), 2U);
  // The doubler's key is stored as well, although it was only ever received as part of the starter
  // pack.
  for (const char* key : {StoreManager::COIN_DOUBLER_KEY, StoreManager::REMOVE_ADS_KEY, StoreManager::STARTER_PACK_KEY}) {
    EXPECT_TRUE(persistency_->GetBool(key, false)) << key;
  }
}

TEST_F(GameStoreTest, OnceTheSunsetsSecondPhaseIsReachedEveryPurchaseIsRefusedWithTheSunsetReason) {
  LoadStore();
  AwaitProducts();
  // The phase-2 date passes while the game runs, after the products were fetched.
  const TovelGames::Framework::Services::Compliance::Testing::SunsetActivationTesting retired(
      TovelGames::Framework::Services::Compliance::SunsetState::Phase2);
  // The reason is heard through the store service's failure handler, because the purchase callback
  // reports just a general STORE_ERROR.
  std::vector<Store::StorePurchaseFailureReason> reasons;
  Locator().GetService<Store::IStoreService>()->AddPurchaseFailedHandler(
      [&](const std::string&, Store::StorePurchaseFailureReason reason) { reasons.push_back(reason); });
  const std::int32_t start = finance->GetBalance();
  for (const int type : {ProductTypes::MediumCoins, ProductTypes::CoinDoubler, ProductTypes::RemoveAds, ProductTypes::StarterPack}) {
    // Buy returns here because an error was added; no purchase gets as far as a confirmation.
    Buy(type);
  }
  EXPECT_EQ(errors, std::vector<StoreError>(4, StoreError::STORE_ERROR));
  EXPECT_EQ(reasons, std::vector<Store::StorePurchaseFailureReason>(4, Store::StorePurchaseFailureReason::Sunset));
  EXPECT_TRUE(PurchasingStandIn::Instance().ConfirmedPurchases().empty());
  EXPECT_EQ(finance->GetBalance(), start);
  EXPECT_FALSE(storeManager->hasCoinDoubler() || storeManager->hasRemoveAds() || storeManager->hasStarterPack());
}

TEST_F(GameStoreTest, FailuresReachTheGameAsStoreErrors) {
  LoadStore();
  // Called before any frame has run, so the products are not there yet and the first error is
  // PRODUCTS_NOT_FETCHED.
  store->PurchaseProductWithID("pack_m", nullptr, [&](StoreError error) { errors.push_back(error); }, nullptr);
  AwaitProducts();
  // No product has type 42, so this fails even though the products are loaded.
  store->PurchaseProductWithType(42, nullptr, [&](StoreError error) { errors.push_back(error); }, nullptr);
  PurchasingStandIn::Instance().SetPurchaseOutcome(PurchasingStandIn::PurchaseOutcome::Fail,
                                                   stavo::Purchasing::PurchaseFailureReason::UserCancelled);
  Buy(ProductTypes::MediumCoins);
  PurchasingStandIn::Instance().SetPurchaseOutcome(PurchasingStandIn::PurchaseOutcome::Fail,
                                                   stavo::Purchasing::PurchaseFailureReason::DuplicateTransaction);
  Buy(ProductTypes::MediumCoins);
  // The platform is still set to fail with a duplicate transaction, which would read as
  // ALREADY_OWNED. Getting STORE_ERROR instead shows that screening stopped the purchase first.
  screening->answer = Store::Testing::ScriptedScreening::Answer::Block;
  store->PurchaseProductWithType(ProductTypes::MediumCoins, nullptr, [&](StoreError error) { errors.push_back(error); },
                                 nullptr);
  // Buy is not used for the blocked purchase, so a few frames are run here to let its error
  // arrive.
  Host().RunFrames(3);
  EXPECT_EQ(errors, (std::vector<StoreError>{StoreError::PRODUCTS_NOT_FETCHED, StoreError::PRODUCT_NOT_AVAILABLE,
                                             StoreError::PURCHASE_CANCELLED, StoreError::ALREADY_OWNED,
                                             StoreError::STORE_ERROR}));
}

TEST_F(GameStoreTest, APurchaseCompletingBetweenScenesIsStillGrantedForTheNextScene) {
  LoadStore(false);
  AwaitProducts();
  // A remove-ads purchase from an earlier run arrives with no screen and no scene store manager.
  ASSERT_TRUE(PurchasingStandIn::Instance().Replay("remove_ads"));
  // Stored with no store manager bound and no frame run since the replay, so the grant does not
  // depend on a scene.
  EXPECT_TRUE(persistency_->GetBool(StoreManager::REMOVE_ADS_KEY, false));
  EXPECT_FALSE(settings_->GetSettingBool(Testing::SettingsType::ADS_ENABLED));
  // Stands for the next scene's manager: it saw nothing of the purchase and learns of it from the
  // stored flags when it starts.
  StoreManager next;
  next.Start();
  EXPECT_TRUE(next.hasRemoveAds());
  EXPECT_FALSE(next.hasStarterPack());
}

}  // namespace
}  // namespace Plovix::Shell
