/*
 * Switches the popup between its two button layouts and ties the tick button's listeners to one
 * showing: ShowActionButtons adds the callback, and OnMenuDidDisappear removes it.
 */
#include "Game/Shell/Menus/GenericPopup.h"

#include "Engine/Scene/SceneObject.h"

namespace Plovix::Shell::MenuSystem {
namespace {

void SetShown(const stavo::Ref<stavo::Button>& button, bool shown) {
  if (stavo::Button* alive = button.Get()) alive->GetSceneObject().SetActive(shown);
}

}  // namespace

void GenericPopup::ShowSingleButton() {
  SetShown(okayButton, true);
  SetShown(cancelButton, false);
  SetShown(tickButton, false);
}

void GenericPopup::ShowActionButtons(std::function<void()> callback) {
  SetShown(okayButton, false);
  SetShown(cancelButton, true);
  SetShown(tickButton, true);
  if (stavo::Button* tick = tickButton.Get()) tick->AddClickListener(std::move(callback));
}

void GenericPopup::OnMenuDidDisappear() {
  TimeStoppingPopup::OnMenuDidDisappear();
  // Screens are reused, so a callback left here would also run on the next showing's tick clicks.
  if (stavo::Button* tick = tickButton.Get()) tick->RemoveAllClickListeners();
}

}  // namespace Plovix::Shell::MenuSystem
