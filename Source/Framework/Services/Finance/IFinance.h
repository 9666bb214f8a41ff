#pragma once
// The player's coins: balance, credits with a reason, purchases of in-game items, the ledger's
// transactions and balance listeners.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Game/Core/Configuration/Item.h"
#include "Source/Framework/Core/Callbacks/SharedCallback.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/Finance/Transactions/Reason.h"
#include "Source/Framework/Services/Finance/Transactions/Transaction.h"

namespace TovelGames::Framework::Services::Finance {

using com::tovelgames::wendlow::finance::transactions::Reason;
using com::tovelgames::wendlow::finance::transactions::Transaction;

// Told apart by identity: a listener added twice is listed twice, and a removal takes out one entry.
using BalanceUpdateListener = Core::SharedCallback<void(std::int32_t)>;

class IFinance : public virtual Core::IService {
 public:
  // Both callbacks must be given; exactly one of them is called.
  virtual void Purchase(Plovix::Game::Item item, std::function<void()> success, std::function<void()> failure) = 0;
  virtual void Purchase(Plovix::Game::Item item, std::int32_t customPrice, std::function<void()> success,
                        std::function<void()> failure) = 0;
  virtual bool HasBalanceFor(Plovix::Game::Item item) = 0;
  virtual bool HasBalanceFor(std::int32_t price) = 0;
  virtual std::int32_t GetCost(Plovix::Game::Item item) = 0;
  virtual std::int32_t GetBalance() = 0;
  // Credits the amount and reports it to analytics as the event "economy".
  virtual void Reward(Reason reason, std::int32_t amount) = 0;
  // Credits a platform purchase as Reward with the reason PURCHASE does, once per platform transaction:
  // the ledger holds the transaction under an id of its own and refuses it when the platform delivers
  // it again. An empty transaction id (a purchase without a receipt) is credited every time, with an
  // error logged.
  virtual void RewardPurchase(std::int32_t amount, const std::string& transactionId) = 0;
  virtual void SyncTransactions(const std::vector<Transaction>& newTransactions, bool cleanSync) = 0;
  virtual std::vector<Transaction> GetTransactions() = 0;
  // Calls the listener at once with the balance, then after every change.
  virtual void AddBalanceUpdateListener(const BalanceUpdateListener& callback) = 0;
  virtual void RemoveBalanceUpdateListener(const BalanceUpdateListener& callback) = 0;
};

}  // namespace TovelGames::Framework::Services::Finance
