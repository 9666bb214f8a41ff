/*
 * Gives screen pixels per canvas unit, as a fixed factor or from the ratios of screen to reference
 * size.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace stavo {

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  if (mode_ == CanvasScaleMode::ConstantPixelSize) return scaleFactor_;
  // Negated so that NaN fails too, before the divisions and logarithms.
  if (!(referenceResolution_.x > 0 && referenceResolution_.y > 0 && screenSize.x > 0 && screenSize.y > 0)) return 1;
  const float widthLog = std::log2(screenSize.x / referenceResolution_.x);
  const float heightLog = std::log2(screenSize.y / referenceResolution_.y);
  // A 1600 by 600 screen against 800 by 600 gives logs 1 and 0; weight 0.5 yields about 1.41.
  return std::exp2(widthLog + (heightLog - widthLog) * match_);
}

}  // namespace stavo
