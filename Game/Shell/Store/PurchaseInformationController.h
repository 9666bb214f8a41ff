#pragma once
// The run's one controller of the purchase-information popup, on a persistent object: a second one
// destroys itself at once. It announces purchases that completed while no store screen waited for
// them, and commits them once the player has seen the message. Main thread only.

#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Store/IPurchaseInformationController.h"

namespace Plovix::Shell::MenuSystem {

class PurchaseInformationController final : public stavo::Component, public IPurchaseInformationController {
 public:
  static stavo::Ref<PurchaseInformationController> Instance();
  static bool IsInstanceExists() { return static_cast<bool>(Instance()); }
  // The run's controller, made now on an object of its own when there is none. A new one registers
  // itself only when it wakes, which a scene being built puts off: the scene's screen stack takes the
  // one returned here, never Instance() of the same moment.
  static stavo::Ref<PurchaseInformationController> InstanceOrCreate();

  void SetMenuManager(stavo::Ref<IMenuManager> menuManager) override { _menuManager = std::move(menuManager); }
  bool OneTimeRun() const override { return _oneTimeRun; }
  void SetOneTimeRun(bool done) override { _oneTimeRun = done; }
  void CheckAndHandleDeferredPurchase(std::function<void()> postAction = {}) override;

  void ShowWithPurchaseCompleted(std::function<void()> onHide);
  void ShowWithPurchaseDeferred(std::function<void()> onHide);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(int messageKey, std::function<void()> onHide);

  stavo::Ref<IMenuManager> _menuManager;
  bool _oneTimeRun = false;
};

}  // namespace Plovix::Shell::MenuSystem
