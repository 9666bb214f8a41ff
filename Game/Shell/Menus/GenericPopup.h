#pragma once
// The message popup of the store, ad and update flows: the caller writes the message into `infoText`
// and chooses one OK button or a cancel and a confirm (tick) button. The game time stands still while it
// is up; its confirm actions are dropped when it has gone.

#include <functional>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/TimeStoppingPopup.h"

namespace Plovix::Shell::MenuSystem {

class GenericPopup final : public TimeStoppingPopup {
 public:
  using TimeStoppingPopup::TimeStoppingPopup;

  stavo::Ref<ITextElement> infoText;
  stavo::Ref<stavo::Button> okayButton;
  stavo::Ref<stavo::Button> cancelButton;
  stavo::Ref<stavo::Button> tickButton;

  void ShowSingleButton();
  // Shows the cancel and tick buttons; `callback` runs on each click of the tick button until the
  // popup has disappeared.
  void ShowActionButtons(std::function<void()> callback);

  void OnMenuDidDisappear() override;
};

}  // namespace Plovix::Shell::MenuSystem
