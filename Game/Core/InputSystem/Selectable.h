#pragma once
// The touch component of an object the player can grab: the input selects it with the finger that
// touched it, reports that finger's moves as drags and deselects it when the finger goes. The events'
// handlers receive the selectable as sender; the design's empty event arguments carry nothing.

#include <optional>

#include "Base/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Game/Core/InputSystem/DragEventArgs.h"
#include "Game/Core/InputSystem/ISelectable.h"

namespace Plovix::Game::InputSystem {

class Selectable final : public stavo::Component, public ISelectable {
 public:
  sys::Event<Selectable&> OnSelect;
  sys::Event<Selectable&> OnDeselect;
  sys::Event<Selectable&, const DragEventArgs&> OnDrag;

  bool isEnabled() const override { return isEnabled_; }
  void SetIsEnabled(bool enabled) override { isEnabled_ = enabled; }
  bool isSelected() const override { return fingerID_.has_value(); }
  std::optional<int> fingerID() const { return fingerID_; }

  // Each does nothing when the selectable is already (Select) or not (Drag, Deselect) selected.
  void Select(int fingerID);
  void Drag(stavo::Vector2 worldPosition, stavo::Vector2 deltaPosition);
  void Deselect();

 private:
  bool isEnabled_ = true;
  std::optional<int> fingerID_;
};

}  // namespace Plovix::Game::InputSystem
