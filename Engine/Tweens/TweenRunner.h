#pragma once
// The engine's running tweens, advanced in the animator-and-tween phase in the order they started.
// Tweens started during an advance run from the next frame on.

#include <vector>

#include "Engine/Tweens/Tween.h"

namespace stavo {

class TweenRunner {
 public:
  TweenHandle Add(TweenHandle tween);
  void Advance(float scaledDelta, float unscaledDelta);
  // Every tween on the object or on one of its components.
  void CancelOn(const LifeToken& object);
  void CancelAll();
  std::size_t RunningCount() const;

 private:
  std::vector<TweenHandle> tweens_;
};

}  // namespace stavo
