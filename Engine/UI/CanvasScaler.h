#pragma once
// Scales a canvas so that its layout, made for the reference resolution, fills the screen. State only
// when headless.

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace stavo {

class CanvasScaler final : public Component {
 public:
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }

 private:
  Vector2 referenceResolution_{800, 600};
};

}  // namespace stavo
