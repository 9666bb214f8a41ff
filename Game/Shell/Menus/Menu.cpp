/*
 * Provides the default reactions of a screen to the manager's notifications: will-calls mark it as
 * animating and switch its object on or off, did-calls end the animation.
 */
#include "Game/Shell/Menus/Menu.h"

#include "Engine/Scene/SceneObject.h"

namespace Plovix::Shell::MenuSystem {

void Menu::Init(stavo::Ref<IMenuManager> menuManager) { _menuManager = std::move(menuManager); }

void Menu::OnMenuWillAppear() {
  _isAnimating = true;
  GetSceneObject().SetActive(true);
}

void Menu::OnMenuWillDisappear() {
  _isAnimating = true;
  const Menu* covering = presentedMenu.Get();
  // Needs the manager to set presentedMenu beforehand; a pop leaves it empty, so the closing
  // screen is hidden.
  if (covering == nullptr || !covering->isOverlay()) GetSceneObject().SetActive(false);
}

void Menu::OnMenuDidAppear() { _isAnimating = false; }

void Menu::OnMenuDidDisappear() { _isAnimating = false; }

bool Menu::HandleBackButton() {
  IMenuManager* manager = _menuManager.Get();
  if (_isAnimating || manager == nullptr || manager->rootMenu().Get() == this) return false;
  manager->Pop();
  return true;
}

}  // namespace Plovix::Shell::MenuSystem
