#pragma once
// The coin shop's shelf as the menu's store and the in-game store show it: three coin packs, the coin
// doubler and the ad removal, top down on `content`, each a button bound to the store screen's purchase
// handlers with the texts the screen fills in. `Store` has the shelf's texts and buttons as `content` and
// the handlers OnBuyCoins(type), OnBuyCoinDoubler and OnBuyRemoveAds. Main thread, while building a scene.

#include "Game/Scenes/Ui/UiKit.h"
#include "Game/Shell/Store/StoreConfig.h"

namespace Plovix::Scenes::Ui {

template <class Store>
void StoreShelf(stavo::SceneObject& content, const stavo::Ref<Store>& store, float top = -260) {
  constexpr stavo::Vector2 Top{0.5f, 1};
  constexpr float Spacing = 240;
  struct Pack {
    const char* name;
    int type;
    stavo::Ref<Shell::ITextElement>* reward;
    stavo::Ref<Shell::ITextElement>* price;
  };
  auto& shelf = store->content;
  float y = top;
  for (const Pack& pack : {Pack{"Medium", Shell::ProductTypes::MediumCoins, &shelf.mediumPackRewardText, &shelf.mediumPackPriceText},
                           Pack{"Large", Shell::ProductTypes::LargeCoins, &shelf.largePackRewardText, &shelf.largePackPriceText},
                           Pack{"ExtraLarge", Shell::ProductTypes::ExtraLargeCoins, &shelf.xlargePackRewardText,
                                &shelf.xlargePackPriceText}}) {
    const auto button = IconButton(content, pack.name, At(Top, {0, y}, {800, 200}), "button-secondary", {});
    Image(button->GetSceneObject(), "Icon", At({0, 0.5f}, {110, 0}, {130, 130}), "coin-stack");
    *pack.reward = Label(button->GetSceneObject(), "Coins", At({0, 0.5f}, {330, 0}, {300, 100}), "", 64, kInk);
    *pack.price = Label(button->GetSceneObject(), "Price", At({1, 0.5f}, {-170, 0}, {300, 100}), "", 56, kInk);
    const int type = pack.type;
    button->AddClickListener([store, type] {
      if (Store* menu = store.Get()) menu->OnBuyCoins(type);
    });
    y -= Spacing;
  }
  shelf.coinDoublerButton = IconButton(content, "CoinDoubler", At(Top, {0, y}, {800, 200}), "button-secondary", {});
  Image(shelf.coinDoublerButton->GetSceneObject(), "Icon", At({0, 0.5f}, {110, 0}, {130, 130}), "coin-doubler");
  Label(shelf.coinDoublerButton->GetSceneObject(), "Caption", At({0, 0.5f}, {330, 0}, {300, 100}), "2X COINS", 56, kInk);
  shelf.coinDoublerPriceText =
      Label(shelf.coinDoublerButton->GetSceneObject(), "Price", At({1, 0.5f}, {-170, 0}, {300, 90}), "", 48, kInk);
  OnClick(shelf.coinDoublerButton, store, &Store::OnBuyCoinDoubler);
  shelf.removeAdsButton = IconButton(content, "RemoveAds", At(Top, {0, y - Spacing}, {800, 200}), "button-secondary", {});
  Image(shelf.removeAdsButton->GetSceneObject(), "Icon", At({0, 0.5f}, {110, 0}, {130, 130}), "no-ads");
  Label(shelf.removeAdsButton->GetSceneObject(), "Caption", At({0, 0.5f}, {330, 0}, {300, 100}), "NO ADS", 56, kInk);
  shelf.removeAdsPriceText =
      Label(shelf.removeAdsButton->GetSceneObject(), "Price", At({1, 0.5f}, {-170, 0}, {300, 90}), "", 48, kInk);
  OnClick(shelf.removeAdsButton, store, &Store::OnBuyRemoveAds);
}

}  // namespace Plovix::Scenes::Ui
