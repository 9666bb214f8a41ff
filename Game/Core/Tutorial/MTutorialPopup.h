#pragma once
// The one-time explanation of the block of kind SEVEN, opened by a tap on its question mark. Its
// animation plays on while the game time stands still: from will-appear to will-disappear the popup
// advances the animator by hand with the unscaled frame time, once per frame.

#include "Engine/Animation/Animator.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Tutorial/ExplanationPopup.h"

namespace Plovix::Game {

class MTutorialPopup final : public ExplanationPopup {
 public:
  explicit MTutorialPopup(Shell::MenuSystem::MenuType type, bool isOverlay = false)
      : ExplanationPopup(type, isOverlay, "m") {}

  // May be missing.
  stavo::Ref<stavo::Animator> mAnimator;

  void OnMenuWillAppear() override;
  void OnMenuWillDisappear() override;

 protected:
  void OnDestroy() override;

 private:
  stavo::Routine AnimateM();
  void StopAnimating();

  stavo::RoutineHandle mAnimation_;
  bool animating_ = false;
  stavo::AnimatorUpdateMode previousMode_ = stavo::AnimatorUpdateMode::Scaled;
};

}  // namespace Plovix::Game
