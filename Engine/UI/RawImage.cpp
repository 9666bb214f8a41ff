/*
 * Draws the element as one tinted quad, with the texture's pixels as its source when there are
 * any.
 */
#include "Engine/UI/RawImage.h"

#include "Engine/Rendering/ColorBytes.h"
#include "Engine/UI/UIDrawing.h"

namespace stavo {

void RawImage::Draw(UIDrawContext& context) const {
  QuadPaint paint;
  if (texture_ && !texture_->pixels().empty()) {
    const auto width = static_cast<float>(texture_->width());
    const auto height = static_cast<float>(texture_->height());
    paint.source = &texture_->pixels();
    paint.filter = texture_->filterMode();
    // Turns uv fractions into pixels counted from the top, so y is flipped: the full uv rectangle
    // on a 64 by 32 texture gives 0, 32, 64, 0.
    paint.window = {uvRect_.x * width, height - uvRect_.y * height, uvRect_.xMax() * width,
                    height - uvRect_.yMax() * height};
  }
  Color tint = color() * context.tint;
  tint.a *= context.alpha;
  paint.tint = ToRgba8(tint);
  context.target.Quad(PixelsOf(context.clip, context.target.height()), QuadOnTarget(context.rect, context.target.height()),
                      paint);
}

}  // namespace stavo
