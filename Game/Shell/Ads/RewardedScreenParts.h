#pragma once
// What the rewarded-video screens share: their colours, texts, buttons and the animated coin circle.

#include <optional>
#include <string>

#include "Engine/Rendering/Color.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Game/Shell/Menus/ScreenParts.h"

namespace Plovix::Shell::RewardedScreenParts {

inline constexpr stavo::Color Golden = stavo::Color::FromRgb8(218, 155, 45, 255);
inline constexpr stavo::Color GoldenTitle = stavo::Color::FromRgb8(120, 90, 33, 255);
inline constexpr stavo::Color PlainText = stavo::Color::FromRgb8(255, 255, 255, 255);

using ScreenParts::SetColor;
using ScreenParts::SetInputEnabled;
using ScreenParts::SetText;
using ScreenParts::SetVisible;
using ScreenParts::Text;

// Ends after the next click of the button (at once without one).
stavo::Routine WaitForClick(stavo::Ref<stavo::Button> button);
// Counts the number shown in `text` and the circle's fill up to the targets with an ease-out curve, and
// ends once both are there.
stavo::Routine AnimateCircleProgress(stavo::Ref<ITextElement> text, stavo::Ref<IFillImage> circle, int targetValue,
                                     float targetFill, float duration);

// "hh:mm" of a span's whole hours and minutes.
std::string HoursAndMinutes(double totalSeconds);
// A number of hours as "#.#": at most one decimal, none when it is whole (2, 1.5).
std::string HoursText(double seconds);

}  // namespace Plovix::Shell::RewardedScreenParts
