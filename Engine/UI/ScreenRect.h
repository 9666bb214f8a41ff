#pragma once
// Where a UI rectangle lies on the screen, in screen pixels with the origin at the lower left. A root
// canvas covers its screen area; below it, offsets and sizes are canvas units, so every one counts the
// canvas's scale factor (screen pixels per canvas unit) — the layout, the renderer and the pointer all
// read it from here. Rotation and the transforms' scale are not applied.

#include "Engine/Core/Math.h"

namespace stavo {

class Canvas;
class Component;
class RectTransform;

struct ScreenRect {
  Vector2 min;
  Vector2 max;

  bool Contains(Vector2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  ScreenRect Intersect(const ScreenRect& other) const;
  Vector2 size() const { return max - min; }
};

// Against the nearest ancestor with a RectTransform, the screen for an element without one.
ScreenRect ScreenRectOf(const RectTransform& rect);
// One step of that: the rectangle inside its parent's, at `scale` screen pixels per unit.
ScreenRect LayOutRect(const RectTransform& rect, const ScreenRect& parent, float scale);
// Screen pixels per canvas unit for the element: its root canvas's scale factor, 1 outside canvases.
float CanvasScaleOf(const Component& element);
// The element's own rectangle (RectTransform::rect) with its edges moved to the nearest whole screen
// pixels, in the units of `canvas`: where the canvas draws it pixel-perfect.
Rect PixelAdjustRect(const RectTransform& rect, const Canvas& canvas);

}  // namespace stavo
