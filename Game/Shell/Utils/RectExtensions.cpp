/*
 * Resizes and places UI rectangles by arithmetic on their pivot. Width and height changes go
 * through SetSize with the other axis read back unchanged, and the four corner setters share one
 * helper. That helper uses the current size and pivot, so set those before placing a corner; a
 * later change can move the corner away again.
 */
#include "Game/Shell/Utils/RectExtensions.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/Utils/UIImageExtension.h"

namespace Plovix::Shell::UIExtensions {
namespace {

// Puts the pivot where the corner at `corner` (0 or 1 on each axis) lands on `position`.
void SetCornerPosition(stavo::RectTransform& rect, stavo::Vector2 corner, stavo::Vector2 position) {
  const stavo::Vector2 size = rect.size();
  const stavo::Vector2 pivot = rect.pivot();
  // For a 100 × 40 rectangle with its pivot at (0.5, 0.5), putting the corner (1, 1) on (200, 100)
  // gives x = 200 − 0.5 × 100 = 150 and y = 100 − 0.5 × 40 = 80. The rectangle's own scale is not
  // counted.
  rect.SetLocalPosition({position.x + (pivot.x - corner.x) * size.x, position.y + (pivot.y - corner.y) * size.y});
}

}  // namespace

stavo::Vector2 RectExtensions::GetSize(const stavo::RectTransform& rect) { return rect.size(); }

void RectExtensions::SetSize(stavo::RectTransform& rect, stavo::Vector2 size) {
  const stavo::Vector2 change = size - GetSize(rect);
  const stavo::Vector2 pivot = rect.pivot();
  // Both offsets are read before either is written. Growing the width from 100 to 160 with pivot.x
  // at 0.25 moves the left edge by −15 and the right edge by +45, together the 60 wanted.
  const stavo::Vector2 offsetMin = rect.offsetMin();
  const stavo::Vector2 offsetMax = rect.offsetMax();
  rect.SetOffsetMin({offsetMin.x - change.x * pivot.x, offsetMin.y - change.y * pivot.y});
  rect.SetOffsetMax({offsetMax.x + change.x * (1 - pivot.x), offsetMax.y + change.y * (1 - pivot.y)});
}

void RectExtensions::SetWidth(stavo::RectTransform& rect, float width) { SetSize(rect, {width, GetHeight(rect)}); }

void RectExtensions::SetHeight(stavo::RectTransform& rect, float height) { SetSize(rect, {GetWidth(rect), height}); }

void RectExtensions::SetDefaultScale(stavo::RectTransform& rect) { rect.GetTransform().SetLocalScale({1, 1, 1}); }

// With both anchors on one point, the rectangle no longer stretches with its parent.
void RectExtensions::SetPivotAndAnchors(stavo::RectTransform& rect, stavo::Vector2 point) {
  rect.SetPivot(point);
  rect.SetAnchorMin(point);
  rect.SetAnchorMax(point);
}

void RectExtensions::SetPositionOfPivot(stavo::RectTransform& rect, stavo::Vector2 position) {
  rect.SetLocalPosition(position);
}

void RectExtensions::SetX(stavo::RectTransform& rect, float x) { rect.SetLocalPosition({x, rect.localPosition().y}); }

void RectExtensions::SetY(stavo::RectTransform& rect, float y) { rect.SetLocalPosition({rect.localPosition().x, y}); }

void RectExtensions::SetLeftBottomPosition(stavo::RectTransform& rect, stavo::Vector2 position) {
  SetCornerPosition(rect, {0, 0}, position);
}

void RectExtensions::SetLeftTopPosition(stavo::RectTransform& rect, stavo::Vector2 position) {
  SetCornerPosition(rect, {0, 1}, position);
}

void RectExtensions::SetRightBottomPosition(stavo::RectTransform& rect, stavo::Vector2 position) {
  SetCornerPosition(rect, {1, 0}, position);
}

void RectExtensions::SetRightTopPosition(stavo::RectTransform& rect, stavo::Vector2 position) {
  SetCornerPosition(rect, {1, 1}, position);
}

void RectExtensions::SetAlpha(stavo::RectTransform& rect, float alpha) {
  if (const auto graphic = rect.GetSceneObject().GetComponent<stavo::Graphic>()) UIImageExtension::SetAlpha(*graphic, alpha);
}

}  // namespace Plovix::Shell::UIExtensions
