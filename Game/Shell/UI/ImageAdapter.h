#pragma once
// The engine's Image on the same object, as the shell's screens see a picture: tinted and filled
// (IFillImage) and with a sprite code swaps (ISpriteImage). Add it next to the image; it keeps no state
// of its own. Until an image is on the object (or after it is destroyed) it reads white and empty, and
// what is set through it is dropped. Main thread only, like the image.

#include "Engine/Scene/Component.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/UI/ISpriteImage.h"

namespace stavo {
class Image;
}

namespace Plovix::Shell {

class ImageAdapter final : public stavo::Component, public IFillImage, public ISpriteImage {
 public:
  stavo::Color color() const override;
  void SetColor(stavo::Color color) override;
  float fillAmount() const override;
  void SetFillAmount(float fill) override;

  void SetSprite(const stavo::Sprite& sprite) override;
  void SetNativeSize() override;

 private:
  stavo::Image* Target() const;
};

}  // namespace Plovix::Shell
