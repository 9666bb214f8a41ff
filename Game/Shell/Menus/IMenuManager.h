#pragma once
// The screen stack of a scene: the root screen at the bottom, the active screen on top, each screen
// linked to the one that presented it.

#include "Engine/Scene/Ref.h"
#include "Game/Shell/Menus/MenuType.h"

namespace Plovix::Shell::MenuSystem {

class Menu;

class IMenuManager {
 public:
  virtual ~IMenuManager() = default;

  virtual stavo::Ref<Menu> rootMenu() const = 0;
  virtual stavo::Ref<Menu> activeMenu() const = 0;
  // From a PresentMenu call until a presentation completes.
  virtual bool isPresenting() const = 0;
  // Closes the screen on top and reveals the one that presented it; nothing on the root.
  virtual void Pop() = 0;
  // Has no effect.
  virtual void PopToRoot() = 0;
  // Puts the screen of that type on top and returns it at once, to be filled in the same frame; it is
  // shown one frame later. None when it is already on top or its object is gone; a type without a
  // screen in the scene raises sys::KeyNotFoundException.
  virtual stavo::Ref<Menu> PresentMenu(MenuType type) = 0;
  // Hands the back key to the screen on top unless a presentation runs; true when a screen used it.
  virtual bool HandleBackButton() = 0;
};

}  // namespace Plovix::Shell::MenuSystem
