/*
 * Looks the button up again on every call instead of holding a pointer, so a button added or
 * destroyed after the adapter is noticed at the next call.
 */
#include "Game/Shell/UI/ButtonAdapter.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"

namespace Plovix::Shell {

stavo::Button* ButtonAdapter::Target() const { return GetSceneObject().GetComponent<stavo::Button>().Get(); }

bool ButtonAdapter::interactable() const {
  const stavo::Button* button = Target();
  return button && button->interactable();
}

void ButtonAdapter::SetInteractable(bool interactable) {
  if (stavo::Button* button = Target()) button->SetInteractable(interactable);
}

}  // namespace Plovix::Shell
