/*
 * Links screens into a chain and drives their notifications. PresentMenu changes the chain at once
 * but leaves the visible switch to a routine one frame later, while Pop does both immediately.
 * Both end in ToggleMenus, which sends the will-calls, runs the presentation unless it is a pop,
 * and then sends the did-calls. isPresenting_ holds off the back key in between.
 */
#include "Game/Shell/Menus/MenuManager.h"

#include "Base/Exception.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Shell::MenuSystem {

void MenuManager::Start() {
  for (const stavo::Ref<Menu>& menu : GetSceneObject().GetComponentsInChildren<Menu>(true)) {
    menu->Init(Self());
    if (!menus_.emplace(menu->type(), menu).second) {
      throw sys::ArgumentException("An item with the same key has already been added. Key: " + ToString(menu->type()));
    }
  }
  if (settings_.rootMenu) PresentMenu(settings_.rootMenu->type());
  if (IPurchaseInformationController* purchases = settings_.purchaseInformation.Get()) {
    purchases->SetMenuManager(Self());
    if (!purchases->OneTimeRun()) {
      // Set before the check runs, so a later Start that gets the same controller does not repeat
      // it.
      purchases->SetOneTimeRun(true);
      purchases->CheckAndHandleDeferredPurchase();
    }
  }
}

stavo::Ref<Menu> MenuManager::PresentMenu(MenuType type) {
  const auto found = menus_.find(type);
  if (found == menus_.end()) {
    throw sys::KeyNotFoundException("The given key '" + ToString(type) + "' was not present in the dictionary.");
  }
  const stavo::Ref<Menu> requested = found->second;
  // Presenting the active screen again would link it to itself, and Pop could then never get below
  // it.
  if (!requested || requested == activeMenu_) return {};

  const stavo::Ref<Menu> presenting = activeMenu_;
  if (Menu* below = presenting.Get()) below->presentedMenu = requested;
  requested->presentingMenu = presenting;
  activeMenu_ = requested;
  isPresenting_ = true;
  // The routine and the presentation outlive this call, so they hold a reference that can be
  // tested, not `this`.
  const stavo::Ref<MenuManager> self(*this);
  StartRoutine(PerformAfterFrame(1, [self, presenting, requested] {
    ToggleMenus(presenting, requested, false, [self] {
      if (MenuManager* manager = self.Get()) manager->isPresenting_ = false;
    });
  }));
  return requested;
}

void MenuManager::Pop() {
  Menu* top = activeMenu_.Get();
  if (top == nullptr || !top->presentingMenu) return;
  const stavo::Ref<Menu> closing = activeMenu_;
  const stavo::Ref<Menu> revealed = top->presentingMenu;
  // Both links are cut before ToggleMenus, because the closing screen stays visible if it still
  // sees an overlay above it.
  revealed->presentedMenu = {};
  top->presentingMenu = {};
  activeMenu_ = revealed;
  ToggleMenus(closing, revealed, true, {});
}

bool MenuManager::HandleBackButton() {
  if (isPresenting_) return false;
  Menu* top = activeMenu_.Get();
  return top != nullptr && top->HandleBackButton();
}

void MenuManager::ToggleMenus(stavo::Ref<Menu> presenting, stavo::Ref<Menu> requested, bool isPop,
                              std::function<void()> completion) {
  // A screen destroyed in the meantime takes no part; the presentation still ends.
  if (!requested) {
    if (completion) completion();
    return;
  }
  // This order matters for popups: the lower one switches the board input on, then the upper one
  // switches it off again.
  if (presenting) presenting->OnMenuWillDisappear();
  requested->OnMenuWillAppear();
  const auto finish = [presenting, requested] {
    if (presenting) presenting->OnMenuDidDisappear();
    if (requested) requested->OnMenuDidAppear();
  };
  if (isPop) {
    finish();
    return;
  }
  requested->Present([finish, completion = std::move(completion)] {
    finish();
    if (completion) completion();
  });
}

stavo::Routine MenuManager::PerformAfterFrame(int count, std::function<void()> work) {
  for (int frame = 0; frame < count; ++frame) co_yield stavo::NextFrame{};
  work();
}

stavo::Ref<IMenuManager> MenuManager::Self() { return stavo::Ref<MenuManager>(*this); }

}  // namespace Plovix::Shell::MenuSystem
