#pragma once
// What the two explanation popups (the replace-piece booster, the block of kind SEVEN) do around the
// screen stack's presentation: the game time stands still from the moment the popup has appeared
// until it has disappeared, and the analytics event "tutorial" tells which one was shown. A popup
// with an animator advances it by hand with the unscaled frame time, as the stopped game time does
// not move it.
//
// A component on the popup's object; the popup screen calls the four hooks in the screen stack's order.

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace Plovix::Game {

class ExplanationPopup final : public stavo::Component {
 public:
  struct Settings {
    // The event's "type": "booster" or "m".
    std::string tutorialType;
    // Advanced by hand while the popup shows; may be missing.
    stavo::Ref<stavo::Animator> animator;
  };

  explicit ExplanationPopup(Settings settings) : settings_(std::move(settings)) {}

  void OnMenuWillAppear();
  void OnMenuDidAppear();
  void OnMenuWillDisappear();
  void OnMenuDidDisappear();

 protected:
  void OnDestroy() override;

 private:
  stavo::Routine PumpAnimator();
  void StopPumping();

  Settings settings_;
  stavo::RoutineHandle pump_;
  bool pumping_ = false;
  stavo::AnimatorUpdateMode previousMode_ = stavo::AnimatorUpdateMode::Scaled;
};

}  // namespace Plovix::Game
