#pragma once
// The game-over screen. The game fills in the result right after presenting it; its home button
// publishes GAME_GO_HOME and its restart button GAME_RESTART. It has no presentation animation.

#include <cstdint>
#include <functional>

#include "Game/Shell/Menus/Menu.h"

namespace Plovix::Shell::MenuSystem {

class GameOverMenu : public Menu {
 public:
  using Menu::Menu;

  std::int32_t coin = 0;
  std::int32_t score = 0;
  std::int32_t merge = 0;
  bool animateCircles = false;

  void Present(std::function<void()> onComplete) override {
    if (onComplete) onComplete();
  }
};

}  // namespace Plovix::Shell::MenuSystem
