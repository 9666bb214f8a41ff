#pragma once
// Settings for a whole UI subtree: its alpha multiplies into everything drawn below it, and while it
// does not block raycasts (or is not interactable) nothing below it takes the pointer (or clicks).
// Groups nest: alphas multiply, the flags must hold at every level.

#include <algorithm>

#include "Engine/Scene/Component.h"

namespace stavo {

class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  // Clamped to 0 .. 1.
  void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace stavo
