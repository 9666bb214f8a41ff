#pragma once
// What the main-menu store and the in-game store share: prices from the fetched products, the
// purchases with their confirm, failure and deferred steps, the result popups, and the store funnel.
// A screen owns one and forwards its notifications and buttons to it. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/IMenuManager.h"

namespace Plovix::Shell::MenuSystem {

// The screen's buttons and labels, set in the scene.
struct StoreScreenContent {
  stavo::Ref<stavo::Button> coinDoublerButton;
  stavo::Ref<stavo::Button> removeAdsButton;
  stavo::Ref<ITextElement> coinDoublerPriceText;
  stavo::Ref<ITextElement> removeAdsPriceText;
  stavo::Ref<ITextElement> mediumPackRewardText;
  stavo::Ref<ITextElement> mediumPackPriceText;
  stavo::Ref<ITextElement> largePackRewardText;
  stavo::Ref<ITextElement> largePackPriceText;
  stavo::Ref<ITextElement> xlargePackRewardText;
  stavo::Ref<ITextElement> xlargePackPriceText;
};

class StoreScreenFlow {
 public:
  struct Screen {
    // The stack the screen is on.
    std::function<IMenuManager*()> menuManager;
    // The "screen" of its funnel events.
    std::function<std::string()> funnelName;
    // After a remove-ads purchase has been shown.
    std::function<void()> onAdsRemoved;
  };

  StoreScreenFlow(StoreScreenContent& content, Screen screen) : content_(content), screen_(std::move(screen)) {}

  void OnEnabled() { SendStoreFunnelEvent("storeOpen", ""); }
  void OnDisabled() { SendStoreFunnelEvent("storeClose", ""); }
  // When the screen will appear: prices, when the products are there.
  void OnWillAppear();
  // When it has appeared: fetches the products when they are not there yet.
  void OnDidAppear();

  void OnBuyCoins(int type);
  void OnBuyCoinDoubler();
  void OnBuyRemoveAds();

  void UpdatePrices();
  void SendStoreFunnelEvent(const std::string& type, const std::string& itemName) const;

 private:
  void Buy(int type);
  void ShowResult(int type, int reward);
  void ShowError(int messageKey);

  StoreScreenContent& content_;
  Screen screen_;
  // The store answers later; an answer that finds the screen gone only hides the loading circle.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Plovix::Shell::MenuSystem
