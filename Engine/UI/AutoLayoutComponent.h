#pragma once
// Base of the layout controllers that keep their rectangles up to date on their own: in the late-update
// phase of every frame, the topmost active controller of a tree lays the whole tree below it out
// (LayoutRebuilder), so parents are laid out before their children whatever order they were made in.

#include "Engine/Scene/Component.h"
#include "Engine/UI/ILayoutElement.h"

namespace stavo {

class AutoLayoutComponent : public Component, public ILayoutController {
 protected:
  void LateUpdate() override;

 private:
  bool HasControllingAncestor() const;
};

}  // namespace stavo
