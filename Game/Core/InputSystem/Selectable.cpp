/*
 * Remembers which finger holds the object and raises its events only on real changes of that
 * state.
 */
#include "Game/Core/InputSystem/Selectable.h"

namespace Plovix::Game::InputSystem {

void Selectable::Select(int fingerID) {
  if (isSelected()) return;
  fingerID_ = fingerID;
  OnSelect.Raise(*this);
}

void Selectable::Drag(stavo::Vector2 worldPosition, stavo::Vector2 deltaPosition) {
  if (!isSelected()) return;
  OnDrag.Raise(*this, DragEventArgs{worldPosition, deltaPosition});
}

void Selectable::Deselect() {
  if (!isSelected()) return;
  // Cleared before the event, so handlers already see the object as not selected.
  fingerID_.reset();
  OnDeselect.Raise(*this);
}

}  // namespace Plovix::Game::InputSystem
