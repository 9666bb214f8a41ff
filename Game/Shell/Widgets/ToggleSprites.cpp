/*
 * Swaps the sprite on a button's first child, then resizes the icon, because the on and off
 * sprites may differ in size.
 */
#include "Game/Shell/Widgets/ToggleSprites.h"

#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Game/Shell/UI/ISpriteImage.h"

namespace Plovix::Shell {

void ToggleSprites::ShowOn(const stavo::Button& button, bool on) const {
  const std::vector<stavo::Transform*>& children = button.GetTransform().Children();
  if (children.empty()) return;
  if (auto icon = children.front()->GetSceneObject().GetComponent<ISpriteImage>()) {
    icon->SetSprite(For(on));
    icon->SetNativeSize();
  }
}

}  // namespace Plovix::Shell
