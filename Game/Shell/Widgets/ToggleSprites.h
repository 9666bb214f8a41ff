#pragma once
// The two images of an on-off button, as the scene gives them (shared, never copied), and the button's
// icon (its first child's image) showing the one of a state. Main thread only.

#include <memory>

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Button.h"

namespace Plovix::Shell {

struct ToggleSprites {
  std::shared_ptr<const stavo::Sprite> onSprite;
  std::shared_ptr<const stavo::Sprite> offSprite;

  const std::shared_ptr<const stavo::Sprite>& For(bool on) const { return on ? onSprite : offSprite; }
  // The icon takes the state's sprite at its native size; a button without an icon stays as it is.
  void ShowOn(const stavo::Button& button, bool on) const;
};

}  // namespace Plovix::Shell
