/*
 * Blends an ink into target rows pixel by pixel, weighting it by mask coverage and ink opacity in
 * integer arithmetic. The surface overload only wraps its target as rows and forwards. Nothing is
 * clipped here, so the area must already fit.
 */
#include "Engine/Rendering/CoverageRaster.h"

namespace stavo {
namespace {

// value / 255, rounded, for 0 … 255 * 255, without a division: blending runs per pixel of every glyph.
int DivideBy255(int value) { return ((value + 128) * 257) >> 16; }

std::uint8_t Mix(std::uint8_t source, std::uint8_t destination, int alpha) {
  // The two weights add up to 255, so the sum stays within DivideBy255's range.
  return static_cast<std::uint8_t>(DivideBy255(source * alpha + destination * (255 - alpha)));
}

}  // namespace

void DrawCoverage(PixelSurface& target, const CoverageMask& mask, const PixelRect& area, Rgba8 ink) {
  DrawCoverage(PixelRows::Of(target), mask, area, ink);
}

void DrawCoverage(const PixelRows& target, const CoverageMask& mask, const PixelRect& area, Rgba8 ink) {
  const int opacity = ink.a;
  const Rgba8 opaqueInk{ink.r, ink.g, ink.b, 255};
  for (int y = area.y0; y < area.y1; ++y) {
    const std::uint8_t* coverage = mask.values + static_cast<std::ptrdiff_t>(y - mask.top) * mask.width;
    Rgba8* row = target.Row(y);
    for (int x = area.x0; x < area.x1; ++x) {
      // Coverage 128 with opacity 128 gives 16384 / 255, rounded to 64.
      const int alpha = DivideBy255(coverage[x - mask.left] * opacity);
      if (alpha == 0) continue;
      Rgba8& pixel = row[x];
      if (alpha == 255) {
        pixel = opaqueInk;
        continue;
      }
      pixel.r = Mix(opaqueInk.r, pixel.r, alpha);
      pixel.g = Mix(opaqueInk.g, pixel.g, alpha);
      pixel.b = Mix(opaqueInk.b, pixel.b, alpha);
      // An opaque pixel stays opaque: at alpha 64 this is 64 + 191 = 255.
      pixel.a = static_cast<std::uint8_t>(alpha + DivideBy255(pixel.a * (255 - alpha)));
    }
  }
}

}  // namespace stavo
