/*
 * Draws a picture in one of several ways, chosen in Draw. A mask material paints its own quad and
 * ends there; otherwise the sprite goes to DrawSprite whole, with a radial sector, or cut to a
 * linear share. The tint multiplies the graphic's colour, the context's tint and alpha, and the
 * material's "_Color" when there is one.
 */
#include "Engine/UI/Image.h"

#include <algorithm>

#include "Engine/Rendering/ColorBytes.h"
#include "Engine/Rendering/SpriteDrawing.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIDrawing.h"

namespace stavo {
namespace {

// Canvas units per sprite unit, as sprites are authored for 100 pixels per unit.
constexpr float kReferencePixelsPerUnit = 100;

// The sprite's shape fitted inside the rectangle, placed by the pivot.
ScreenRect Fitted(const ScreenRect& rect, const Sprite& sprite, Vector2 pivot) {
  const Vector2 size = rect.size();
  // An empty sprite or rectangle has no ratio to divide by, so the rectangle is kept as it is.
  if (sprite.rect.width <= 0 || sprite.rect.height <= 0 || size.x <= 0 || size.y <= 0) return rect;
  const float spriteRatio = sprite.rect.width / sprite.rect.height;
  Vector2 fitted = size;
  // A square sprite in a 200 x 100 rectangle: 2 > 1, so the width shrinks to 100, and a pivot x of
  // 0.5 leaves 50 free on either side.
  if (size.x / size.y > spriteRatio) {
    fitted.x = size.y * spriteRatio;
  } else {
    fitted.y = size.x / spriteRatio;
  }
  const Vector2 min{rect.min.x + (size.x - fitted.x) * pivot.x, rect.min.y + (size.y - fitted.y) * pivot.y};
  return {min, min + fitted};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  const auto rect = GetSceneObject().GetComponent<RectTransform>();
  if (!rect || !sprite_ || sprite_->pixelsPerUnit <= 0) return;
  // At 50 pixels per unit a pixel takes 2 canvas units, so a sprite 64 pixels wide becomes 128
  // wide.
  const float canvasUnitsPerPixel = kReferencePixelsPerUnit / sprite_->pixelsPerUnit;
  rect->SetSizeDelta({sprite_->rect.width * canvasUnitsPerPixel, sprite_->rect.height * canvasUnitsPerPixel});
}

void Image::Draw(UIDrawContext& context) const {
  DrawTarget& target = context.target;
  const PixelRect clip = PixelsOf(context.clip, target.height());
  Color tint = color() * context.tint;
  tint.a *= context.alpha;

  // The mask ignores the sprite, image type and fill.
  if (material_ && material_->shader() == MaterialShader::UIMask) {
    QuadPaint paint;
    const auto mask = material_->GetTexture("_MaskTex");
    paint.source = mask ? &mask->pixels() : nullptr;
    if (mask) paint.window = {0, static_cast<float>(mask->height()), static_cast<float>(mask->width()), 0};
    paint.filter = FilterMode::Point;
    paint.shading = QuadShading::MaskOut;
    paint.tint = ToRgba8(material_->GetColor("_Color").value_or(Color::White()) * tint);
    target.Quad(clip, QuadOnTarget(context.rect, target.height()), paint);
    return;
  }
  if (material_) tint = tint * material_->GetColor("_Color").value_or(Color::White());

  // Stands in for a missing sprite, so the code below can read its fields without null checks.
  const Sprite blank;
  const Sprite& picture = sprite_ ? *sprite_ : blank;
  ScreenRect rect = context.rect;
  const auto rectTransform = GetSceneObject().GetComponent<RectTransform>();
  if (preserveAspect_ && type_ != ImageType::Sliced && sprite_) {
    rect = Fitted(rect, picture, rectTransform ? rectTransform->pivot() : Vector2{0.5f, 0.5f});
  }
  SpriteStyle style;
  style.tint = ToRgba8(tint);
  style.sliced = type_ == ImageType::Sliced;
  // Screen pixels per sprite pixel: a scale of 2 and 50 pixels per unit give 2 * 100 / 50 = 4. The
  // fallback of 100 avoids a division by zero.
  style.borderScale = context.scale * kReferencePixelsPerUnit / (picture.pixelsPerUnit > 0 ? picture.pixelsPerUnit : 100);

  if (type_ != ImageType::Filled || fillAmount_ >= 1) {
    DrawSprite(target, clip, QuadOnTarget(rect, target.height()), picture, style);
    return;
  }
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == FillMethod::Radial360) {
    // Degrees counterclockwise from the right of the origins bottom, right, top, left.
    static constexpr float kOriginDegrees[] = {-90, 0, 90, 180};
    // The clamp keeps an origin set out of range inside the table; an amount of 0.25 sweeps 90
    // degrees.
    const QuadSector sector{kOriginDegrees[std::clamp(fillOrigin_, 0, 3)], fillAmount_ * 360, fillClockwise_};
    // The style only points at the sector, so the draw has to happen before this block ends.
    style.sector = &sector;
    DrawSprite(target, clip, QuadOnTarget(rect, target.height()), picture, style);
    return;
  }
  // A linear fill shows the share of the picture next to its origin edge, unstretched.
  const bool horizontal = fillMethod_ == FillMethod::Horizontal;
  // For a linear fill, an origin other than 1 counts as the left or bottom edge.
  const bool fromFarEdge = fillOrigin_ == 1;
  Sprite share = picture;
  ScreenRect shown = rect;
  // Rectangle and sprite are cut by the same factor, which keeps the picture's scale: at 0.25 a
  // rectangle 200 wide shows 50 of it, with 16 of 64 sprite pixels. From the far edge the share
  // starts at xMax() - 16, so its width must be cut before its x is set.
  if (horizontal) {
    const float cut = rect.size().x * fillAmount_;
    share.rect.width *= fillAmount_;
    if (fromFarEdge) {
      shown.min.x = rect.max.x - cut;
      share.rect.x = picture.rect.xMax() - share.rect.width;
    } else {
      shown.max.x = rect.min.x + cut;
    }
  } else {
    const float cut = rect.size().y * fillAmount_;
    share.rect.height *= fillAmount_;
    if (fromFarEdge) {
      shown.min.y = rect.max.y - cut;
      share.rect.y = picture.rect.yMax() - share.rect.height;
    } else {
      shown.max.y = rect.min.y + cut;
    }
  }
  DrawSprite(target, clip, QuadOnTarget(shown, target.height()), share, style);
}

}  // namespace stavo
