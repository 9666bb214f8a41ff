#pragma once
// Puts localised texts and button listeners onto the elements of a dialog view; an element the
// template did not bind is skipped.

#include <string_view>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"

namespace TovelGames::Framework::Services::Compliance {

class ILocalization;

struct ViewTexts {
  static void SetText(const stavo::Ref<stavo::TextLabel>& label, ILocalization& localization, std::string_view key);
  // The caption is the first text label among the button's children.
  static void SetCaption(const stavo::Ref<stavo::Button>& button, ILocalization& localization, std::string_view key);
  // The event must outlive the button's listeners: a view removes them when it is switched off.
  static void RaiseOnClick(const stavo::Ref<stavo::Button>& button, sys::Event<>& event);
  static void RemoveClickListeners(const stavo::Ref<stavo::Button>& button);
};

}  // namespace TovelGames::Framework::Services::Compliance
