#pragma once
// The pause screen. Its restart button publishes GAME_RESTART with the screen as origin
// (stavo::Ref<Menu>), its home button GAME_GO_HOME.

#include "Game/Shell/Menus/Menu.h"

namespace Plovix::Shell {

class PauseMenu : public Menu {};

}  // namespace Plovix::Shell
