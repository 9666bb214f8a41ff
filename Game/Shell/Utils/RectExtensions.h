#pragma once
// Small operations on a UI rectangle. Resizing keeps the point the pivot marks where it is, whatever the
// anchors, so a square sized after it was placed keeps its place; positions are the rectangle's local
// position (its pivot relative to the parent's pivot). Main thread, like the rectangle.

#include "Engine/Core/Math.h"

namespace stavo {
class RectTransform;
}

namespace Plovix::Shell::UIExtensions {

class RectExtensions {
 public:
  RectExtensions() = delete;

  // Width and height in the parent's units.
  static stavo::Vector2 GetSize(const stavo::RectTransform& rect);
  static float GetWidth(const stavo::RectTransform& rect) { return GetSize(rect).x; }
  static float GetHeight(const stavo::RectTransform& rect) { return GetSize(rect).y; }
  // The lower-left corner moves by −(change × pivot), the upper-right one by +(change × (1 − pivot)).
  static void SetSize(stavo::RectTransform& rect, stavo::Vector2 size);
  static void SetWidth(stavo::RectTransform& rect, float width);
  static void SetHeight(stavo::RectTransform& rect, float height);

  static void SetDefaultScale(stavo::RectTransform& rect);
  // The pivot and both anchors at the same point.
  static void SetPivotAndAnchors(stavo::RectTransform& rect, stavo::Vector2 point);

  static void SetPositionOfPivot(stavo::RectTransform& rect, stavo::Vector2 position);
  static void SetX(stavo::RectTransform& rect, float x);
  static void SetY(stavo::RectTransform& rect, float y);
  // The named corner lands on the point.
  static void SetLeftBottomPosition(stavo::RectTransform& rect, stavo::Vector2 position);
  static void SetLeftTopPosition(stavo::RectTransform& rect, stavo::Vector2 position);
  static void SetRightBottomPosition(stavo::RectTransform& rect, stavo::Vector2 position);
  static void SetRightTopPosition(stavo::RectTransform& rect, stavo::Vector2 position);

  // The alpha of the UI graphic on the same object, its tint kept; nothing without one.
  static void SetAlpha(stavo::RectTransform& rect, float alpha);
};

}  // namespace Plovix::Shell::UIExtensions
