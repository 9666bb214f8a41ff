#pragma once
// The two images of an on-off button, as the scene gives them.

#include <memory>

#include "Engine/Rendering/Sprite.h"

namespace Plovix::Shell {

struct ToggleSprites {
  std::shared_ptr<const stavo::Sprite> onSprite;
  std::shared_ptr<const stavo::Sprite> offSprite;

  const std::shared_ptr<const stavo::Sprite>& For(bool on) const { return on ? onSprite : offSprite; }
};

}  // namespace Plovix::Shell
