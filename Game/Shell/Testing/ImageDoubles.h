/*
 * Stand in for UI images by storing what is set and handing it back, without drawing anything.
 */
#pragma once
// Images that only keep what code sets on them, for scenes without UI images.

#include <memory>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/UI/ISpriteImage.h"

namespace Plovix::Shell::Testing {

// Values are kept exactly as given, with no clamping: a fill of 1.5 reads back as 1.5.
class FillImage final : public stavo::Component, public IFillImage {
 public:
  stavo::Color color() const override { return color_; }
  void SetColor(stavo::Color color) override { color_ = color; }
  float fillAmount() const override { return fill_; }
  void SetFillAmount(float fill) override { fill_ = fill; }

 private:
  stavo::Color color_;
  float fill_ = 0;
};

// Shares ownership of the sprite, and holds null until one is set.
class SpriteImage final : public stavo::Component, public ISpriteImage {
 public:
  void SetSprite(std::shared_ptr<const stavo::Sprite> sprite) override { sprite_ = std::move(sprite); }
  // Records only that the call was made; a later SetSprite does not clear it.
  void SetNativeSize() override { nativeSize_ = true; }
  const std::shared_ptr<const stavo::Sprite>& sprite() const { return sprite_; }
  bool nativeSize() const { return nativeSize_; }

 private:
  std::shared_ptr<const stavo::Sprite> sprite_;
  bool nativeSize_ = false;
};

}  // namespace Plovix::Shell::Testing
