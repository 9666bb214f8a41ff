#pragma once
// Small writes to the controls the scene gives a panel, each doing nothing for a control the scene
// left out. Main thread.

#include <optional>
#include <string>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextLabel.h"

namespace Qalvi::QADE::DebugMenu {

void SetText(const stavo::Ref<stavo::TextLabel>& label, std::string text);
void SetText(const stavo::Ref<stavo::InputField>& field, std::string text);
// The text of the first label on or under the button.
void SetButtonText(const stavo::Ref<stavo::Button>& button, std::string text);
// A button that takes no taps (none for a missing control); the engine draws it dimmed.
void SetInteractable(const stavo::Ref<stavo::Button>& button, bool interactable);
// A field that takes no input: its component is disabled, so taps pass it by, and its text is faded.
void SetInteractable(const stavo::Ref<stavo::InputField>& field, bool interactable);
// The field's text as a whole number; none for an empty field or any other text.
std::optional<std::int32_t> WholeNumber(const stavo::Ref<stavo::InputField>& field);
// "Device Name: <model>", the device model in lower case, shown as written (the brackets are no markup).
void ShowDeviceName(const stavo::Ref<stavo::TextLabel>& label);

}  // namespace Qalvi::QADE::DebugMenu
