#pragma once
// The store over the game: the main menu store's products and flow in a popup that stands the game
// time still while it is shown; a remove-ads purchase also tells the game, which hides its banner.

#include "Game/Shell/Menus/Popup.h"
#include "Game/Shell/Store/StoreScreenFlow.h"

namespace Plovix::Game {

class InGameStoreMenu final : public Shell::MenuSystem::Popup {
 public:
  InGameStoreMenu();

  // Scene data.
  Shell::MenuSystem::StoreScreenContent content;
  // Set by the game-over screen when it opens this store.
  bool didGameFinish = false;

  void OnMenuWillAppear() override;
  void OnMenuDidAppear() override;
  void OnMenuWillDisappear() override;

  // Button handlers.
  void OnBuyCoins(int type) { flow_.OnBuyCoins(type); }
  void OnBuyCoinDoubler() { flow_.OnBuyCoinDoubler(); }
  void OnBuyRemoveAds() { flow_.OnBuyRemoveAds(); }

 protected:
  void OnEnable() override { flow_.OnEnabled(); }
  void OnDisable() override { flow_.OnDisabled(); }

 private:
  void PublishAdsRemoved();

  Shell::MenuSystem::StoreScreenFlow flow_;
};

}  // namespace Plovix::Game
