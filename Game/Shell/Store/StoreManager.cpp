/*
 * Keeps three ownership flags in memory and in the database, and grants what a completed purchase
 * brings. Start reads the flags, so a handler that runs before it judges ownership by the false
 * defaults. Each one-time handler returns at once when its flag is already set; otherwise it
 * raises the update event last, so listeners see the finished state.
 */
#include "Game/Shell/Store/StoreManager.h"

#include "Engine/Core/Console.h"
#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Shell {

namespace {

using TovelGames::Framework::Services::Finance::Reason;
using TovelGames::Framework::Services::Settings::SettingsType;

void StoreFlag(const char* key) { ServiceProvider::GetDB()->SetBool(key, true, true); }

}  // namespace

void StoreManager::Start() {
  stavo::Console::Log("Starting StoreManager.");
  auto db = ServiceProvider::GetDB();
  hasCoinDoubler_ = db->GetBool(COIN_DOUBLER_KEY, false);
  hasRemoveAds_ = db->GetBool(REMOVE_ADS_KEY, false);
  hasStarterPack_ = db->GetBool(STARTER_PACK_KEY, false);
}

void StoreManager::OnBuyCoinDoubler() {
  if (hasCoinDoubler_) return;
  hasCoinDoubler_ = true;
  StoreFlag(COIN_DOUBLER_KEY);
  onStoreUpdate_.Raise(*this);
}

void StoreManager::OnBuyRemoveAds() {
  if (hasRemoveAds_) return;
  hasRemoveAds_ = true;
  StoreFlag(REMOVE_ADS_KEY);
  ServiceProvider::GetSettings()->SetSetting(SettingsType::ADS_ENABLED, sys::Object(false));
  onStoreUpdate_.Raise(*this);
}

void StoreManager::OnBuyStarterPack(int coinReward, const std::string& transactionId) {
  if (hasStarterPack_) return;
  if (!hasCoinDoubler_) {
    hasCoinDoubler_ = true;
    StoreFlag(COIN_DOUBLER_KEY);
  }
  // The coins are granted before the pack's flag is stored. An interruption between the two leaves
  // the pack unowned, so a repeated delivery gets past the check above.
  ServiceProvider::GetFinance()->RewardPurchase(coinReward, transactionId);
  hasStarterPack_ = true;
  StoreFlag(STARTER_PACK_KEY);
  onStoreUpdate_.Raise(*this);
}

void StoreManager::OnBuyCoins(int coins) { ServiceProvider::GetFinance()->Reward(Reason::PURCHASE, coins); }

}  // namespace Plovix::Shell
