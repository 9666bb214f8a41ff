#pragma once
// Puts a sprite on a quad of a target: stretched whole, or 9-sliced so that its borders keep their
// size while the middle stretches. Shared by world sprite renderers and UI images. A sprite without
// texture fills the quad with the tint.

#include "Engine/Rendering/DrawTarget.h"
#include "Engine/Rendering/QuadRaster.h"
#include "Engine/Rendering/Sprite.h"

namespace stavo {

struct SpriteStyle {
  Rgba8 tint{255, 255, 255, 255};
  bool sliced = false;
  // Target pixels per border texel (a sliced sprite's borders scale with the view, not with the quad).
  float borderScale = 1;
  bool flipX = false;
  bool flipY = false;
  QuadShading shading = QuadShading::Tinted;
  const QuadSector* sector = nullptr;
};

// The sprite's rectangle as a window of its texture's pixels (rows top-down), mirrored as asked.
TexelWindow TexelWindowOf(const Sprite& sprite, bool flipX = false, bool flipY = false);

void DrawSprite(DrawTarget& target, const PixelRect& clip, const TargetQuad& quad, const Sprite& sprite,
                const SpriteStyle& style);

}  // namespace stavo
