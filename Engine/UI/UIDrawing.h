#pragma once
// From the UI's screen rectangles (lower-left origin) to the drawing loop's target coordinates (rows
// from the top), for the graphics' Draw.

#include <cmath>

#include "Engine/Rendering/PixelRect.h"
#include "Engine/Rendering/QuadRaster.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo {

inline TargetQuad QuadOnTarget(const ScreenRect& rect, int targetHeight) {
  const Vector2 size = rect.size();
  return {{rect.min.x, static_cast<float>(targetHeight) - rect.min.y}, {size.x, 0}, {0, -size.y}};
}

inline PixelRect PixelsOf(const ScreenRect& clip, int targetHeight) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const auto height = static_cast<float>(targetHeight);
  return {round(clip.min.x), round(height - clip.max.y), round(clip.max.x), round(height - clip.min.y)};
}

}  // namespace stavo
