#pragma once
// The two images of an on-off button, as the scene gives them.

#include "Engine/UI/UIAssets.h"

namespace Plovix::Shell {

struct ToggleSprites {
  stavo::Sprite onSprite;
  stavo::Sprite offSprite;

  const stavo::Sprite& For(bool on) const { return on ? onSprite : offSprite; }
};

}  // namespace Plovix::Shell
