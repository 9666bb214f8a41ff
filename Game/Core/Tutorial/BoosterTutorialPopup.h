#pragma once
// The one-time explanation of the replace-piece booster, opened by the first tap on the booster. The
// game writes the current price into its label.

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Tutorial/ExplanationPopup.h"
#include "Game/Shell/Localization/ITextElement.h"

namespace Plovix::Game {

class BoosterTutorialPopup final : public ExplanationPopup {
 public:
  explicit BoosterTutorialPopup(Shell::MenuSystem::MenuType type, bool isOverlay = false)
      : ExplanationPopup(type, isOverlay, "booster") {}

  stavo::Ref<Shell::ITextElement> boosterPriceText;
  // Scene data: plays in the update mode the scene gives it.
  stavo::Ref<stavo::Animator> boosterAnimator;
};

}  // namespace Plovix::Game
