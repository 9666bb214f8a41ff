/*
 * Starts the can's animation through the animator on its own object; without an animator nothing
 * happens.
 */
#include "Game/Core/Misc/TrashCan.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Game {

void TrashCan::Play() {
  if (auto animator = GetSceneObject().GetComponent<stavo::Animator>()) animator->Play(TrashState);
}

}  // namespace Plovix::Game
