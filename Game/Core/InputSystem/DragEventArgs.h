#pragma once

#include "Engine/Core/Math.h"

namespace Plovix::Game::InputSystem {

// One drag report of a followed finger.
struct DragEventArgs {
  // The finger's position in world units.
  stavo::Vector2 worldPosition;
  // The finger's movement since the previous frame, in screen pixels.
  stavo::Vector2 deltaPosition;
};

}  // namespace Plovix::Game::InputSystem
