#pragma once
// The enabled animators, updated automatically in the animator-and-tween phase in the order they
// were enabled.

#include <vector>

#include "Engine/Scene/Ref.h"

namespace stavo {

class Animator;

class AnimatorRunner {
 public:
  void Add(Animator& animator);
  void Remove(const Animator& animator);
  void Advance(float scaledDelta, float unscaledDelta);

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace stavo
