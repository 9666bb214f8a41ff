/*
 * Holds one checked state that clicks, callers and the initial setting all change through
 * SetIsChecked, which redraws the switch and then reports the new state.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/SwitchButton.h"

#include "Engine/UI/Button.h"

namespace TovelGames::Framework::Services::Compliance {

void SwitchButton::SetIsChecked(bool value) {
  // An equal value raises nothing, so a listener may set the reported state back without starting
  // a loop.
  if (value == _checked) return;
  _checked = value;
  Apply();
}

void SwitchButton::Apply() {
  if (auto* rect = handle.Get()) {
    rect->SetAnchoredPosition({_checked ? HandleOnX : HandleOffX, rect->anchoredPosition().y});
  }
  if (auto* off = backgroundOff.Get()) off->SetActive(!_checked);
  if (auto* on = backgroundOn.Get()) on->SetActive(_checked);
  // Raised last, so listeners find the handle and backgrounds already changed.
  _onToggle.Raise(_checked);
}

void SwitchButton::OnEnable() {
  if (InitiallyChecked && !_checked) SetIsChecked(true);
  if (const auto button = GetSceneObject().GetComponent<stavo::Button>()) {
    button->AddClickListener([this] { SetIsChecked(!_checked); });
  }
}

void SwitchButton::OnDisable() {
  if (const auto button = GetSceneObject().GetComponent<stavo::Button>()) button->RemoveAllClickListeners();
}

}  // namespace TovelGames::Framework::Services::Compliance
