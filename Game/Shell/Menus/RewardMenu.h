#pragma once
// The reward popup: whoever presents it writes what was earned and the coins into its two texts.

#include "Engine/Scene/Ref.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/TimeStoppingPopup.h"

namespace Plovix::Shell::MenuSystem {

class RewardMenu final : public TimeStoppingPopup {
 public:
  using TimeStoppingPopup::TimeStoppingPopup;

  stavo::Ref<ITextElement> infoText;
  stavo::Ref<ITextElement> priceText;
};

}  // namespace Plovix::Shell::MenuSystem
