#pragma once
// Sets how many screen pixels a canvas unit covers, for the canvas on the same object: a constant
// factor, or, scaling with the screen size, the reference resolution's width and height matched by a
// weight between them (0: width, 1: height, blended on a logarithmic scale so that a screen twice as
// wide and half as high at 0.5 keeps a factor of 1).

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace stavo {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
 public:
  CanvasScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(CanvasScaleMode mode) { mode_ = mode; }
  // Of a constant pixel size; must be positive (others are ignored).
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor) {
    if (factor > 0) scaleFactor_ = factor;
  }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
  // Clamped to 0 .. 1.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);

  // Screen pixels per canvas unit on a screen (or camera area) of that size.
  float ScaleFor(Vector2 screenSize) const;

 private:
  CanvasScaleMode mode_ = CanvasScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1;
  Vector2 referenceResolution_{800, 600};
  float match_ = 0;
};

}  // namespace stavo
