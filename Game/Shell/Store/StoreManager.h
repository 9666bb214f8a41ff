#pragma once
// The one-time products the player owns (coin doubler, no ads, starter pack), kept across runs and
// granted when a purchase completes. A flag once set is never cleared. Main thread only.

#include <string>

#include "Base/Event.h"
#include "Game/Shell/Store/IStoreManager.h"

namespace Plovix::Shell {

class StoreManager final : public IStoreManager {
 public:
  static constexpr const char* COIN_DOUBLER_KEY = "has_coin_doubler";
  static constexpr const char* REMOVE_ADS_KEY = "has_remove_ads";
  static constexpr const char* STARTER_PACK_KEY = "has_starter_pack";

  void Awake() override {}
  // Loads the three flags.
  void Start() override;
  void Destroy() override {}

  bool hasCoinDoubler() const override { return hasCoinDoubler_; }
  bool hasRemoveAds() const override { return hasRemoveAds_; }
  bool hasStarterPack() const { return hasStarterPack_; }
  void setHasCoinDoubler(bool value) { hasCoinDoubler_ = value; }
  void setHasRemoveAds(bool value) { hasRemoveAds_ = value; }
  void setHasStarterPack(bool value) { hasStarterPack_ = value; }

  void OnBuyCoinDoubler();
  // Also switches the ads setting off.
  void OnBuyRemoveAds();
  // Includes the coin doubler. The coins go to the ledger under the platform's transaction, which it
  // credits once however often the platform delivers it.
  void OnBuyStarterPack(int coinReward, const std::string& transactionId);
  void OnBuyCoins(int coins);

  sys::Event<StoreManager& /*sender*/>& OnStoreUpdate() { return onStoreUpdate_; }

 private:
  bool hasCoinDoubler_ = false;
  bool hasRemoveAds_ = false;
  bool hasStarterPack_ = false;
  sys::Event<StoreManager&> onStoreUpdate_;
};

}  // namespace Plovix::Shell
