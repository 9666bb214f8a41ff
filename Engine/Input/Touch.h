#pragma once

#include "Engine/Core/Math.h"

namespace stavo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in this frame. Positions are in screen pixels.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
};

}  // namespace stavo
