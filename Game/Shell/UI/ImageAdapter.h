#pragma once
// The engine's UI Image on the same object, as the shell's screens see a picture: a tint and a fill
// share (IFillImage), and a sprite that code swaps (ISpriteImage). Add it next to the image; it keeps
// nothing of its own, so what is drawn and what the screens read are always the same. Until an image
// is on the object (or after it is destroyed) changes are dropped and it reads white and empty.
// Main thread only, like the image.

#include <memory>

#include "Engine/Rendering/Color.h"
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

  void SetSprite(std::shared_ptr<const stavo::Sprite> sprite) override;
  void SetNativeSize() override;

 private:
  stavo::Image* Target() const;
};

}  // namespace Plovix::Shell
