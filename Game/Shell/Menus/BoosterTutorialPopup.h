#pragma once
// The one-time explanation of the replace-piece booster, opened by the first tap on the booster. The
// game writes the current price into its label.

#include "Engine/Scene/Ref.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/Menu.h"

namespace Plovix::Shell {

class BoosterTutorialPopup : public Menu {
 public:
  stavo::Ref<ITextElement> boosterPriceText;
};

}  // namespace Plovix::Shell
