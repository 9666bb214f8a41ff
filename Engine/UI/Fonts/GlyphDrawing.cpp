#include "Engine/UI/Fonts/GlyphDrawing.h"

#include <algorithm>
#include <cmath>

namespace stavo {
namespace {

std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// value / 255, rounded, for 0 … 255 * 255, without a division: blending runs per pixel of every glyph.
int DivideBy255(int value) { return ((value + 128) * 257) >> 16; }

std::uint8_t Mix(std::uint8_t source, std::uint8_t destination, int alpha) {
  return static_cast<std::uint8_t>(DivideBy255(source * alpha + destination * (255 - alpha)));
}

}  // namespace

void DrawGlyph(PixelSurface& target, const GlyphBitmap& bitmap, int penX, int baseline, Color color,
               const ScreenRect& clip) {
  const int opacity = Channel(color.a);
  if (opacity == 0 || bitmap.coverage.empty()) return;
  const Rgba8 ink{Channel(color.r), Channel(color.g), Channel(color.b), 255};
  const auto height = static_cast<float>(target.height());
  const int left = penX + bitmap.left;
  const int top = target.height() - (baseline + bitmap.top);  // the bitmap's first row in the surface
  const int xFrom = std::max({left, 0, static_cast<int>(std::ceil(clip.min.x - 0.5f))});
  const int xTo = std::min({left + bitmap.width - 1, target.width() - 1, static_cast<int>(std::floor(clip.max.x - 0.5f))});
  const int yFrom = std::max({top, 0, static_cast<int>(std::ceil(height - clip.max.y - 0.5f))});
  const int yTo =
      std::min({top + bitmap.height - 1, target.height() - 1, static_cast<int>(std::floor(height - clip.min.y - 0.5f))});
  for (int y = yFrom; y <= yTo; ++y) {
    const std::uint8_t* coverage = bitmap.coverage.data() + static_cast<std::size_t>((y - top) * bitmap.width);
    Rgba8* row = &target.at(0, y);
    for (int x = xFrom; x <= xTo; ++x) {
      const int alpha = DivideBy255(coverage[x - left] * opacity);
      if (alpha == 0) continue;
      Rgba8& pixel = row[x];
      if (alpha == 255) {
        pixel = ink;
        continue;
      }
      pixel.r = Mix(ink.r, pixel.r, alpha);
      pixel.g = Mix(ink.g, pixel.g, alpha);
      pixel.b = Mix(ink.b, pixel.b, alpha);
      pixel.a = static_cast<std::uint8_t>(alpha + DivideBy255(pixel.a * (255 - alpha)));
    }
  }
}

}  // namespace stavo
