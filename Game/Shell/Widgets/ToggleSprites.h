#pragma once
// The two images of an on-off button, as the scene gives them, and the button's icon (its first child's
// image) showing the one of a state. Main thread only.

#include "Engine/UI/Button.h"
#include "Engine/UI/UIAssets.h"

namespace Plovix::Shell {

struct ToggleSprites {
  stavo::Sprite onSprite;
  stavo::Sprite offSprite;

  const stavo::Sprite& For(bool on) const { return on ? onSprite : offSprite; }
  // The icon takes the state's sprite at its native size; a button without an icon stays as it is.
  void ShowOn(const stavo::Button& button, bool on) const;
};

}  // namespace Plovix::Shell
