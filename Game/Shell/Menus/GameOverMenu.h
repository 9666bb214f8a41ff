#pragma once
// The game-over screen. The game fills in the result right after presenting it; its home button
// publishes GAME_GO_HOME and its restart button GAME_RESTART.

#include <cstdint>

#include "Game/Shell/Menus/Menu.h"

namespace Plovix::Shell {

class GameOverMenu : public Menu {
 public:
  std::int32_t coin = 0;
  std::int32_t score = 0;
  std::int32_t merge = 0;
  bool animateCircles = false;
};

}  // namespace Plovix::Shell
