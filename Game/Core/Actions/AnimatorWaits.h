#pragma once
// The waits the merge and explosion routines share for their animation objects.

#include "Engine/Animation/Animator.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"

namespace Plovix::Game {

class MergeAnimation;

// The animator's current state on layer 0 is "Idle".
bool IsAnimatorInIdle(const stavo::Animator& animator);
// Done when the animator is gone or back in "Idle".
stavo::Routine WaitForAnimation(stavo::Ref<stavo::Animator> animator);
// Done when the animation object is gone or its animation has ended.
stavo::Routine WaitForMergeAnimation(stavo::Ref<MergeAnimation> animation);

}  // namespace Plovix::Game
