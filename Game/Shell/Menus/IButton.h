#pragma once
// A button on screen, as code that switches it sees it.

namespace Plovix::Shell {

class IButton {
 public:
  virtual ~IButton() = default;
  virtual bool interactable() const = 0;
  virtual void SetInteractable(bool interactable) = 0;
};

}  // namespace Plovix::Shell
