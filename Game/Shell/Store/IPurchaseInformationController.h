#pragma once
// The store's process-wide controller of the purchase-information popup, as the screen stack sees it:
// each scene's screen stack hands itself over on start, and the first one of the run asks it to announce
// purchases that completed in the background.

#include <functional>

#include "Engine/Scene/Ref.h"
#include "Game/Shell/Menus/IMenuManager.h"

namespace Plovix::Shell::MenuSystem {

class IPurchaseInformationController {
 public:
  virtual ~IPurchaseInformationController() = default;

  // The stack on which the controller presents its popup from now on.
  virtual void SetMenuManager(stavo::Ref<IMenuManager> menuManager) = 0;
  // False at the start of a run; set once the start-of-run check has been made.
  virtual bool OneTimeRun() const = 0;
  virtual void SetOneTimeRun(bool done) = 0;
  // With purchases waiting to be acknowledged: presents the popup, and once it closes commits them and
  // runs `postAction`. Otherwise runs `postAction` at once. `postAction` may be empty.
  virtual void CheckAndHandleDeferredPurchase(std::function<void()> postAction = {}) = 0;
};

}  // namespace Plovix::Shell::MenuSystem
