/*
 * Keeps one controller for the run and shows the purchase-information popup on the screen stack it
 * was last given. The first object to wake registers itself in a process-wide reference, and a
 * later one destroys itself. Work that waits for the player, such as committing purchases, travels
 * as a callback that is handed to the popup or runs at once when there is none.
 */
#include "Game/Shell/Store/PurchaseInformationController.h"

#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/PurchaseInformationPopup.h"

namespace Plovix::Shell::MenuSystem {

namespace {

stavo::Ref<PurchaseInformationController> gInstance;

}  // namespace

stavo::Ref<PurchaseInformationController> PurchaseInformationController::Instance() { return gInstance; }

stavo::Ref<PurchaseInformationController> PurchaseInformationController::InstanceOrCreate() {
  if (gInstance) return gInstance;
  return stavo::Engine::Current().CreateObject("PurchaseInformationController")->AddComponent<PurchaseInformationController>();
}

void PurchaseInformationController::Awake() {
  if (gInstance && gInstance.Get() != this) {
    stavo::Engine::Current().Destroy(GetSceneObject());
    return;
  }
  gInstance = stavo::Ref<PurchaseInformationController>(*this);
  if (stavo::Application::isPlaying()) stavo::Engine::Current().DontDestroyOnLoad(GetSceneObject());
}

void PurchaseInformationController::OnDestroy() {
  // A duplicate destroyed by Awake comes through here as well; the comparison keeps it from
  // clearing the first one's registration.
  if (gInstance.Get() == this) gInstance = {};
}

void PurchaseInformationController::CheckAndHandleDeferredPurchase(std::function<void()> postAction) {
  if (ServiceProvider::GetPurchaseHandlerService()->HasUnhandledPurchaseItem()) {
    // The commit waits for the popup to close and comes before `postAction`, which has been moved
    // into this callback and so must not run again below.
    ShowWithPurchaseCompleted([postAction = std::move(postAction)] {
      ServiceProvider::GetPurchaseHandlerService()->CommitAll();
      if (postAction) postAction();
    });
    return;
  }
  if (postAction) postAction();
}

void PurchaseInformationController::ShowWithPurchaseCompleted(std::function<void()> onHide) {
  Show(static_cast<int>(LocalizationKeys::COMPLETED_MESSAGE), std::move(onHide));
}

void PurchaseInformationController::ShowWithPurchaseDeferred(std::function<void()> onHide) {
  Show(static_cast<int>(LocalizationKeys::DEFERRED_MESSAGE), std::move(onHide));
}

void PurchaseInformationController::Show(int messageKey, std::function<void()> onHide) {
  IMenuManager* manager = _menuManager.Get();
  const stavo::Ref<Menu> presented = manager ? manager->PresentMenu(MenuType::PurchaseInformation) : stavo::Ref<Menu>();
  // The cast gives null for a missing stack, a menu that was not presented and a menu of another
  // type, so one check covers all three.
  auto* popup = dynamic_cast<PurchaseInformationPopup*>(presented.Get());
  if (popup == nullptr) {
    // Nobody will close a popup that is not there: what waits for it (the commit, the game's start) runs now.
    if (onHide) onHide();
    return;
  }
  const auto message = ServiceProvider::GetLocalization()->GetStringOfKeyValue(messageKey, std::nullopt);
  popup->ShowMessage(message.value_or(""), std::move(onHide));
}

}  // namespace Plovix::Shell::MenuSystem
