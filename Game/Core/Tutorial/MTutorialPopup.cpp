/*
 * Starts a routine on will-appear and stops it on will-disappear or destruction, whichever comes
 * first; animating_ makes the second stop do nothing.
 */
#include "Game/Core/Tutorial/MTutorialPopup.h"

#include "Engine/Core/Time.h"
#include "Engine/Routines/Waits.h"

namespace Plovix::Game {

void MTutorialPopup::OnMenuWillAppear() {
  ExplanationPopup::OnMenuWillAppear();
  // A repeated will-appear must not get in: it would save Manual as the mode to restore and start
  // a second routine, doubling the speed.
  if (stavo::Animator* animator = mAnimator.Get(); animator && !animating_) {
    // By hand only, so the presentation's frames at full time scale do not move it twice.
    previousMode_ = animator->UpdateMode();
    animator->SetUpdateMode(stavo::AnimatorUpdateMode::Manual);
    animating_ = true;
    mAnimation_ = StartRoutine(AnimateM());
  }
}

void MTutorialPopup::OnMenuWillDisappear() {
  ExplanationPopup::OnMenuWillDisappear();
  StopAnimating();
}

void MTutorialPopup::OnDestroy() { StopAnimating(); }

void MTutorialPopup::StopAnimating() {
  if (!animating_) return;
  animating_ = false;
  StopRoutine(mAnimation_);
  if (stavo::Animator* animator = mAnimator.Get()) animator->SetUpdateMode(previousMode_);
}

stavo::Routine MTutorialPopup::AnimateM() {
  for (;;) {
    co_yield stavo::NextFrame{};
    // Fetched anew each frame, as the animator may vanish meanwhile.
    if (stavo::Animator* animator = mAnimator.Get()) animator->Advance(stavo::Time::unscaledDeltaTime());
  }
}

}  // namespace Plovix::Game
