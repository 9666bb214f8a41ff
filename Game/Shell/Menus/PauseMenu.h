#pragma once
// The pause popup. Its restart button publishes GAME_RESTART with the screen as origin
// (stavo::Ref<Menu>), its home button GAME_GO_HOME.

#include "Game/Shell/Menus/Popup.h"

namespace Plovix::Shell::MenuSystem {

class PauseMenu : public Popup {
 public:
  using Popup::Popup;
};

}  // namespace Plovix::Shell::MenuSystem
