/*
 * Turns a glyph's pen and baseline position into a top-down place in the target and has the target
 * blend the pixels that lie in the bitmap, the target and the clip alike.
 */
#include "Engine/UI/Fonts/GlyphDrawing.h"

#include <algorithm>
#include <cmath>

namespace stavo {
namespace {

std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

void DrawGlyph(DrawTarget& target, const GlyphBitmap& bitmap, int penX, int baseline, Color color,
               const ScreenRect& clip) {
  const Rgba8 ink{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  if (ink.a == 0 || bitmap.coverage.empty()) return;
  const auto height = static_cast<float>(target.height());
  const int left = penX + bitmap.left;
  const int top = target.height() - (baseline + bitmap.top);  // the bitmap's first row in the target
  // Pixel x has its centre at x + 0.5: a clip from 10.2 to 20.5 gives ceil(9.7) = 10 and
  // floor(20.0) + 1 = 21, an exclusive end.
  const PixelRect area{
      std::max({left, 0, static_cast<int>(std::ceil(clip.min.x - 0.5f))}),
      std::max({top, 0, static_cast<int>(std::ceil(height - clip.max.y - 0.5f))}),
      std::min({left + bitmap.width, target.width(), static_cast<int>(std::floor(clip.max.x - 0.5f)) + 1}),
      std::min({top + bitmap.height, target.height(), static_cast<int>(std::floor(height - clip.min.y - 0.5f)) + 1})};
  if (area.empty()) return;
  target.Coverage({bitmap.coverage.data(), bitmap.width, bitmap.height, left, top}, area, ink);
}

}  // namespace stavo
