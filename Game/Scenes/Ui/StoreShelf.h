#pragma once
// The coin shop's shelf as the menu's store and the in-game store show it: three coin packs, the coin
// doubler and the ad removal, top down on `content` from `top`, each a button with its picture on the
// left, what it gives and its price on a green tag, bound to the store screen's purchase handlers with
// the texts the screen fills in. `Store` has the shelf's texts and buttons as `content` and the handlers
// OnBuyCoins(type), OnBuyCoinDoubler and OnBuyRemoveAds. Main thread, while building a scene.

#include <string>
#include <utility>

#include "Engine/UI/Image.h"
#include "Game/Scenes/Ui/UiKit.h"
#include "Game/Shell/Store/StoreConfig.h"

namespace Plovix::Scenes::Ui {

template <class Store>
void StoreShelf(stavo::SceneObject& content, const stavo::Ref<Store>& store, float top) {
  static constexpr stavo::Vector2 Top{0.5f, 1};
  constexpr float Spacing = 260;
  const auto row = [&content](const char* name, float y, const char* picture, std::string caption,
                              stavo::Ref<Shell::ITextElement>* reward, stavo::Ref<Shell::ITextElement>& price) {
    const auto button = Button(content, name, At(Top, {0, y}, {860, 210}));
    stavo::SceneObject& object = button->GetSceneObject();
    const auto image = Image(object, "Picture", At({0, 0.5f}, {120, 6}, {160, 150}), picture);
    image->GetSceneObject().GetComponent<stavo::Image>()->SetPreserveAspect(true);
    const auto text = Label(object, "Reward", At({0.5f, 0.5f}, {-30, 6}, {300, 80}), std::move(caption), 60, Colors::Ink,
                            stavo::HorizontalTextAlignment::Left);
    if (reward != nullptr) *reward = text;
    stavo::SceneObject& tag = Image(object, "Tag", At({1, 0.5f}, {-150, 6}, {230, 110}), "button-primary")->GetSceneObject();
    price = Label(tag, "Price", Fill(), "", 44, Colors::OnColor);
    return button;
  };
  struct Pack {
    const char* name;
    int type;
    const char* picture;
    stavo::Ref<Shell::ITextElement>* reward;
    stavo::Ref<Shell::ITextElement>* price;
  };
  auto& shelf = store->content;
  float y = top;
  for (const Pack& pack : {Pack{"Medium", Shell::ProductTypes::MediumCoins, "coin-stack", &shelf.mediumPackRewardText, &shelf.mediumPackPriceText},
                           Pack{"Large", Shell::ProductTypes::LargeCoins, "coin-bag", &shelf.largePackRewardText, &shelf.largePackPriceText},
                           Pack{"ExtraLarge", Shell::ProductTypes::ExtraLargeCoins, "coin-bag", &shelf.xlargePackRewardText,
                                &shelf.xlargePackPriceText}}) {
    const auto button = row(pack.name, y, pack.picture, "", pack.reward, *pack.price);
    const int type = pack.type;
    button->AddClickListener([store, type] {
      if (Store* menu = store.Get()) menu->OnBuyCoins(type);
    });
    y -= Spacing;
  }
  shelf.coinDoublerButton = row("CoinDoubler", y, "coin-doubler", "2X COINS", nullptr, shelf.coinDoublerPriceText);
  OnClick(shelf.coinDoublerButton, store, &Store::OnBuyCoinDoubler);
  shelf.removeAdsButton = row("RemoveAds", y - Spacing, "no-ads", "NO ADS", nullptr, shelf.removeAdsPriceText);
  OnClick(shelf.removeAdsButton, store, &Store::OnBuyRemoveAds);
}

}  // namespace Plovix::Scenes::Ui
