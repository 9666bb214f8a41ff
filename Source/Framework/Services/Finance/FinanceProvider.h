/*
 * Answers questions about balance and affordability from a cached number, while changes go to the
 * ledger and the cache is then filled from it again. Prices are not stored but asked from the
 * lookup given at construction. Start has to run first: until the ledger has been read the cache
 * is 0.
 */
#pragma once
// The player's coins. The coin ledger keeps them; this service caches the balance, reports every
// credit and debit to analytics ("economy") and tells the balance listeners after every change.
// Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Finance/IFinance.h"
#include "Source/Framework/Services/GameConfig/IGameConfig.h"
#include "Source/Framework/Services/Finance/Transactions/TRXFacade.h"

namespace TovelGames::Framework::Services::Finance {

class FinanceProvider final : public Core::AbstractService, public IFinance {
 public:
  // A missing entry counts as true, so under a changed key existing players would be taken for new
  // ones.
  static constexpr const char* FIRST_START_KEY = "finance_firstStart";
  // The price of an item, which the game's configuration knows.
  using CostLookup = std::function<std::int32_t(Plovix::Game::Item)>;

  // costOf must hold a function, because GetCost calls it without a check.
  explicit FinanceProvider(CostLookup costOf,
                           com::tovelgames::wendlow::finance::transactions::CoinLedgerSettings ledger =
                               com::tovelgames::wendlow::finance::transactions::CoinLedgerSettings::Default());

  void Purchase(Plovix::Game::Item item, std::function<void()> success, std::function<void()> failure) override;
  void Purchase(Plovix::Game::Item item, std::int32_t customPrice, std::function<void()> success,
                std::function<void()> failure) override;
  // Compares as Purchase does, so a balance equal to the cost is enough.
  bool HasBalanceFor(Plovix::Game::Item item) override { return balance_ >= GetCost(item); }
  bool HasBalanceFor(std::int32_t price) override { return balance_ >= price; }
  std::int32_t GetCost(Plovix::Game::Item item) override { return costOf_(item); }
  std::int32_t GetBalance() override { return balance_; }
  void Reward(Reason reason, std::int32_t amount) override;
  void RewardPurchase(std::int32_t amount, const std::string& transactionId) override;
  void SyncTransactions(const std::vector<Transaction>& newTransactions, bool cleanSync) override;
  // Loads the ledger files on each call, unlike GetBalance, which returns the cached number.
  std::vector<Transaction> GetTransactions() override { return ledger_.GetTransactions(); }
  void AddBalanceUpdateListener(const BalanceUpdateListener& callback) override;
  void RemoveBalanceUpdateListener(const BalanceUpdateListener& callback) override;

  void Start() override;
  // Refreshes the cache without calling the listeners.
  void forceLoadBalance() { balance_ = ledger_.GetBalance(); }

 private:
  void OnConfigReady();
  void updateBalance(Reason reason, std::int32_t amount);
  void updateListeners() const;
  // The amount has 64 bits so that a negated 32-bit price fits.
  void TrackEconomy(const char* status, std::string reason, std::int64_t amount) const;

  CostLookup costOf_;
  com::tovelgames::wendlow::finance::transactions::TRXFacade ledger_;
  std::vector<BalanceUpdateListener> listeners_;
  // The ledger's total as last read, already limited to 32 bits; whatever changes the ledger must
  // refill it before calling the listeners.
  std::int32_t balance_ = 0;
  GameConfig::ReadyListener onConfigReady_;
};

}  // namespace TovelGames::Framework::Services::Finance
