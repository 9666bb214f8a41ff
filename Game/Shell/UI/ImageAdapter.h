#pragma once
// The engine's Image on the same object, as the shell's screens see a picture: a tint and a fill share
// (IFillImage), and a sprite the on-off icons swap (ISpriteImage). Add it next to the image; it keeps no state of its own, so what the image draws and what
// the screens read are always the same. Until an image is on the object (or after it is destroyed)
// tints and fills set through it are dropped and it reads white and empty. Main thread only.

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

  // A sprite given only by name is loaded from Assets/Sprites.
  void SetSprite(const stavo::Sprite& sprite) override;
  void SetNativeSize() override;

 private:
  stavo::Image* Target() const;
};

}  // namespace Plovix::Shell
