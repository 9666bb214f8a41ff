#pragma once
// Resizing a UI rectangle around its pivot: the point the pivot marks stays where it is, whatever the
// anchors, so a square sized after it was placed keeps its place. Main thread, like the rectangle.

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
  // The lower-left corner moves by −(change × pivot), the upper-right one by +(change × (1 − pivot)).
  static void SetSize(stavo::RectTransform& rect, stavo::Vector2 size);
};

}  // namespace Plovix::Shell::UIExtensions
