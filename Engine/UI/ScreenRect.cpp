/*
 * Works out screen rectangles by recursion: ScreenRectOf asks ParentRectOf for the enclosing
 * rectangle, which calls ScreenRectOf on the nearest ancestor with a RectTransform, and LayOutRect
 * places each element on the way back down. The climb ends at a canvas that covers the screen or
 * when no such ancestor is left. Nothing is cached, so each call reads the current transforms.
 */
#include "Engine/UI/ScreenRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Host/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace stavo {

namespace {

ScreenRect ParentRectOf(const RectTransform& rect) {
  for (const Transform* at = rect.GetTransform().Parent(); at != nullptr; at = at->Parent()) {
    if (const auto parent = at->GetSceneObject().GetComponent<RectTransform>()) return ScreenRectOf(*parent);
  }
  return {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
}

}  // namespace

// Rectangles that do not overlap give min above max, for which Contains is false at every point.
ScreenRect ScreenRect::Intersect(const ScreenRect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

float CanvasScaleOf(const Component& element) {
  const Canvas* root = RootCanvasOf(element);
  return root ? root->scaleFactor() : 1.0f;
}

// Anchors are fractions of a parent already in pixels, so only the offsets are scaled. With a
// parent from x 100 to 900, anchor 0.5, offset -20 and scale 2, the edge lies at 100 + 400 - 40 =
// 460.
ScreenRect LayOutRect(const RectTransform& rect, const ScreenRect& parent, float scale) {
  const Vector2 parentSize = parent.size();
  const Vector2 offsetMin = rect.offsetMin() * scale;
  const Vector2 offsetMax = rect.offsetMax() * scale;
  return {{parent.min.x + rect.anchorMin().x * parentSize.x + offsetMin.x,
           parent.min.y + rect.anchorMin().y * parentSize.y + offsetMin.y},
          {parent.min.x + rect.anchorMax().x * parentSize.x + offsetMax.x,
           parent.min.y + rect.anchorMax().y * parentSize.y + offsetMax.y}};
}

Rect PixelAdjustRect(const RectTransform& rect, const Canvas& canvas) {
  const ScreenRect screen = ScreenRectOf(rect);
  const float scale = canvas.scaleFactor() > 0 ? canvas.scaleFactor() : 1;
  // The edges are rounded in pixels and the shift is divided back into canvas units: at scale 2 a
  // left edge at 10.6 goes to 11, moving the rectangle by 0.2 units.
  const Vector2 min{std::round(screen.min.x), std::round(screen.min.y)};
  const Vector2 max{std::round(screen.max.x), std::round(screen.max.y)};
  const Rect own = rect.rect();
  return {own.x + (min.x - screen.min.x) / scale, own.y + (min.y - screen.min.y) / scale, (max.x - min.x) / scale,
          (max.y - min.y) / scale};
}

ScreenRect ScreenRectOf(const RectTransform& rect) {
  if (const auto canvas = rect.GetSceneObject().GetComponent<Canvas>(); canvas && canvas->coversScreen()) {
    return canvas->ScreenArea();
  }
  return LayOutRect(rect, ParentRectOf(rect), CanvasScaleOf(rect));
}

}  // namespace stavo
