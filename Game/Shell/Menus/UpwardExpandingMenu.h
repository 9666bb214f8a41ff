#pragma once
// The geometry of the levels and settings panels: closed, the panel's left and top edges where the
// opening control put them; extended, the top edge 200 units higher. Both edges move with an ease-in
// cubic in real time, so the panel also opens while the game time stands still.

#include <functional>

#include "Game/Shell/Menus/ExpandingMenu.h"

namespace Plovix::Shell::MenuSystem {

class UpwardExpandingMenu : public ExpandingMenu {
 public:
  static constexpr float ExtensionHeight = 200;

  using ExpandingMenu::ExpandingMenu;

 protected:
  void Animate(stavo::Vector2 initialSize, stavo::Vector2 finalSize, float duration,
               std::function<void()> onComplete) override;
  // (left offset, top offset) of the panel now.
  stavo::Vector2 GetClosedSize() override;
  stavo::Vector2 GetExtendedSize() override;
};

}  // namespace Plovix::Shell::MenuSystem
