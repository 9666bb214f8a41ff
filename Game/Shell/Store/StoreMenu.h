#pragma once
// The main menu's store: the three coin packs, the coin doubler and ad removal, opened as an expanding
// panel.

#include "Game/Shell/Menus/ExpandingMenu.h"
#include "Game/Shell/Store/StoreScreenFlow.h"

namespace Plovix::Shell::MenuSystem {

class StoreMenu final : public ExpandingMenu {
 public:
  StoreMenu();

  // Scene data.
  StoreScreenContent content;

  void OnMenuWillAppear() override;
  void OnMenuDidAppear() override;

  // Button handlers.
  void OnBuyCoins(int type) { flow_.OnBuyCoins(type); }
  void OnBuyCoinDoubler() { flow_.OnBuyCoinDoubler(); }
  void OnBuyRemoveAds() { flow_.OnBuyRemoveAds(); }
  void OnClose() { Close(); }

 protected:
  void OnEnable() override { flow_.OnEnabled(); }
  void OnDisable() override { flow_.OnDisabled(); }
  // Both sizes are the panel's current upper-right offset.
  stavo::Vector2 GetExtendedSize() override;
  stavo::Vector2 GetClosedSize() override { return GetExtendedSize(); }
  void Animate(stavo::Vector2 initialSize, stavo::Vector2 finalSize, float duration,
               std::function<void()> onComplete) override;

 private:
  StoreScreenFlow flow_;
};

}  // namespace Plovix::Shell::MenuSystem
