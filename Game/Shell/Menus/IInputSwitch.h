#pragma once
// The board's touch input as a popup sees it: switched off while a popup covers the board. The game's
// input manager implements it.

namespace Plovix::Shell::MenuSystem {

class IInputSwitch {
 public:
  virtual ~IInputSwitch() = default;
  virtual bool isEnabled() const = 0;
  virtual void SetIsEnabled(bool enabled) = 0;
};

}  // namespace Plovix::Shell::MenuSystem
