#pragma once
// What every screen does with its texts, tints and the UI input, tolerant of parts the scene left out.

#include <string>

#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Localization/LocalizationKeys.h"

namespace Plovix::Shell::ScreenParts {

// The game's text of a key; empty when it has none or the game's texts are not loaded.
std::string Text(LocalizationKeys key);
void SetText(const stavo::Ref<ITextElement>& label, std::string text);
// Tints a text element that can be tinted.
void SetColor(const stavo::Ref<ITextElement>& label, stavo::Color color);
void SetVisible(const stavo::Ref<stavo::Button>& button, bool visible);
// On or off for every UI element (the current event system).
void SetInputEnabled(bool enabled);

}  // namespace Plovix::Shell::ScreenParts
