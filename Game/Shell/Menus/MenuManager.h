#pragma once
// The screen stack of a scene. Before its first frame it registers every screen in its object's
// subtree (inactive ones too) by type and presents the root; a presented screen is shown one frame
// after the call, so callers fill it first. The lower screen's did-disappear always runs before the
// upper screen's did-appear. Main thread only.

#include <functional>
#include <map>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Menus/IMenuManager.h"
#include "Game/Shell/Menus/Menu.h"
#include "Game/Shell/Store/IPurchaseInformationController.h"

namespace Plovix::Shell::MenuSystem {

class MenuManager final : public stavo::Component, public IMenuManager {
 public:
  struct Settings {
    stavo::Ref<Menu> rootMenu;
    // The store's controller of the purchase-information popup; none where the store is not part of
    // the run.
    stavo::Ref<IPurchaseInformationController> purchaseInformation;
  };

  explicit MenuManager(Settings settings) : settings_(std::move(settings)) {}

  stavo::Ref<Menu> rootMenu() const override { return settings_.rootMenu; }
  stavo::Ref<Menu> activeMenu() const override { return activeMenu_; }
  bool isPresenting() const override { return isPresenting_; }
  void Pop() override;
  void PopToRoot() override {}
  stavo::Ref<Menu> PresentMenu(MenuType type) override;
  bool HandleBackButton() override;

 protected:
  // Two screens of one type raise sys::ArgumentException and stop the registration.
  void Start() override;

 private:
  // The appear sequence: `presenting` may be none; with `isPop` no presentation runs and `completion`
  // is not called.
  static void ToggleMenus(stavo::Ref<Menu> presenting, stavo::Ref<Menu> requested, bool isPop,
                          std::function<void()> completion);
  // Runs `work` in the frame after the `count`-th frame from now.
  static stavo::Routine PerformAfterFrame(int count, std::function<void()> work);
  stavo::Ref<IMenuManager> Self();

  Settings settings_;
  stavo::Ref<Menu> activeMenu_;
  bool isPresenting_ = false;
  std::map<MenuType, stavo::Ref<Menu>> menus_;
};

}  // namespace Plovix::Shell::MenuSystem
