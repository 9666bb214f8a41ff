#pragma once
// A surface's pixels as the drawing loops write them, taken from the surface once per drawing: the
// taking counts as the write for the surface's content stamp, so the bands of one drawing can write
// their own rows on several threads without touching the surface itself. Borrowed for one drawing.

#include <cstddef>

#include "Engine/Rendering/PixelSurface.h"

namespace stavo {

struct PixelRows {
  Rgba8* pixels = nullptr;
  int width = 0;
  int height = 0;

  static PixelRows Of(PixelSurface& surface) { return {surface.data(), surface.width(), surface.height()}; }
  Rgba8* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * width; }
};

}  // namespace stavo
