/*
 * Writes texts and interactive states to a panel's controls and reads numbers back, with a null
 * check in front of each access so that a scene may leave controls out.
 */
#include "Sdk/Ads/DebugMenu/AdPanelControls.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Base/Invariant.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/Scene/SceneObject.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

constexpr float kFadedAlpha = 0.35f;

// Only the alpha changes, so the label keeps its colour; unfading sets it to 1, whatever it was
// before.
void Fade(const stavo::Ref<stavo::TextLabel>& label, bool faded) {
  if (label) label->SetColor(label->color().WithAlpha(faded ? kFadedAlpha : 1.0f));
}

}  // namespace

void SetText(const stavo::Ref<stavo::TextLabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetText(const stavo::Ref<stavo::InputField>& field, std::string text) {
  if (field) field->SetText(std::move(text));
}

void SetButtonText(const stavo::Ref<stavo::Button>& button, std::string text) {
  if (!button) return;
  SetText(button->GetSceneObject().GetComponentInChildren<stavo::TextLabel>(true), std::move(text));
}

void SetInteractable(const stavo::Ref<stavo::Button>& button, bool interactable) {
  if (!button) return;
  // The engine draws a button that takes no clicks dimmed, caption and all.
  button->SetInteractable(interactable);
}

void SetInteractable(const stavo::Ref<stavo::InputField>& field, bool interactable) {
  if (!field) return;
  field->SetEnabled(interactable);
  // The fade is applied by hand here, while the button overload leaves dimming to the engine.
  Fade(field->textComponent(), !interactable);
}

std::optional<std::int32_t> WholeNumber(const stavo::Ref<stavo::InputField>& field) {
  if (!field) return std::nullopt;
  return sys::ParseInt32(field->text());
}

void ShowDeviceName(const stavo::Ref<stavo::TextLabel>& label) {
  if (!label) return;
  std::string model = stavo::SystemInfo::deviceModel();
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold for a non-ASCII byte.
  std::transform(model.begin(), model.end(), model.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  label->SetRichText(false);
  label->SetText("Device Name: <" + model + ">");
}

}  // namespace Qalvi::QADE::DebugMenu
