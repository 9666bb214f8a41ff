/*
 * Passes a follow-up to the purchase controller, or runs it here when there is none.
 */
#include "Game/Core/Menus/DeferredPurchases.h"

#include <utility>

#include "Game/Shell/Store/PurchaseInformationController.h"

namespace Plovix::Shell::MenuSystem {

void AfterDeferredPurchases(std::function<void()> followUp) {
  if (PurchaseInformationController* controller = PurchaseInformationController::Instance().Get()) {
    controller->CheckAndHandleDeferredPurchase(std::move(followUp));
    return;
  }
  // Calling an empty function would throw, and GameOverMenu::Start passes one.
  if (followUp) followUp();
}

}  // namespace Plovix::Shell::MenuSystem
