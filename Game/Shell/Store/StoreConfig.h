#pragma once
// The game's product catalogue: three coin packs, ad removal, the coin doubler and the starter pack.

#include <vector>

#include "Source/Framework/Services/Store/Config.h"

namespace Plovix::Shell {

// The product kinds the game tells apart.
struct ProductTypes {
  static constexpr int MediumCoins = 1;
  static constexpr int LargeCoins = 2;
  static constexpr int CoinDoubler = 3;
  static constexpr int RemoveAds = 4;
  static constexpr int StarterPack = 5;
  static constexpr int ExtraLargeCoins = 6;
};

class StoreConfig final : public TovelGames::Framework::Services::Store::Config {
 public:
  StoreConfig();
  const std::vector<TovelGames::Framework::Services::Store::Product>& defaultProducts() const override { return products_; }

 private:
  std::vector<TovelGames::Framework::Services::Store::Product> products_;
};

}  // namespace Plovix::Shell
