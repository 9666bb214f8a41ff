/*
 * Turns a sprite and its style into one textured quad, or up to nine when it is sliced. DrawSprite
 * fills a paint once from the texture and style. For slicing it cuts the quad and the texel window
 * with CutsOf along both axes, then draws each cell with the same paint and its own part of the
 * window.
 */
#include "Engine/Rendering/SpriteDrawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stavo {
namespace {

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Cut points along one axis of a sliced quad: fractions of the quad and the texel coordinates they
// show. Borders wider than the quad shrink in proportion, as there is no middle left to stretch.
struct SliceCuts {
  // Entry i of both arrays belongs together: the quad shows texel[i] at fraction at[i].
  float at[4];
  float texel[4];
};

SliceCuts CutsOf(float quadLength, float texelStart, float texelEnd, float borderAtStart, float borderAtEnd,
                 float borderScale) {
  float startPixels = borderAtStart * borderScale;
  float endPixels = borderAtEnd * borderScale;
  const float bordersPixels = startPixels + endPixels;
  // The sum was taken before either side changes, so both shrink by the same factor. A quad 30
  // long with borders of 20 and 40 pixels halves them to 10 and 20, putting both inner cuts at
  // about 1/3. The texel cuts stay put, so the border picture is squeezed and not cropped.
  if (bordersPixels > quadLength && bordersPixels > 0) {
    startPixels *= quadLength / bordersPixels;
    endPixels *= quadLength / bordersPixels;
  }
  // A window may run from high to low texels, and its borders must still step inward: from 64 down
  // to 0, a starting border of 8 cuts at 56.
  const float direction = texelEnd >= texelStart ? 1.0f : -1.0f;
  const float length = quadLength > 0 ? quadLength : 1;
  return {{0, startPixels / length, 1 - endPixels / length, 1},
          {texelStart, texelStart + direction * borderAtStart, texelEnd - direction * borderAtEnd, texelEnd}};
}

}  // namespace

TexelWindow TexelWindowOf(const Sprite& sprite, bool flipX, bool flipY) {
  const float textureHeight = sprite.texture ? static_cast<float>(sprite.texture->height()) : 0;
  // Sprite rectangles count y from the bottom and pixel rows from the top. In a texture 100 high,
  // a rectangle from y 10 to 40 gives y0 = 90 and y1 = 60, so an unflipped window already runs
  // downward in y.
  TexelWindow window{sprite.rect.x, textureHeight - sprite.rect.y, sprite.rect.xMax(), textureHeight - sprite.rect.yMax()};
  if (flipX) std::swap(window.x0, window.x1);
  if (flipY) std::swap(window.y0, window.y1);
  return window;
}

void DrawSprite(DrawTarget& target, const PixelRect& clip, const TargetQuad& quad, const Sprite& sprite,
                const SpriteStyle& style) {
  QuadPaint paint;
  if (sprite.texture) {
    // Calling pixels() would make deferred pixels right here, so while they are pending the paint
    // takes their place instead.
    paint.pending = sprite.texture->pendingPixels();
    paint.source = paint.pending != nullptr ? paint.pending->Place() : &sprite.texture->pixels();
  }
  paint.filter = sprite.texture ? sprite.texture->filterMode() : FilterMode::Point;
  paint.tint = style.tint;
  paint.shading = style.shading;
  paint.sector = style.sector;
  paint.window = TexelWindowOf(sprite, style.flipX, style.flipY);
  if (!style.sliced || sprite.border.IsZero() || paint.source == nullptr) {
    target.Quad(clip, quad, paint);
    return;
  }
  const TexelWindow whole = paint.window;
  const SpriteBorder& border = sprite.border;
  // Texel windows run bottom (v = 0) to top; flipping swaps which border sits at the start.
  const SliceCuts across = CutsOf(Length(quad.axisU), whole.x0, whole.x1, style.flipX ? border.right : border.left,
                                  style.flipX ? border.left : border.right, style.borderScale);
  const SliceCuts up = CutsOf(Length(quad.axisV), whole.y0, whole.y1, style.flipY ? border.top : border.bottom,
                              style.flipY ? border.bottom : border.top, style.borderScale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const float u0 = across.at[column];
      const float u1 = across.at[column + 1];
      const float v0 = up.at[row];
      const float v1 = up.at[row + 1];
      // Drops cells without extent, such as the left column of a sprite with no left border.
      if (u1 <= u0 || v1 <= v0) continue;
      const TargetQuad piece{quad.corner + quad.axisU * u0 + quad.axisV * v0, quad.axisU * (u1 - u0),
                             quad.axisV * (v1 - v0)};
      paint.window = {across.texel[column], up.texel[row], across.texel[column + 1], up.texel[row + 1]};
      target.Quad(clip, piece, paint);
    }
  }
}

}  // namespace stavo
