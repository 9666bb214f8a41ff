#pragma once
// A UI picture straight from a texture or render texture: the part of it under the uv rectangle
// (fractions from its lower left), stretched over the element's rectangle and tinted by the colour.
// Without texture it draws the plain colour.

#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Graphic.h"

namespace stavo {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect uv) { uvRect_ = uv; }

  void Draw(UIDrawContext& context) const override;
  const Texture* Picture() const override { return texture_.get(); }

 private:
  std::shared_ptr<const Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace stavo
