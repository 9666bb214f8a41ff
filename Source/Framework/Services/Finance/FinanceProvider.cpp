/*
 * Turns purchases, rewards and syncs into ledger transactions, then reads the balance back from
 * the ledger and tells the listeners. Start loads the balance and waits for the game
 * configuration, whose ready call makes the starting grant. Simple changes go through
 * updateBalance; RewardPurchase adds its transaction itself because it sets the id, and
 * SyncTransactions hands over a whole list. The balance is read back and not calculated from the
 * amount, since the ledger can refuse a transaction.
 */
#include "Source/Framework/Services/Finance/FinanceProvider.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "Base/Invariant.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Extensions/EnumUtils.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/IAnalyticsService.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace TovelGames::Framework::Services::Finance {
namespace {

using Core::EnumUtils;
using Core::ServiceLocator;

template <class E>
std::string LowerName(E value) {
  // The result is dereferenced unchecked, so the value must be an enum member that has a listed
  // name.
  return *EnumUtils::ToString<E>(value, true);
}

}  // namespace

FinanceProvider::FinanceProvider(CostLookup costOf,
                                 com::tovelgames::wendlow::finance::transactions::CoinLedgerSettings ledger)
    : costOf_(std::move(costOf)), ledger_(ledger) {}

void FinanceProvider::Start() {
  // Read before the configuration is ready, so GetBalance has the stored coins from here on.
  balance_ = ledger_.GetBalance();
  onConfigReady_ = [this] { OnConfigReady(); };
  ServiceLocator::Instance().GetService<GameConfig::IGameConfig>()->AddReadyListener(onConfigReady_);
}

void FinanceProvider::OnConfigReady() {
  auto persistence = ServiceLocator::Instance().GetService<Persistence::IPersistencyService>();
  if (persistence->GetBool(FIRST_START_KEY, true)) {
    // Cleared first: a crash before the grant grants nothing.
    persistence->SetBool(FIRST_START_KEY, false);
    // The amount comes from the configuration, so the grant has to wait for this call and cannot
    // be made in Start.
    Reward(Reason::INITIAL, ServiceLocator::Instance().GetService<GameConfig::IGameConfig>()->GetInt("StartingCoin"));
  }
  // Runs on later starts too, when nothing is granted; after a first grant the listeners are
  // called a second time.
  updateListeners();
}

void FinanceProvider::Purchase(Plovix::Game::Item item, std::function<void()> success, std::function<void()> failure) {
  Purchase(item, GetCost(item), std::move(success), std::move(failure));
}

void FinanceProvider::Purchase(Plovix::Game::Item item, std::int32_t customPrice, std::function<void()> success,
                               std::function<void()> failure) {
  // An equal balance is enough: 50 coins pay a price of 50 and leave 0. A refusal reaches neither
  // analytics nor the ledger.
  if (balance_ < customPrice) {
    failure();
    return;
  }
  // Widened before the sign changes: the lowest 32-bit value, -2147483648, has a positive
  // counterpart only in 64 bits.
  TrackEconomy("sink", LowerName(item), -std::int64_t{customPrice});
  // A negative price cannot be spent: the ledger refuses the credit it would be.
  updateBalance(Reason::SPENT, customPrice > 0 ? -customPrice : 0);
  // Comes last, so the callback already sees the reduced balance.
  success();
}

void FinanceProvider::Reward(Reason reason, std::int32_t amount) {
  TrackEconomy("source", LowerName(reason), amount);
  updateBalance(reason, amount);
}

void FinanceProvider::RewardPurchase(std::int32_t amount, const std::string& transactionId) {
  Transaction trx(Reason::PURCHASE, amount);
  // The ledger's ids are 32 hexadecimal digits; the digest of the platform's id is one.
  if (!transactionId.empty()) {
    trx.transactionId = Core::Crypto::CryptoExtensions::ToMD5(transactionId);
  } else {
    Core::Logging::Logger::Factory::Create<FinanceProvider>().Error(
        "A purchase of {0} coins came with no receipt: it is credited under an id of its own, and a second "
        "delivery would be credited again",
        amount);
  }
  // addTransaction makes the same checks but reports nothing back. They are repeated here so that
  // a second delivery, which has the same digest as its id, stops before analytics counts it.
  if (!trx.IsValid() || !trx.IsAppendable(ledger_.GetTransactions())) return;
  TrackEconomy("source", LowerName(Reason::PURCHASE), amount);
  ledger_.addTransaction(trx);
  balance_ = ledger_.GetBalance();
  updateListeners();
}

void FinanceProvider::SyncTransactions(const std::vector<Transaction>& newTransactions, bool cleanSync) {
  // The starting coins go in before the new list is merged. INITIAL may appear only once in a
  // ledger, so this entry takes precedence over one in the list.
  if (cleanSync) {
    ledger_.RemoveAllTransactions();
    updateBalance(Reason::INITIAL,
                  ServiceLocator::Instance().GetService<GameConfig::IGameConfig>()->GetInt("StartingCoin"));
  }
  ledger_.SyncTransactions(newTransactions);
  const std::int32_t sum = ledger_.GetBalance();
  if (sum < 0) {
    // The lowest sum has no positive counterpart in 32 bits; the credit then stops one short of zero.
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    const std::int32_t deficit = sum == lowest ? std::numeric_limits<std::int32_t>::max() : -sum;
    // A sum of -120 gets a credit of 120 and ends at 0. The correction is a transaction of its
    // own, so it stays in the ledger.
    Reward(Reason::ZEROBALANCE, deficit);
  }
  // Needed when there was no deficit; after a Reward it reads the same balance again.
  balance_ = ledger_.GetBalance();
  updateListeners();
}

void FinanceProvider::AddBalanceUpdateListener(const BalanceUpdateListener& callback) {
  listeners_.push_back(callback);
  callback(balance_);
}

void FinanceProvider::RemoveBalanceUpdateListener(const BalanceUpdateListener& callback) {
  // An unknown callback changes nothing; of two equal entries the earlier one goes.
  const auto found = std::find(listeners_.begin(), listeners_.end(), callback);
  if (found != listeners_.end()) listeners_.erase(found);
}

void FinanceProvider::updateBalance(Reason reason, std::int32_t amount) {
  ledger_.BalanceUpdate(reason, amount);
  balance_ = ledger_.GetBalance();
  updateListeners();
}

void FinanceProvider::updateListeners() const {
  // A listener must not add or remove listeners during its call, as that would change the vector
  // being walked.
  for (const BalanceUpdateListener& listener : listeners_) listener(balance_);
}

void FinanceProvider::TrackEconomy(const char* status, std::string reason, std::int64_t amount) const {
  Analytics::AnalyticsStringMap data;
  data.Set("type", std::string("gold"));
  data.Set("status", std::string(status));
  data.Set("reason", std::move(reason));
  // Written without regard to the locale; a purchase for 30 coins is sent as "-30" with the status
  // "sink".
  data.Set("amount", sys::ToInvariantString(amount));
  ServiceLocator::Instance().GetService<Analytics::IAnalyticsService>()->TrackEvent("economy", data);
}

}  // namespace TovelGames::Framework::Services::Finance
