#pragma once
// Base of everything a canvas draws (images, texts): a colour, whether the element takes the player's
// pointer, and how it draws itself. The renderer calls Draw in canvas order during the render phase
// (never when headless); pointer input finds the top raycast target under a point.

#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/DrawTarget.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo {

// What a graphic draws into. Borrowed for one Draw call.
struct UIDrawContext {
  DrawTarget& target;
  // The element's rectangle in screen pixels, origin at the lower left (the target's last row).
  ScreenRect rect;
  // Nothing outside it is drawn (viewports, masks and the target's edges).
  ScreenRect clip;
  // Screen pixels per canvas unit, for sizes given in canvas units (font sizes, borders).
  float scale = 1;
  // The product of the alphas above the element.
  float alpha = 1;
  // The product of the state tints at and above the element (a button that takes no clicks dims
  // everything drawn on it), over the graphic's own colour.
  Color tint = Color::White();
};

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  virtual void Draw(UIDrawContext& context) const = 0;
  // The picture Draw shows, if any.
  virtual const Texture* Picture() const { return nullptr; }

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace stavo
