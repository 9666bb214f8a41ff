#pragma once
// The starter-pack popup's buy button.

#include <optional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Menus/IMenuManager.h"
#include "Game/Shell/Store/SendPurchaseAnalytics.h"

namespace Plovix::Shell {

class StarterPackagePurchase final : public stavo::Component {
 public:
  stavo::Ref<MenuSystem::IMenuManager> menuManager;
  std::optional<SendPurchaseAnalytics> sendPurchaseAnalytics;

  void SetMenuManager(stavo::Ref<MenuSystem::IMenuManager> manager);
  // Buys the pack; the coins and the coin doubler arrive through the game's store provider.
  void OnBuyStarterPack();
};

}  // namespace Plovix::Shell
