/*
 * Drives the finance service through the service locator, over a real ledger in a temporary
 * folder, a fake configuration and mocked analytics. Each test makes a change and then compares
 * three results: the balance or entries in the ledger, the "economy" events sent, and the balances
 * told to a listener. These do not always agree, since a change the ledger refuses may still be
 * told, and the tests pin down where they differ.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Finance/FinanceProvider.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::Finance {
namespace {

using Analytics::AnalyticsStringMap;
using Analytics::Testing::EntriesOf;
using Analytics::Testing::MockAnalyticsService;
using Core::ServiceBatch;
using Core::ServiceLocator;
using Plovix::Game::Item;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::NiceMock;
using ::testing::Optional;
using ::testing::Pair;

// Says it is ready from the start, yet adding a listener does not call it: the listeners run when
// a test calls TellReady(), so a test chooses when the starting coins arrive. Removal does
// nothing, and a key that is not in the map throws std::out_of_range.
class FakeGameConfig : public Core::AbstractService, public GameConfig::IGameConfig {
 public:
  std::int32_t GetInt(const std::string& key) override { return values.at(key); }
  std::string GetString(const std::string& key) override { return std::to_string(values.at(key)); }
  void SetConfig(const std::string& key, std::int32_t value) override { values[key] = value; }
  bool IsReady() override { return true; }
  void AddReadyListener(const GameConfig::ReadyListener& callback) override { listeners.push_back(callback); }
  void RemoveReadyListener(const GameConfig::ReadyListener&) override {}
  void TellReady() {
    for (const auto& listener : listeners) listener();
  }

  std::map<std::string, std::int32_t> values{{"StartingCoin", 100}, {"ReplacePieceBoosterPrice", 50}};
  std::vector<GameConfig::ReadyListener> listeners;
};

// The service as the game's batch loads it, over a ledger in a fresh folder; every "economy" event
// is kept as its entries.
class FinanceProviderTest : public stavo::testing::EngineTest {
 protected:
  FinanceProviderTest() {
    // Only "economy" events are kept; the nice mock lets other analytics calls pass without a
    // warning.
    ON_CALL(*analytics_, TrackEvent(std::string_view("economy"), _))
        .WillByDefault([this](std::string_view, const std::optional<AnalyticsStringMap>& data) {
          events_.push_back(EntriesOf(data));
        });
    com::tovelgames::wendlow::finance::transactions::CoinLedgerSettings ledger =
        com::tovelgames::wendlow::finance::transactions::CoinLedgerSettings::Default();
    ledger.folder = folder_.Path().string();
    // Reads the price from the configuration at each call, not once at building, and gives every
    // item the same price.
    const auto cost = [this](Item) { return config_->GetInt("ReplacePieceBoosterPrice"); };
    finance_ = std::make_shared<FinanceProvider>(cost, ledger);
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<Persistence::IPersistencyService>(
                                                    Persistence::Testing::NewPreferencesPersistence())
                                                .Add<Analytics::IAnalyticsService>(analytics_)
                                                .Add<GameConfig::IGameConfig>(config_)
                                                .Add<IFinance>(finance_));
    finance_->AddBalanceUpdateListener(listener_);
    // Adding a listener tells it the current balance at once, so the list is emptied here and a
    // test hears only what it causes itself.
    heard_.clear();
  }
  // The locator outlives the test and shares ownership of services whose callbacks point into this
  // fixture. They have to be let go before its members are destroyed.
  ~FinanceProviderTest() override { ServiceLocator::Instance().Destroy(); }

  using Entries = std::vector<std::pair<std::string, std::optional<std::string>>>;
  // The four entries of an "economy" event in the order they are compared; the amount is text and
  // carries its sign.
  static Entries Economy(const char* status, const char* reason, const char* amount) {
    return {{"type", "gold"}, {"status", status}, {"reason", reason}, {"amount", amount}};
  }

  // A key, IV and salt of the tests' own in place of the deployed ones.
  const TovelGames::Framework::Core::Testing::ScopedDeploymentSecrets secrets_{
      {{"coinLedgerKey", "00112233445566778899aabbccddeeff"},
       {"coinLedgerIv", "0f0e0d0c0b0a09080706050403020100"},
       {"coinLedgerSalt", "test-ledger-salt/0123456789abcdef0123456789abcdef0123456789abcdef0123456789"}}};
  std::shared_ptr<NiceMock<MockAnalyticsService>> analytics_ = std::make_shared<NiceMock<MockAnalyticsService>>();
  std::shared_ptr<FakeGameConfig> config_ = std::make_shared<FakeGameConfig>();
  std::shared_ptr<FinanceProvider> finance_;
  std::vector<Entries> events_;
  std::vector<std::int32_t> heard_;
  BalanceUpdateListener listener_ = [this](std::int32_t balance) { heard_.push_back(balance); };
};

// The first signal grants 100 coins and sends one event, while the listener hears 100 twice. The
// second signal grants nothing, as the ledger takes one INITIAL entry.
TEST_F(FinanceProviderTest, TheFirstReadyConfigGrantsTheStartingCoinsOnce) {
  config_->TellReady();
  EXPECT_EQ(finance_->GetBalance(), 100);
  EXPECT_THAT(events_, ElementsAre(Economy("source", "initial", "100")));
  EXPECT_THAT(heard_, ElementsAre(100, 100));
  config_->TellReady();
  EXPECT_EQ(finance_->GetBalance(), 100);
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(FinanceProviderTest, PurchasesSpendAtMostTheBalance) {
  finance_->Reward(Reason::PURCHASE, 50);
  events_.clear();
  int succeeded = 0;
  int failed = 0;
  // With 50 coins a price of 51 is refused: only the failure callback runs, and no event is sent.
  finance_->Purchase(Item::REPLACE_PIECE_BOOSTER, 51, [&] { ++succeeded; }, [&] { ++failed; });
  EXPECT_EQ(failed, 1);
  EXPECT_THAT(events_, IsEmpty());
  EXPECT_TRUE(finance_->HasBalanceFor(Item::REPLACE_PIECE_BOOSTER));
  // Without a price argument the cost callback supplies it, here 50, which is exactly the balance.
  // Spending the last coin is allowed, and the event carries the change as -50.
  finance_->Purchase(Item::REPLACE_PIECE_BOOSTER, [&] { ++succeeded; }, [&] { ++failed; });
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(finance_->GetBalance(), 0);
  EXPECT_THAT(events_, ElementsAre(Economy("sink", "replace_piece_booster", "-50")));
  EXPECT_FALSE(finance_->HasBalanceFor(1));

  // A negative price from a bad configuration buys, but grants nothing.
  finance_->Purchase(Item::REPLACE_PIECE_BOOSTER, -20, [&] { ++succeeded; }, [&] { ++failed; });
  EXPECT_EQ(succeeded, 2);
  EXPECT_EQ(finance_->GetBalance(), 0);
}

// Events and listeners follow the request, not the ledger. The reward of 0 and the second INITIAL
// leave no entry, yet each sends its event with the requested amount; the listener hears the real
// balance, which stays at 10 after the refused one.
TEST_F(FinanceProviderTest, EveryChangeIsToldEvenWhenTheLedgerRefusesIt) {
  finance_->Reward(Reason::SCORE_REWARD, 0);
  finance_->Reward(Reason::INITIAL, 10);
  finance_->Reward(Reason::INITIAL, 10);
  EXPECT_THAT(events_, ElementsAre(Economy("source", "score_reward", "0"), Economy("source", "initial", "10"),
                                   Economy("source", "initial", "10")));
  EXPECT_THAT(heard_, ElementsAre(0, 10, 10));
  EXPECT_EQ(finance_->GetTransactions().size(), 1u);
}

TEST_F(FinanceProviderTest, APlatformPurchaseIsCreditedOncePerTransactionAcrossARestart) {
  finance_->RewardPurchase(1800, "GPA.0000-1");
  // The same receipt again adds no coins and, unlike a refused Reward(), sends no event.
  finance_->RewardPurchase(1800, "GPA.0000-1");
  finance_->RewardPurchase(4000, "GPA.0000-2");
  // Without a receipt nothing can tell a delivery again from a new purchase: each is credited, and said.
  {
    stavo::ConsoleCapture console;
    finance_->RewardPurchase(10, "");
    finance_->RewardPurchase(10, "");
    const auto lines = console.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const stavo::ConsoleLine& line) {
                              return line.type == stavo::LogType::Error &&
                                     line.text.find("came with no receipt") != std::string::npos;
                            }),
              2);
  }
  // The repeated 1800 is missing from the sum, and the two purchases of 10 without a receipt both
  // count: 5820 coins in four entries.
  EXPECT_EQ(finance_->GetBalance(), 1800 + 4000 + 20);
  EXPECT_THAT(events_, ElementsAre(Economy("source", "purchase", "1800"), Economy("source", "purchase", "4000"),
                                   Economy("source", "purchase", "10"), Economy("source", "purchase", "10")));

  // The ledger read again at the next start still refuses it.
  ServiceLocator::Instance().Destroy();
  com::tovelgames::wendlow::finance::transactions::CoinLedgerSettings ledger =
      com::tovelgames::wendlow::finance::transactions::CoinLedgerSettings::Default();
  ledger.folder = folder_.Path().string();
  // A second provider over the same folder stands for the next start. It can know the receipt only
  // from the files, so the count staying at four shows that the id was stored with the entry. The
  // price callback returns 0 because nothing is bought here.
  auto restarted = std::make_shared<FinanceProvider>([](Item) { return 0; }, ledger);
  restarted->RewardPurchase(1800, "GPA.0000-1");
  EXPECT_EQ(restarted->GetTransactions().size(), 4u);
  EXPECT_EQ(restarted->GetTransactions().at(0).reason, Reason::PURCHASE);
}

// Each added copy is a separate entry, and a removal takes out one. The second adding tells 0, the
// reward of 250 is heard twice, and after one removal 255 is heard once. The third removal finds
// nothing and is harmless, and the last reward reaches nobody.
TEST_F(FinanceProviderTest, AListenerAddedTwiceHearsTwiceUntilOneRemoval) {
  finance_->AddBalanceUpdateListener(listener_);
  finance_->Reward(Reason::LEVEL_UP, 250);
  EXPECT_THAT(heard_, ElementsAre(0, 250, 250));
  finance_->RemoveBalanceUpdateListener(listener_);
  finance_->Reward(Reason::VIDEO_REWARD, 5);
  EXPECT_THAT(heard_, ElementsAre(0, 250, 250, 255));
  finance_->RemoveBalanceUpdateListener(listener_);
  finance_->RemoveBalanceUpdateListener(listener_);
  finance_->Reward(Reason::VIDEO_REWARD, 5);
  EXPECT_EQ(heard_.size(), 4u);
}

TEST_F(FinanceProviderTest, ASyncThatLeavesADebtIsBroughtBackToZero) {
  // The two entries sum to 20 - 50 = -30, so a correction of 30 is added. It is the only event:
  // the synchronised entries themselves are not reported to analytics.
  finance_->SyncTransactions({Transaction(Reason::PURCHASE, 20), Transaction(Reason::SPENT, -50)}, false);
  EXPECT_EQ(finance_->GetBalance(), 0);
  EXPECT_THAT(events_, ElementsAre(Economy("source", "zerobalance", "30")));
  EXPECT_EQ(heard_.back(), 0);

  // With true the starting coins are granted within the call, without TellReady(): the configured
  // 100 and the 7 make 107.
  finance_->SyncTransactions({Transaction(Reason::PURCHASE, 7)}, true);
  EXPECT_EQ(finance_->GetBalance(), 107);  // the starting coins again, and the new transaction
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Finance
