#pragma once
// An image whose sprite code swaps, as the on-off icons see it. The engine's UI image implements it
// through the shell's adapter; tests use a plain one.

#include "Engine/UI/UIAssets.h"

namespace Plovix::Shell {

class ISpriteImage {
 public:
  virtual ~ISpriteImage() = default;
  virtual void SetSprite(const stavo::Sprite& sprite) = 0;
  // Sizes the image's rectangle to its sprite's pixels.
  virtual void SetNativeSize() = 0;
};

}  // namespace Plovix::Shell
