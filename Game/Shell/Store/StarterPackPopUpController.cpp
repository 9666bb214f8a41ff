/*
 * Runs the offer popup through its menu callbacks. If the products are there, the price is filled
 * in before the popup appears; otherwise OnMenuDidAppear fetches them and fills it in on success,
 * or replaces the popup with an error message on failure. Opening, closing and a failed fetch are
 * tracked as "starter_pack" events.
 */
#include "Game/Shell/Store/StarterPackPopUpController.h"

#include "Engine/Core/Time.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/SendPurchaseAnalytics.h"
#include "Game/Shell/Store/StoreConfig.h"

namespace Plovix::Shell {

void StarterPackPopUpController::OnEnable() {
  // Gives the buy button's component the menu stack it needs to close this popup after a purchase.
  if (StarterPackagePurchase* purchase = starterPackagePurchase.Get()) purchase->SetMenuManager(menuManager());
}

void StarterPackPopUpController::OnMenuWillAppear() {
  Popup::OnMenuWillAppear();
  if (ServiceProvider::GetStore()->didFetchProducts()) InitializeModelPopUp();
}

void StarterPackPopUpController::OnMenuDidAppear() {
  Menu::OnMenuDidAppear();
  TrackPanelOpened();
  const auto store = ServiceProvider::GetStore();
  // A fetch still in progress counts as not ready, even when products from an earlier one exist.
  if (store->didFetchProducts() && !store->isFetchingProducts()) return;
  MenuSystem::LoadingCircle::Show();
  store->FetchProducts([this, alive = std::weak_ptr<const bool>(alive_)](bool success) {
    // Hidden before the lifetime check, since the indicator was shown for this request and must go
    // even if the popup has been destroyed.
    MenuSystem::LoadingCircle::Hide();
    // The callback keeps this as a bare pointer, so no member may be touched until this check has
    // passed.
    if (alive.expired()) return;
    if (success) {
      InitializeModelPopUp();
      return;
    }
    if (MenuSystem::IMenuManager* stack = menuManager().Get()) {
      // The offer leaves the stack first, so the error message takes its place instead of lying on
      // top of it.
      stack->Pop();
      if (auto* popup =
              dynamic_cast<MenuSystem::GenericPopup*>(stack->PresentMenu(MenuSystem::MenuType::GenericPopup).Get())) {
        if (ITextElement* label = popup->infoText.Get()) {
          label->SetText(ServiceProvider::GetLocalization()->GetString(LocalizationKeys::STORE_FETCH_ERROR).value_or(""));
        }
        popup->ShowSingleButton();
      }
    }
    // Sent for every failed fetch that finds the popup alive, including when there is no menu
    // stack to show the error on.
    SendPurchaseAnalytics::StarterPackPurchase("fetchFail");
  });
}

void StarterPackPopUpController::OnMenuWillDisappear() {
  Popup::OnMenuWillDisappear();
  if (StarterPackPopUpModel* model = starterPackModel.Get()) model->CancelBagAnimations();
}

void StarterPackPopUpController::OnMenuDidDisappear() {
  Menu::OnMenuDidDisappear();
  TrackPanelClosed();
  // Undoes the pause set when the doubler bag finished growing; without this the game would stay
  // frozen after the popup closes.
  stavo::Time::SetTimeScale(1.0F);
}

void StarterPackPopUpController::InitializeModelPopUp() {
  const auto product = ServiceProvider::GetStore()->GetProductWithType(ProductTypes::StarterPack);
  StarterPackPopUpModel* model = starterPackModel.Get();
  // Without the pack among the fetched products there is no price to show.
  if (!product || model == nullptr) return;
  model->PopulateDiscountedPopUp(CreateLocalizedStruct(product->priceText, product->currencyText), *this);
}

StarterLocalizedTexts StarterPackPopUpController::CreateLocalizedStruct(const std::string& priceText,
                                                                        const std::string& currencyText) {
  return {priceText, currencyText};
}

void StarterPackPopUpController::TrackPanelOpened() { SendPurchaseAnalytics::StarterPackPurchase(popUpActivationTypeForTrack); }

void StarterPackPopUpController::TrackPanelClosed() { SendPurchaseAnalytics::StarterPackPurchase("closed"); }

bool StarterPackPopUpController::IsActiveMenu() const {
  // A popup without a menu manager counts as not active, so the bag animation's end does not pause
  // the game for it.
  const MenuSystem::IMenuManager* stack = menuManager().Get();
  return stack != nullptr && stack->activeMenu().Get() == this;
}

}  // namespace Plovix::Shell
