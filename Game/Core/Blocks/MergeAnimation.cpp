/*
 * Runs one animation object: Awake gathers its sprite renderers and registers for the clip's end
 * message, Play fires the animator's trigger, and the end message deactivates the object and sets
 * the flag behind didFinish().
 */
#include "Game/Core/Blocks/MergeAnimation.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Game {

void MergeAnimation::Awake() {
  allSpriteRenderers_ = GetSceneObject().GetComponentsInChildren<stavo::SpriteRenderer>(true);
  RegisterMessage(EndEvent, [this](const sys::Object&) { OnAnimationEnd(); });
}

void MergeAnimation::Play() {
  if (auto animator = GetSceneObject().GetComponent<stavo::Animator>()) animator->SetTrigger(MergeTrigger);
}

void MergeAnimation::SetVisible(bool visible) {
  for (const auto& renderer : allSpriteRenderers_) {
    // The list dates from Awake, so a reference that has become empty since is skipped.
    if (renderer) renderer->SetEnabled(visible);
  }
}

void MergeAnimation::SetColor(stavo::Color color) {
  for (const auto& renderer : allSpriteRenderers_) {
    if (renderer) renderer->SetColor(color);
  }
}

void MergeAnimation::OnAnimationEnd() {
  GetSceneObject().SetActive(false);
  didFinish_ = true;
}

}  // namespace Plovix::Game
