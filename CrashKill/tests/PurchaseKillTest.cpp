/*
 * Kills a process during coin pack purchases, one-time purchases and plain ledger changes, then
 * starts the application again on the same engine folder and checks what survived.
 * ApplicationStart sets up and tears down one run; it registers its services in process-wide
 * singletons, so two must not overlap in one process. The purchase checks keep a fixed order: wait
 * for the products, wait until the platform has nothing unconfirmed, commit what is still
 * recorded, then compare ledger and flags with the orders charged. The ledger test needs no store
 * and compares the transactions with the changes it asked for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/GamingServices/StavoServices.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Purchasing/StavoPurchasing.h"
#include "Engine/Testing/KillRounds.h"
#include "Engine/Testing/StepUntil.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Shell/Store/IAPStoreServiceProvider.h"
#include "Game/Shell/Store/StandInShelf.h"
#include "Game/Shell/Store/StoreConfig.h"
#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/Finance/FinanceProvider.h"
#include "Source/Framework/Services/GameConfig/IGameConfig.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/Store/PurchaseHandlerService.h"
#include "Source/Framework/Services/Store/StoreService.h"
#include "Source/Framework/Services/Store/Testing/ScriptedScreening.h"

namespace Plovix::CrashKill {
namespace {

namespace Core = TovelGames::Framework::Core;
namespace Services = TovelGames::Framework::Services;
using stavo::Purchasing::PurchasingStandIn;

constexpr const char* kCoinPack = "pack_m";

// A configuration that never becomes ready: the starting coins stay out of the ledger.
class SilentGameConfig final : public Core::AbstractService, public Services::GameConfig::IGameConfig {
 public:
  std::int32_t GetInt(const std::string&) override { return 0; }
  std::string GetString(const std::string&) override { return ""; }
  void SetConfig(const std::string&, std::int32_t) override {}
  bool IsReady() override { return false; }
  // The listener is dropped, so code that waits for the configuration is never called back.
  void AddReadyListener(const Services::GameConfig::ReadyListener&) override {}
  void RemoveReadyListener(const Services::GameConfig::ReadyListener&) override {}
};

// One start of the application on the engine folder: the engine, the platform's store with the
// game's catalogue, and the store services with the coin ledger as the game registers them.
class ApplicationStart {
 public:
  explicit ApplicationStart(const std::filesystem::path& engineRoot)
      : host_(std::make_unique<stavo::HeadlessHost>(stavo::testing::TestConfig(engineRoot))) {
    stavo::StavoServices::Instance().Reset();
    PurchasingStandIn::Instance().Reset();
    Shell::ShelveCatalogueOnStandIn();
    auto finance = std::make_shared<Services::Finance::FinanceProvider>(
        [](Game::Item) { return 0; }, com::tovelgames::wendlow::finance::transactions::CoinLedgerSettings::Default());
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch()
            .Add<Services::Persistence::IPersistencyService>(Services::Persistence::Testing::NewPreferencesPersistence())
            .Add<Services::Analytics::IAnalyticsService>(
                std::make_shared<::testing::NiceMock<Services::Analytics::Testing::MockAnalyticsService>>())
            .Add<Services::GameConfig::IGameConfig>(std::make_shared<SilentGameConfig>())
            .Add<Services::Finance::IFinance>(finance)
            .Add<Services::TIAP::ITIAPService>(std::make_shared<Services::Store::Testing::ScriptedScreening>())
            .Add<Services::Store::IStoreService>(std::make_shared<Services::Store::StoreService>())
            .Add<Services::Store::IPurchaseHandlerService>(handler_)
            .Add<Services::Store::IStore>(store_));
    // The same object the locator received, kept so that the tests can read the ledger directly.
    finance_ = finance;
  }
  ~ApplicationStart() {
    Core::ServiceLocator::Instance().Destroy();
    PurchasingStandIn::Instance().Reset();
    stavo::StavoServices::Instance().Reset();
    host_.reset();
  }

  // Both purchase tests call this before they buy or check anything. A fetch that reports false
  // does not end the wait; the host is stepped until one succeeds or StepUntil gives up.
  bool AwaitProducts() {
    bool fetched = false;
    store_->FetchProducts([&](bool ok) { fetched = ok; });
    return stavo::testing::StepUntil(*host_, [&] { return fetched; });
  }
  // As the store screen buys: the game's confirm step commits the record; done once the platform
  // heard the confirmation.
  bool BuyCoinPack() {
    // The platform may already list confirmed purchases, so the wait is for growth, not for a
    // fixed count: with two listed before, it ends at three.
    const std::size_t confirmedBefore = PurchasingStandIn::Instance().ConfirmedPurchases().size();
    store_->PurchaseProductWithID(
        kCoinPack, [this](const Services::Store::Product& product) { return handler_->Commit(product.id); }, nullptr,
        nullptr);
    return stavo::testing::StepUntil(
        *host_, [&] { return PurchasingStandIn::Instance().ConfirmedPurchases().size() > confirmedBefore; });
  }
  // As the starter-pack popup and the coin-doubler buttons buy: one purchase, then the game runs on
  // until it is killed.
  [[noreturn]] void BuyOnceAndRunOn(const std::string& productId) {
    store_->PurchaseProductWithID(
        productId, [this](const Services::Store::Product& product) { return handler_->Commit(product.id); }, nullptr,
        nullptr);
    // Whatever the purchase leaves to later frames runs in this loop, so the kill can fall between
    // those steps.
    for (;;) host_->Step();
  }
  // The platform delivers what it never heard confirmed once it is up; done when nothing is left.
  bool AwaitPlatformSettled() {
    // If no purchase is open, as after a kill that came before the buying, the condition holds
    // from the start.
    return stavo::testing::StepUntil(*host_, [] { return PurchasingStandIn::Instance().UnconfirmedPurchases().empty(); });
  }
  // A purchase delivered with no screen waiting stays recorded until the purchase-information popup
  // tells the player and commits it.
  void CommitAsThePopupDoes() { handler_->CommitAll(); }
  Services::Finance::IFinance& Finance() { return *finance_; }
  // Reads through the locator, so an ApplicationStart must be alive. A flag that was never stored
  // counts as not owned.
  static bool Owns(const char* flag) {
    return Core::ServiceLocator::Instance().GetService<Services::Persistence::IPersistencyService>()->GetBool(flag, false);
  }
  // Picks the purchase credits in ledger order and leaves out other reasons, so their number can
  // be compared with the number of orders charged.
  std::vector<std::int32_t> PurchaseCredits() const {
    std::vector<std::int32_t> credits;
    for (const auto& trx : finance_->GetTransactions()) {
      if (trx.reason == Services::Finance::Reason::PURCHASE) credits.push_back(trx.change);
    }
    return credits;
  }

 private:
  // Declared first, so the host is running before the handler and the store below are built.
  std::unique_ptr<stavo::HeadlessHost> host_;
  std::shared_ptr<Services::Store::PurchaseHandlerService> handler_ =
      std::make_shared<Services::Store::PurchaseHandlerService>();
  std::shared_ptr<Shell::IAPStoreServiceProvider> store_ =
      std::make_shared<Shell::IAPStoreServiceProvider>(std::make_shared<Shell::StoreConfig>());
  std::shared_ptr<Services::Finance::IFinance> finance_;
};

// The ledger's key, IV and salt of the tests' own, a store selling before the sunset, and the folder of
// the installs.
class PurchaseKillTest : public ::testing::Test {
 protected:
  // Set before the test body runs and held for the whole test, so the writer and the check open
  // the ledger with the same values.
  const Core::Testing::ScopedDeploymentSecrets secrets_{
      {{"coinLedgerKey", "00112233445566778899aabbccddeeff"},
       {"coinLedgerIv", "0f0e0d0c0b0a09080706050403020100"},
       {"coinLedgerSalt", "test-ledger-salt/0123456789abcdef0123456789abcdef0123456789abcdef0123456789"}}};
  const Services::Compliance::Testing::SunsetActivationTesting noSunset_{Services::Compliance::SunsetState::None};
  stavo::testing::TemporaryFolder folder;
};

TEST_F(PurchaseKillTest, ACoinPackTheStoreChargedIsCreditedExactlyOnceWhereverTheKillLands) {
  const std::filesystem::path engineRoot = folder / "engine";
  // Taken from the store's own configuration, so the expected credit follows a change to the pack.
  const std::int32_t packCoins = Shell::StoreConfig().GetProductWithID(kCoinPack)->reward;
  const auto result = stavo::testing::RunKillRounds(
      "coin pack purchase", stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(20000)),
      [&](const std::function<void()>& wrote) {
        ApplicationStart start(engineRoot);
        // If the products do not arrive, the writer ends without having reported a purchase.
        if (!start.AwaitProducts()) return;
        while (start.BuyCoinPack()) wrote();
      },
      [&]() -> ::testing::AssertionResult {
        ApplicationStart start(engineRoot);
        if (!start.AwaitProducts()) return ::testing::AssertionFailure() << "the store does not start";
        if (!start.AwaitPlatformSettled()) return ::testing::AssertionFailure() << "the platform keeps purchases open";
        start.CommitAsThePopupDoes();
        const std::vector<std::int32_t> credits = start.PurchaseCredits();
        // The orders were charged in the killed process, so this count cannot come from its
        // memory; it has to reach this start through the engine folder.
        const int charged = PurchasingStandIn::Instance().OrdersCharged();
        // The folder is the same in all rounds, so both numbers are running totals. After three
        // charged packs there must be three credits of packCoins: two mean a paid pack was lost,
        // four that one was credited twice.
        const bool eachOnce = static_cast<int>(credits.size()) == charged &&
                              std::all_of(credits.begin(), credits.end(), [&](std::int32_t c) { return c == packCoins; });
        if (eachOnce) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the store charged " << charged << " coin packs and the ledger credits "
                                             << credits.size();
      });
  ASSERT_TRUE(result.outcome);
}

// A one-time product bought in a fresh install, killed anywhere from just before the purchase to after
// it: the next start grants it exactly once, and the owned flags and the ledger agree with the charge.
struct OneTimeProduct {
  const char* id;
  // Persisted flags that must be true if the product was charged and false if it was not.
  std::vector<const char*> flags;
  // The purchase credits expected after one charge, in ledger order; empty for a product that
  // brings no coins.
  std::vector<std::int32_t> credits;
};

class OneTimePurchaseKillTest : public PurchaseKillTest, public ::testing::WithParamInterface<OneTimeProduct> {};

TEST_P(OneTimePurchaseKillTest, IsGrantedExactlyOnceWhereverTheKillLands) {
  const OneTimeProduct& product = GetParam();
  // Every round a fresh install: the child forked for a round sees the round's number.
  int round = 0;
  // Works out the path at the time of the call, because round is captured by reference. The writer
  // and the check of one round must see the same number to open the same install.
  const auto engineRoot = [&] { return folder / ("install-" + std::to_string(round)); };
  const auto result = stavo::testing::RunKillRounds(
      std::string(product.id) + " purchase",
      stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(20000)),
      [&](const std::function<void()>& wrote) {
        ApplicationStart start(engineRoot());
        if (!start.AwaitProducts()) return;
        wrote();
        start.BuyOnceAndRunOn(product.id);
      },
      [&]() -> ::testing::AssertionResult {
        ApplicationStart start(engineRoot());
        // Moves on as soon as this install is open and before any return, so the next round gets a
        // new folder whatever the verdict: install-0, then install-1.
        ++round;
        if (!start.AwaitProducts()) return ::testing::AssertionFailure() << "the store does not start";
        if (!start.AwaitPlatformSettled()) return ::testing::AssertionFailure() << "the platform keeps purchases open";
        start.CommitAsThePopupDoes();
        const int charged = PurchasingStandIn::Instance().OrdersCharged();
        const std::vector<std::int32_t> credits = start.PurchaseCredits();
        // No charge is a valid outcome, when the kill came before the order. Then the ledger must
        // hold no purchase credit and the flags below must be false.
        const std::vector<std::int32_t> wantedCredits = charged == 1 ? product.credits : std::vector<std::int32_t>();
        if (charged > 1) return ::testing::AssertionFailure() << "the store charged " << charged << " times";
        if (credits != wantedCredits) {
          return ::testing::AssertionFailure() << "charged " << charged << " and the ledger credits " << credits.size();
        }
        for (const char* flag : product.flags) {
          // For the starter pack, one charge requires both of its flags to be true; with no
          // charge, a single flag that is set fails the round.
          if (ApplicationStart::Owns(flag) != (charged == 1)) {
            return ::testing::AssertionFailure() << "charged " << charged << " and " << flag << " is "
                                                 << ApplicationStart::Owns(flag);
          }
        }
        return ::testing::AssertionSuccess();
      });
  ASSERT_TRUE(result.outcome);
}

// The ledger's other writes, killed anywhere: the next start reads every change that completed, in
// order, and nothing torn; a kill never resets the ledger.
struct LedgerWrite {
  const char* name;
  Services::Finance::Reason reason;
  // Signed as the ledger records it: 5 adds five coins, -3 spends three.
  std::int32_t change;
};

class LedgerKillTest : public PurchaseKillTest, public ::testing::WithParamInterface<LedgerWrite> {};

TEST_P(LedgerKillTest, KeepsEveryCompletedChangeWhereverTheKillLands) {
  using Services::Finance::Reason;
  const LedgerWrite& write = GetParam();
  const std::filesystem::path engineRoot = folder / "engine";
  // Coins to spend from; the first line of the ledger.
  constexpr std::int32_t kFunds = 1'000'000;
  {
    // This start closes before the rounds begin, so the funding line is already stored when the
    // first writer opens the ledger. It is also the one line that kept starts with.
    ApplicationStart start(engineRoot);
    start.Finance().Reward(Reason::LEVEL_UP, kFunds);
  }
  std::size_t kept = 1;
  const auto result = stavo::testing::RunKillRounds(
      std::string("coin ledger ") + write.name,
      stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(20000)),
      [&](const std::function<void()>& wrote) {
        ApplicationStart start(engineRoot);
        for (;;) {
          if (write.reason == Reason::SPENT) {
            // Purchase is given the positive price, so the negative change is turned round: -3
            // becomes 3. The funds cover 333,333 such spends over all rounds together.
            start.Finance().Purchase(Game::Item::REPLACE_PIECE_BOOSTER, -write.change, [] {}, [] {});
          } else {
            start.Finance().Reward(write.reason, write.change);
          }
          wrote();
        }
      },
      [&]() -> ::testing::AssertionResult {
        // Capturing begins before the start and the texts are read after GetTransactions(), so a
        // failure message printed at either point is seen.
        stavo::ConsoleCapture console;
        ApplicationStart start(engineRoot);
        const std::vector<Services::Finance::Transaction> ledger = start.Finance().GetTransactions();
        const std::vector<std::string> log = console.Texts();
        if (std::find(log.begin(), log.end(), "[TRANSACTIONS] Failed.") != log.end()) {
          return ::testing::AssertionFailure() << "the ledger did not verify and was reset";
        }
        // The ledger may be longer than at the last check, or just as long, but never shorter.
        if (ledger.size() < kept) return ::testing::AssertionFailure() << ledger.size() << " lines after " << kept;
        if (ledger.front().reason != Reason::LEVEL_UP || ledger.front().change != kFunds) {
          return ::testing::AssertionFailure() << "the first line is gone";
        }
        for (std::size_t i = 1; i < ledger.size(); ++i) {
          if (ledger[i].reason != write.reason || ledger[i].change != write.change) {
            return ::testing::AssertionFailure() << "line " << i << " is torn";
          }
        }
        // The first line is the funding, so it is left out: eleven lines of -3 spends make ten
        // changes, -30, and a balance of 999,970. The count is widened to 64 bits before
        // multiplying.
        const auto changes = static_cast<std::int64_t>(ledger.size() - 1) * write.change;
        if (start.Finance().GetBalance() != kFunds + changes) {
          return ::testing::AssertionFailure() << "the balance " << start.Finance().GetBalance() << " is not the sum";
        }
        // Set after the checks have passed, so the next round is measured against a ledger known
        // to be whole.
        kept = ledger.size();
        return ::testing::AssertionSuccess();
      });
  ASSERT_TRUE(result.outcome);
}

INSTANTIATE_TEST_SUITE_P(RewardAndSpend, LedgerKillTest,
                         ::testing::Values(LedgerWrite{"reward", Services::Finance::Reason::SCORE_REWARD, 5},
                                           LedgerWrite{"spend", Services::Finance::Reason::SPENT, -3}),
                         [](const auto& info) { return std::string(info.param.name) == "reward" ? "Reward" : "Spend"; });

// double_coin lists no credits, so buying it must set its flag without adding a purchase line to
// the ledger. The naming lambda calls everything but starter_pack CoinDoubler, so a third product
// needs a name of its own, as test names must be unique.
INSTANTIATE_TEST_SUITE_P(
    StarterPackAndCoinDoubler, OneTimePurchaseKillTest,
    ::testing::Values(OneTimeProduct{"starter_pack", {"has_starter_pack", "has_coin_doubler"},
                                     {Shell::IAPStoreServiceProvider::StarterPackCoins}},
                      OneTimeProduct{"double_coin", {"has_coin_doubler"}, {}}),
    [](const auto& info) { return std::string(info.param.id) == "starter_pack" ? "StarterPack" : "CoinDoubler"; });

}  // namespace
}  // namespace Plovix::CrashKill
