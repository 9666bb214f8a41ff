#pragma once
// Blends a character's coverage in one colour into a draw target, nothing outside a clip rectangle.
// Render phase, main thread.

#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/DrawTarget.h"
#include "Engine/UI/Fonts/TtfFont.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo {

// `penX` and `baseline` in screen pixels (origin at the lower left, the target's last row); a pixel is
// drawn when its centre lies in `clip`. `color.a` already holds every alpha applied.
void DrawGlyph(DrawTarget& target, const GlyphBitmap& bitmap, int penX, int baseline, Color color,
               const ScreenRect& clip);

}  // namespace stavo
