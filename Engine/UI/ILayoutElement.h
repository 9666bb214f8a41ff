#pragma once
// What auto layout asks of a UI element and what it tells a layout controller. Elements answer their
// preferred size in their parent's units from their content (a text's extent, a sprite's native size,
// a layout group's children); controllers set rectangles, the horizontal axis of a whole tree before its
// vertical axis, since a wrapped text's preferred height depends on the width it was given. Both are
// implemented by components on an object with a RectTransform; LayoutRebuilder drives them.

namespace stavo {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float preferredWidth() const = 0;
  virtual float preferredHeight() const = 0;
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

}  // namespace stavo
