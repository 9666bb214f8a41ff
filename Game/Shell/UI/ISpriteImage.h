#pragma once
// An image whose sprite code swaps, as the on-off icons see it. The engine's UI image implements it
// through the shell's adapter (ImageAdapter); tests use a plain one. Sprites are shared, never copied.

#include <memory>

#include "Engine/Rendering/Sprite.h"

namespace Plovix::Shell {

class ISpriteImage {
 public:
  virtual ~ISpriteImage() = default;
  virtual void SetSprite(std::shared_ptr<const stavo::Sprite> sprite) = 0;
  // Sizes the image's rectangle to its sprite's pixels.
  virtual void SetNativeSize() = 0;
};

}  // namespace Plovix::Shell
