#pragma once
// A graphic that draws nothing: an invisible area that takes the pointer (a raycast target), such as
// the blocker behind a popup.

#include "Engine/UI/Graphic.h"

namespace stavo {

class NonDrawingGraphic final : public Graphic {
 public:
  void Draw(UIDrawContext&) const override {}
};

}  // namespace stavo
