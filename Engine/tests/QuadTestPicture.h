#pragma once
// The picture the quad raster's tests draw from: flat runs across, a gradient that repeats rows, a
// transparent corner, a half-transparent rim and a hard edge between unlike colours, so that every
// branch of the samplers is taken; and how many pixels two drawings of it differ in.

#include <cstdint>

#include "Engine/Rendering/PixelSurface.h"

namespace stavo {

inline PixelSurface QuadTestPicture() {
  PixelSurface pixels(24, 20);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const auto shade = static_cast<std::uint8_t>(200 - (y / 3) * 7);
      Rgba8 texel = x < 16 ? Rgba8{shade, 90, 40, 255} : Rgba8{30, shade, 220, 255};
      if (x + y < 6) texel.a = 0;
      if (x + y == 6 || y == 19) texel.a = 128;
      pixels.at(x, y) = texel;
    }
  }
  return pixels;
}

// Surfaces of the same size.
inline int DifferingPixels(const PixelSurface& a, const PixelSurface& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.at(x, y) == b.at(x, y) ? 0 : 1;
  }
  return differing;
}

}  // namespace stavo
