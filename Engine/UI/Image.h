#pragma once
// A UI picture on the element's rectangle: a sprite tinted by the graphic's colour (a plain rectangle
// of the colour without sprite), drawn whole (simple), 9-sliced with its borders at their size in
// canvas units (sliced), or partly (filled: a horizontal or vertical share from an edge, or a radial
// sector around the centre). A material with the "UI/Mask" shader draws its "_Color" over the
// rectangle except where its "_MaskTex" is opaque. Drawn by the UI's canvas pass.

#include <memory>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace stavo {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
// 2 top, 3 left.

class Image : public Graphic {
 public:
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

  ImageType type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0 .. 1.
  void SetFillAmount(float amount);

  // Fits the sprite's shape into the rectangle instead of stretching it (simple and filled).
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  // None: the default shader.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // The sprite's pixel size in canvas units (100 canvas units per sprite unit) on the RectTransform.
  void SetNativeSize();

  void Draw(UIDrawContext& context) const override;
  const Texture* Picture() const override { return sprite_ ? sprite_->texture.get() : nullptr; }

 private:
  std::shared_ptr<const Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
  std::shared_ptr<Material> material_;
};

}  // namespace stavo
