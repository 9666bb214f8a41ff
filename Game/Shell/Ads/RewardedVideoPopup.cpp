/*
 * Fills the popup's texts when it appears and runs its two ways out: a video, handed over to
 * RewardedMenuPopupWatch, and a purchase of the coin doubler, handed to the store. The purchase is
 * answered through callbacks that may run after the popup is gone. They therefore hold their own
 * reference to the menu manager and test a liveness token before touching the popup's members.
 */
#include "Game/Shell/Ads/RewardedVideoPopup.h"

#include "Base/Format.h"
#include "Game/Shell/Ads/RewardedMenuPopupWatch.h"
#include "Game/Shell/Ads/RewardedScreenParts.h"
#include "Game/Shell/Ads/RewardedVideoManager.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/IStoreManager.h"
#include "Game/Shell/Store/PurchaseInformationController.h"
#include "Game/Shell/Store/SendPurchaseAnalytics.h"
#include "Game/Shell/Store/StoreConfig.h"

namespace Plovix::Shell {

using namespace RewardedScreenParts;
using TovelGames::Framework::Services::Advertising::AdTypes::RewardedAdNotificationType;
using TovelGames::Framework::Services::Store::Product;
using TovelGames::Framework::Services::Store::StoreError;

namespace {

// The cast gives null when the presented menu is not a GenericPopup, and the text is then dropped
// without an error.
void PresentMessage(MenuSystem::IMenuManager& menus, const std::string& text) {
  if (auto* popup = dynamic_cast<MenuSystem::GenericPopup*>(menus.PresentMenu(MenuSystem::MenuType::GenericPopup).Get())) {
    SetText(popup->infoText, text);
    popup->ShowSingleButton();
  }
}

}  // namespace

void RewardedVideoPopup::OnMenuWillAppear() {
  Popup::OnMenuWillAppear();
  const auto manager = RewardedVideoManager::Bound();
  if (manager) {
    SetText(InfoText, sys::Format(Text(LocalizationKeys::WATCH_A_VIDEO_TO_DOUBLE_COINS), HoursText(manager->duration)));
    manager->NotifyRewardedAd(RewardedAdNotificationType::DidPrompt | RewardedAdNotificationType::DidSurface,
                              RewardedSurfaces::CoinMultiplier);
  }
  // Without fetched products there is no price to read yet, so Price and the button keep their
  // scene state.
  if (ServiceProvider::GetStore()->didFetchProducts()) RefreshPurchase();
}

void RewardedVideoPopup::RefreshPurchase() {
  const std::optional<Product> product = ServiceProvider::GetStore()->GetProductWithType(ProductTypes::CoinDoubler);
  if (product) SetText(Price, product->priceText + product->currencyText);
  const auto owned = PlovixServiceProvider::GetService<IStoreManager>();
  // The button is switched off here and not switched on again, so calling this repeatedly is
  // harmless.
  if (stavo::Button* button = Permanent2xButton.Get(); button && owned && owned->hasCoinDoubler()) {
    button->SetInteractable(false);
  }
}

void RewardedVideoPopup::OnClose() {
  Popup::OnClose();
  RewardedMenuPopupWatch::Cancelled();
}

void RewardedVideoPopup::OnWatch() { RewardedMenuPopupWatch::Watch(menuManager(), RewardedSurfaces::CoinMultiplier); }

void RewardedVideoPopup::OnBuyCoinDoubler() {
  MenuSystem::LoadingCircle::Show();
  // Copied out of the popup so that the answers can reach the menus without going through this.
  const stavo::Ref<MenuSystem::IMenuManager> menus = menuManager();
  ServiceProvider::GetStore()->PurchaseProductWithType(
      ProductTypes::CoinDoubler,
      [this, menus, alive = std::weak_ptr<const bool>(alive_)](const Product& bought) {
        MenuSystem::LoadingCircle::Hide();
        // Outside the menu check, so the purchase is committed even when the menus are gone.
        ServiceProvider::GetPurchaseHandlerService()->Commit(bought.id);
        if (MenuSystem::IMenuManager* stack = menus.Get()) {
          // Popping first makes the message take the place of the top menu instead of lying over
          // it.
          stack->Pop();
          PresentMessage(*stack, sys::Format(Text(LocalizationKeys::NONCONSUMABLE_PURCHASE_SUCCESS),
                                             "'" + Text(LocalizationKeys::COIN_DOUBLER) + "'"));
        }
        RewardedVideoManager::TrackEvent("purchaseSuccess");
        SendPurchaseAnalytics(ProductTypes::CoinDoubler).SendIAPEvent();
        // The pop above may have ended the popup, so this is used only while the token still
        // lives.
        if (!alive.expired()) RefreshPurchase();
        return true;
      },
      [menus](StoreError error) {
        MenuSystem::LoadingCircle::Hide();
        // A cancelled purchase leaves the menus as they are and shows no message, but is still
        // tracked as purchaseFail.
        if (error != StoreError::PURCHASE_CANCELLED) {
          if (MenuSystem::IMenuManager* stack = menus.Get()) {
            stack->Pop();
            PresentMessage(*stack, Text(LocalizationKeys::PURCHASE_ERROR));
          }
        }
        RewardedVideoManager::TrackEvent("purchaseFail");
      },
      [] {
        MenuSystem::LoadingCircle::Hide();
        if (auto controller = MenuSystem::PurchaseInformationController::Instance()) controller->ShowWithPurchaseDeferred(nullptr);
      });
}

}  // namespace Plovix::Shell
