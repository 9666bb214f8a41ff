/*
 * Moves the listed animators on each call, in the order they were added; animators add and remove
 * themselves in OnEnable and OnDisable.
 */
#include "Engine/Animation/AnimatorRunner.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"

namespace stavo {

void AnimatorRunner::Add(Animator& animator) { animators_.emplace_back(animator); }

void AnimatorRunner::Remove(const Animator& animator) {
  std::erase_if(animators_, [&animator](const Ref<Animator>& entry) { return entry.Unchecked() == &animator; });
}

void AnimatorRunner::Advance(float scaledDelta, float unscaledDelta) {
  // Copied: an animation event may enable or disable animators.
  const std::vector<Ref<Animator>> running = animators_;
  for (const Ref<Animator>& entry : running) {
    // Tested just before each update, since an earlier animator's event may have destroyed or
    // disabled this one. One added during the pass waits for the next.
    if (Animator* animator = entry.Get(); animator && animator->IsActiveAndEnabled()) {
      animator->AdvanceAutomatically(scaledDelta, unscaledDelta);
    }
  }
  std::erase_if(animators_, [](const Ref<Animator>& entry) { return !entry.IsAlive(); });
}

}  // namespace stavo
