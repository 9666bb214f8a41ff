/*
 * Polls once per frame until an animation is over, testing the reference again before each read
 * because its object may be destroyed while the routine is suspended.
 */
#include "Game/Core/Actions/AnimatorWaits.h"

#include "Game/Core/Blocks/MergeAnimation.h"

namespace Plovix::Game {

bool IsAnimatorInIdle(const stavo::Animator& animator) { return animator.CurrentState(0) == "Idle"; }

stavo::Routine WaitForAnimation(stavo::Ref<stavo::Animator> animator) {
  while (animator && !IsAnimatorInIdle(*animator)) co_yield stavo::NextFrame{};
}

stavo::Routine WaitForMergeAnimation(stavo::Ref<MergeAnimation> animation) {
  while (animation && !animation->didFinish()) co_yield stavo::NextFrame{};
}

}  // namespace Plovix::Game
