#pragma once
// The screen stack of a scene: the root screen at the bottom, the active screen on top.

#include "Engine/Scene/Ref.h"
#include "Game/Shell/Menus/Menu.h"
#include "Game/Shell/Menus/MenuType.h"

namespace Plovix::Shell {

class IMenuManager {
 public:
  virtual ~IMenuManager() = default;

  // Puts the screen of that type on top and returns it, to be filled in the same frame; none when it
  // is already on top.
  virtual stavo::Ref<Menu> PresentMenu(MenuType type) = 0;
  // Hands the back key to the screen on top unless a presentation runs; true when a screen used it.
  virtual bool HandleBackButton() = 0;
  virtual stavo::Ref<Menu> activeMenu() const = 0;
  virtual stavo::Ref<Menu> rootMenu() const = 0;
};

}  // namespace Plovix::Shell
