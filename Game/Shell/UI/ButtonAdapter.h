#pragma once
// The engine's Button on the same object, as code that switches it sees it (IButton). Add it next to
// the button; it keeps no state of its own. Until a button is on the object (or after it is destroyed)
// it reads not interactable and switching it does nothing. Main thread only, like the button.

#include "Engine/Scene/Component.h"
#include "Game/Shell/Menus/IButton.h"

namespace stavo {
class Button;
}

namespace Plovix::Shell {

class ButtonAdapter final : public stavo::Component, public IButton {
 public:
  bool interactable() const override;
  void SetInteractable(bool interactable) override;

 private:
  stavo::Button* Target() const;
};

}  // namespace Plovix::Shell
