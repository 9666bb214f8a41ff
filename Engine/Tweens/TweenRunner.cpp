/*
 * Keeps the started tweens and steps each by the delta of its time base. Cancelling only marks a
 * tween; Advance removes the ended ones after its loop, so callbacks may add or cancel tweens
 * without shifting the indices in use.
 */
#include "Engine/Tweens/TweenRunner.h"

#include <algorithm>
#include <utility>

namespace stavo {

TweenHandle TweenRunner::Add(TweenHandle tween) {
  tweens_.push_back(tween);
  return tween;
}

void TweenRunner::Advance(float scaledDelta, float unscaledDelta) {
  const std::size_t startedBefore = tweens_.size();
  for (std::size_t index = 0; index < startedBefore; ++index) {
    // Copied: a completion may start tweens and grow the list.
    const TweenHandle tween = tweens_[index];
    tween->Advance(tween->TimeBase() == TweenTimeBase::Scaled ? scaledDelta : unscaledDelta);
  }
  std::erase_if(tweens_, [](const TweenHandle& tween) { return !tween->IsRunning(); });
}

void TweenRunner::CancelOn(const LifeToken& object) {
  for (const TweenHandle& tween : tweens_) {
    if (tween->Targets(object)) tween->Cancel();
  }
}

void TweenRunner::CancelAll() {
  for (const TweenHandle& tween : tweens_) tween->Cancel();
}

// Counts rather than taking the list's size, because ended tweens stay listed until the next
// Advance finishes.
std::size_t TweenRunner::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const TweenHandle& tween) { return tween->IsRunning(); }));
}

}  // namespace stavo
