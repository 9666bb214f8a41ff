#pragma once
// Blends one colour into a surface through a coverage mask (a character's, a caret's): each pixel
// takes the ink by its coverage times the ink's alpha. Any thread, on surfaces no other thread touches.

#include <cstdint>

#include "Engine/Rendering/PixelRect.h"
#include "Engine/Rendering/PixelRows.h"
#include "Engine/Rendering/PixelSurface.h"

namespace stavo {

// Coverage values 0 .. 255, rows from the top, placed with its first value on the target's pixel
// (left, top).
struct CoverageMask {
  const std::uint8_t* values = nullptr;
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
};

// Only the pixels of `area`, which must lie inside both the mask and the target; `ink.a` is the ink's
// opacity.
void DrawCoverage(PixelSurface& target, const CoverageMask& mask, const PixelRect& area, Rgba8 ink);
// The same into rows taken from a surface.
void DrawCoverage(const PixelRows& target, const CoverageMask& mask, const PixelRect& area, Rgba8 ink);

}  // namespace stavo
