/*
 * Turns a click on the UI button into a selection and reports changes as events. Awake ties the
 * click to OnSelect, while deselection comes from outside through OnDeselect.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeSelectButton.h"

#include "Engine/Core/Console.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"

namespace TovelGames::Framework::Services::Compliance {

void AgeSelectButton::Awake() {
  if (const auto button = GetSceneObject().GetComponent<stavo::Button>()) {
    button->AddClickListener([this] { OnSelect(); });
  }
}

void AgeSelectButton::OnSelect() {
  // Set before the event is raised, so a handler that asks IsSelected gets the new state.
  _isSelected = true;
  stavo::Console::Log("Button onSelect: " + GetSceneObject().Name());
  m_OnSelected.Raise();
}

void AgeSelectButton::OnDeselect() {
  if (!_isSelected) return;
  _isSelected = false;
  stavo::Console::Log("Button onDeselect: " + GetSceneObject().Name());
  m_OnDeselected.Raise();
}

}  // namespace TovelGames::Framework::Services::Compliance
