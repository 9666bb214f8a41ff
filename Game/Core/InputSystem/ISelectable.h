#pragma once

namespace Plovix::Game::InputSystem {

// What the touch input asks of an object before it follows a finger on it.
class ISelectable {
 public:
  virtual ~ISelectable() = default;

  virtual bool isEnabled() const = 0;
  // Not the component's own enabled flag: a disabled selectable stays in the scene but cannot be grabbed.
  virtual void SetIsEnabled(bool enabled) = 0;
  // Held by a finger.
  virtual bool isSelected() const = 0;
};

}  // namespace Plovix::Game::InputSystem
