/*
 * Starts the purchase and handles its three outcomes: bought, failed or deferred. Each outcome
 * hides the loading circle that OnBuyStarterPack showed. The callbacks capture copies of the menu
 * reference and the analytics object instead of this component, so they can run after it is gone.
 */
#include "Game/Shell/Store/StarterPackagePurchase.h"

#include "Base/Format.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/PurchaseInformationController.h"
#include "Game/Shell/Store/StoreConfig.h"

namespace Plovix::Shell {
namespace {

using TovelGames::Framework::Services::Store::Product;
using TovelGames::Framework::Services::Store::StoreError;

std::string Text(LocalizationKeys key) { return ServiceProvider::GetLocalization()->GetString(key).value_or(""); }

void PresentMessage(MenuSystem::IMenuManager& menus, const std::string& text) {
  // If the presented menu is missing or is not a GenericPopup, no text is set.
  if (auto* popup = dynamic_cast<MenuSystem::GenericPopup*>(menus.PresentMenu(MenuSystem::MenuType::GenericPopup).Get())) {
    if (ITextElement* label = popup->infoText.Get()) label->SetText(text);
    popup->ShowSingleButton();
  }
}

}  // namespace

void StarterPackagePurchase::SetMenuManager(stavo::Ref<MenuSystem::IMenuManager> manager) {
  menuManager = std::move(manager);
  sendPurchaseAnalytics.emplace(ProductTypes::StarterPack);
}

void StarterPackagePurchase::OnBuyStarterPack() {
  SendPurchaseAnalytics::StarterPackPurchase("startStore");
  MenuSystem::LoadingCircle::Show();
  // Falls back to an equal object when SetMenuManager has not been called yet.
  const auto analytics = sendPurchaseAnalytics.value_or(SendPurchaseAnalytics(ProductTypes::StarterPack));
  ServiceProvider::GetStore()->PurchaseProductWithType(
      ProductTypes::StarterPack,
      [menus = menuManager, analytics](const Product& bought) {
        MenuSystem::LoadingCircle::Hide();
        // Done ahead of the menu work and outside its check, so the purchase is committed even
        // when the menu stack no longer exists.
        ServiceProvider::GetPurchaseHandlerService()->Commit(bought.id);
        if (MenuSystem::IMenuManager* stack = menus.Get()) {
          // Removes the top menu before the message is presented; reversed, the pop would close
          // the message itself.
          stack->Pop();
          PresentMessage(*stack, sys::Format(Text(LocalizationKeys::NONCONSUMABLE_PURCHASE_SUCCESS),
                                             "'" + Text(LocalizationKeys::STARTER_PACK) + "'"));
        }
        analytics.SendIAPEvent();
        SendPurchaseAnalytics::StarterPackPurchase("success");
        return true;
      },
      [menus = menuManager](StoreError error) {
        MenuSystem::LoadingCircle::Hide();
        SendPurchaseAnalytics::StarterPackPurchase("fail");
        // A player who cancels stays on the offer and sees no message, though the "fail" event has
        // already been sent.
        if (error == StoreError::PURCHASE_CANCELLED) return;
        if (MenuSystem::IMenuManager* stack = menus.Get()) {
          stack->Pop();
          PresentMessage(*stack, Text(LocalizationKeys::PURCHASE_ERROR));
        }
      },
      [] {
        MenuSystem::LoadingCircle::Hide();
        if (auto controller = MenuSystem::PurchaseInformationController::Instance()) {
          // No hide action is passed, and the menu stack is left as it is.
          controller->ShowWithPurchaseDeferred(nullptr);
        }
      });
}

}  // namespace Plovix::Shell
