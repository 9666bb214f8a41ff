#pragma once
// Where a UI rectangle lies on the screen, in screen pixels with the origin at the lower left. Scale and
// rotation of the transforms are not applied: UI rectangles are laid out unscaled.

#include "Engine/Core/Math.h"

namespace stavo {

class RectTransform;

struct ScreenRect {
  Vector2 min;
  Vector2 max;

  bool Contains(Vector2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

// Against the nearest ancestor with a RectTransform, the screen for an element without one.
ScreenRect ScreenRectOf(const RectTransform& rect);

}  // namespace stavo
