#pragma once
// The pause popup: a sound toggle, and restart, home and resume. Restart and home are requests on the
// game's bus that the game controller carries out; each, and resume, first lets the purchase-information
// controller announce purchases the player has not seen (resume closes the popup before). The game time
// stands still while the popup is up. Main thread only.

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Menus/TimeStoppingPopup.h"
#include "Game/Shell/Widgets/ToggleSprites.h"

namespace Plovix::Shell::MenuSystem {

class PauseMenu final : public TimeStoppingPopup {
 public:
  using TimeStoppingPopup::TimeStoppingPopup;

  // Scene data: the sound button, whose first child is its icon, and the icon's picture for each state of
  // the sound effects.
  ToggleSprites soundSprites;
  stavo::Ref<stavo::Button> soundButton;

  void OnMenuWillAppear() override;

  // Button handlers.
  void OnSoundToggle();
  void OnRestart();
  void OnHome();
  void OnPlay();

 private:
  void RefreshSoundIcon() const;
};

}  // namespace Plovix::Shell::MenuSystem
