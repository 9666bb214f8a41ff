#pragma once
// A popup over which the game time stands still, from the moment it has appeared until it has
// disappeared. A popup opened over another ends frozen: the lower one's did-disappear runs first.

#include "Game/Shell/Menus/Popup.h"

namespace Plovix::Shell::MenuSystem {

class TimeStoppingPopup : public Popup {
 public:
  using Popup::Popup;

  void OnMenuDidAppear() override;
  void OnMenuDidDisappear() override;
};

}  // namespace Plovix::Shell::MenuSystem
