/*
 * Runs a store screen from its appearance to the end of a purchase. Appearing shows prices if
 * products are present, or fetches them behind the loading circle. A buy button leads to Buy,
 * which reports the click and hands the store three callbacks: confirm, failure and deferred. The
 * first two hide the circle, then check alive_ before touching the screen, because the answer may
 * come after the screen is destroyed. Popups go onto the menu stack that the screen's menuManager
 * callback returns.
 */
#include "Game/Shell/Store/StoreScreenFlow.h"

#include "Base/Format.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/Menus/RewardMenu.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/PurchaseInformationController.h"
#include "Game/Shell/Store/IStoreManager.h"
#include "Game/Shell/Store/SendPurchaseAnalytics.h"
#include "Game/Shell/Store/StoreConfig.h"

namespace Plovix::Shell::MenuSystem {

namespace {

using TovelGames::Framework::Services::Store::Product;
using TovelGames::Framework::Services::Store::StoreError;

// A key without text gives an empty string, so callers can format or show the result without a
// check.
std::string Text(LocalizationKeys key) { return ServiceProvider::GetLocalization()->GetString(key).value_or(""); }

void SetText(const stavo::Ref<ITextElement>& label, std::string text) {
  if (ITextElement* element = label.Get()) element->SetText(std::move(text));
}

void SetInteractable(const stavo::Ref<stavo::Button>& button, bool interactable) {
  if (stavo::Button* element = button.Get()) element->SetInteractable(interactable);
}

}  // namespace

void StoreScreenFlow::OnWillAppear() {
  if (ServiceProvider::GetStore()->didFetchProducts()) UpdatePrices();
}

void StoreScreenFlow::OnDidAppear() {
  auto store = ServiceProvider::GetStore();
  // A fetch still under way counts as not ready, even if products from an earlier one exist. The
  // screen then shows the circle and passes its own callback.
  if (store->didFetchProducts() && !store->isFetchingProducts()) return;
  LoadingCircle::Show();
  store->FetchProducts([this, alive = std::weak_ptr<const bool>(alive_)](bool success) {
    // The circle is hidden before the alive check, since it would otherwise stay up after the
    // screen had gone. Nothing below the check may move above it, as it all reads this.
    LoadingCircle::Hide();
    if (alive.expired()) return;
    if (success) {
      UpdatePrices();
      return;
    }
    // The store is popped before the error is presented; in the other order Pop would meet the
    // popup on top of the stack.
    if (IMenuManager* manager = screen_.menuManager()) manager->Pop();
    ShowError(static_cast<int>(LocalizationKeys::STORE_FETCH_ERROR));
    SendStoreFunnelEvent("fail", "");
  });
}

void StoreScreenFlow::UpdatePrices() {
  auto store = ServiceProvider::GetStore();
  const auto priceOf = [&](int type) {
    const std::optional<Product> product = store->GetProductWithType(type);
    // Price and currency are joined without a space: "0.99" and "USD" give "0.99USD". A type the
    // store doesn't know gives an empty string, which clears the label.
    return product ? product->priceText + product->currencyText : std::string();
  };
  const auto rewardOf = [&](int type) {
    const std::optional<Product> product = store->GetProductWithType(type);
    return product ? std::to_string(product->reward) : std::string();
  };
  SetText(content_.mediumPackRewardText, rewardOf(ProductTypes::MediumCoins));
  SetText(content_.mediumPackPriceText, priceOf(ProductTypes::MediumCoins));
  SetText(content_.largePackRewardText, rewardOf(ProductTypes::LargeCoins));
  SetText(content_.largePackPriceText, priceOf(ProductTypes::LargeCoins));
  SetText(content_.xlargePackRewardText, rewardOf(ProductTypes::ExtraLargeCoins));
  SetText(content_.xlargePackPriceText, priceOf(ProductTypes::ExtraLargeCoins));
  const auto owned = PlovixServiceProvider::GetService<IStoreManager>();
  // A button is disabled only when a manager is bound and reports the product as owned. With no
  // manager bound, both stay usable.
  SetInteractable(content_.coinDoublerButton, !owned || !owned->hasCoinDoubler());
  SetInteractable(content_.removeAdsButton, !owned || !owned->hasRemoveAds());
  SetText(content_.coinDoublerPriceText, priceOf(ProductTypes::CoinDoubler));
  SetText(content_.removeAdsPriceText, priceOf(ProductTypes::RemoveAds));
}

void StoreScreenFlow::SendStoreFunnelEvent(const std::string& type, const std::string& itemName) const {
  TovelGames::Framework::Services::Analytics::AnalyticsStringMap parameters;
  // StoreScreenServices::Funnel in the test doubles takes entry 0 as the type, so "type" is set
  // first.
  parameters.Set("type", type);
  parameters.Set("screen", screen_.funnelName());
  parameters.Set("item", itemName);
  ServiceProvider::GetAnalytics()->TrackEvent("store_funnel", parameters);
}

void StoreScreenFlow::OnBuyCoins(int type) { Buy(type); }
void StoreScreenFlow::OnBuyCoinDoubler() { Buy(ProductTypes::CoinDoubler); }
void StoreScreenFlow::OnBuyRemoveAds() { Buy(ProductTypes::RemoveAds); }

void StoreScreenFlow::Buy(int type) {
  auto store = ServiceProvider::GetStore();
  const std::optional<Product> product = store->GetProductWithType(type);
  // The id is looked up before the purchase and captured, so a later cancel or fail event names
  // the same item as the click. An unknown type gives an empty item, and the purchase is still
  // requested.
  const std::string item = product ? product->id : std::string();
  SendStoreFunnelEvent("itemClicked", item);
  LoadingCircle::Show();
  store->PurchaseProductWithType(
      type,
      [this, type, alive = std::weak_ptr<const bool>(alive_)](const Product& bought) {
        LoadingCircle::Hide();
        // With the screen gone the callback still answers true, but the commit, the result popup
        // and the events below are skipped.
        if (alive.expired()) return true;
        ServiceProvider::GetPurchaseHandlerService()->Commit(bought.id);
        if (IMenuManager* manager = screen_.menuManager()) manager->Pop();
        ShowResult(type, bought.reward);
        if (type == ProductTypes::RemoveAds && screen_.onAdsRemoved) screen_.onAdsRemoved();
        SendPurchaseAnalytics(type).SendIAPEvent();
        SendStoreFunnelEvent("success", bought.id);
        // UpdatePrices reads ownership again, so the button of a one-time product is disabled once
        // the manager holds its flag. Coin packs change no button and get a sound instead.
        if (type == ProductTypes::CoinDoubler || type == ProductTypes::RemoveAds) {
          UpdatePrices();
        } else {
          ServiceProvider::GetAudio()->PlayEffect("GAIN_COIN");
        }
        return true;
      },
      [this, item, alive = std::weak_ptr<const bool>(alive_)](StoreError error) {
        LoadingCircle::Hide();
        if (alive.expired()) return;
        // Cancelling is the player's own choice, so it is reported but shows no error. The store
        // stays open here and after a real failure, since neither path pops it.
        if (error == StoreError::PURCHASE_CANCELLED) {
          SendStoreFunnelEvent("cancel", item);
          return;
        }
        ShowError(static_cast<int>(LocalizationKeys::PURCHASE_ERROR));
        SendStoreFunnelEvent("fail", item);
      },
      [] {
        // This callback captures nothing from the screen, so it needs no alive check.
        LoadingCircle::Hide();
        if (auto controller = PurchaseInformationController::Instance()) controller->ShowWithPurchaseDeferred(nullptr);
      });
}

void StoreScreenFlow::ShowResult(int type, int reward) {
  IMenuManager* manager = screen_.menuManager();
  if (manager == nullptr) return;
  // The reward amount is ignored for these two types; the popup names the product instead. A
  // format of "bought {0}" and the name "Remove Ads" give "bought 'Remove Ads'".
  if (type == ProductTypes::CoinDoubler || type == ProductTypes::RemoveAds) {
    if (auto* popup = dynamic_cast<GenericPopup*>(manager->PresentMenu(MenuType::GenericPopup).Get())) {
      const std::string name = Text(type == ProductTypes::CoinDoubler ? LocalizationKeys::COIN_DOUBLER : LocalizationKeys::REMOVE_ADS);
      SetText(popup->infoText, sys::Format(Text(LocalizationKeys::NONCONSUMABLE_PURCHASE_SUCCESS), "'" + name + "'"));
      popup->ShowSingleButton();
    }
    return;
  }
  // If the presented menu is null or of another class, the cast gives null and no text is set.
  if (auto* rewardMenu = dynamic_cast<RewardMenu*>(manager->PresentMenu(MenuType::Reward).Get())) {
    SetText(rewardMenu->infoText, Text(LocalizationKeys::COIN_PURCHASE_SUCCESS));
    SetText(rewardMenu->priceText, std::to_string(reward));
  }
}

void StoreScreenFlow::ShowError(int messageKey) {
  IMenuManager* manager = screen_.menuManager();
  if (manager == nullptr) return;
  if (auto* popup = dynamic_cast<GenericPopup*>(manager->PresentMenu(MenuType::GenericPopup).Get())) {
    SetText(popup->infoText, ServiceProvider::GetLocalization()->GetStringOfKeyValue(messageKey, std::nullopt).value_or(""));
    popup->ShowSingleButton();
  }
}

}  // namespace Plovix::Shell::MenuSystem
