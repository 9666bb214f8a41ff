/*
 * Helper routines and number formatting for the rewarded-video screens. A screen can yield the
 * routines from its own routine or start them by themselves: one polls a flag set by a click
 * listener, the other drives a tween and then writes the exact targets. The formatters turn
 * seconds into short texts.
 */
#include "Game/Shell/Ads/RewardedScreenParts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Base/Saturated.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweens/Tweens.h"

namespace Plovix::Shell::RewardedScreenParts {

stavo::Routine WaitForClick(stavo::Ref<stavo::Button> button) {
  if (!button) co_return;
  // Shared with the listener, which stays on the button after this routine has ended, so the flags
  // cannot live in the routine's frame.
  auto clicked = std::make_shared<bool>(false);
  // The engine's button keeps no listener handles, so the listener is switched off by its flag.
  auto listening = std::make_shared<bool>(true);
  button->AddClickListener([clicked, listening] {
    if (*listening) *clicked = true;
  });
  while (!*clicked && button) co_yield stavo::NextFrame{};
  *listening = false;
}

stavo::Routine AnimateCircleProgress(stavo::Ref<ITextElement> text, stavo::Ref<IFillImage> circle, int targetValue,
                                     float targetFill, float duration) {
  const float startFill = circle ? circle->fillAmount() : 0.0F;
  int startValue = 0;
  if (text) {
    // Counting starts from the number already shown: "120" with a target of 240 runs from 120 to
    // 240. Text that does not begin with a number leaves the start at 0.
    const std::string& shown = text->GetText();
    std::from_chars(shown.data(), shown.data() + shown.size(), startValue);
  }
  const auto step = [text, circle, startFill, startValue, targetValue, targetFill](float t) {
    if (IFillImage* image = circle.Get()) image->SetFillAmount(startFill + std::clamp(t, 0.0F, 1.0F) * (targetFill - startFill));
    // Wide arithmetic: the count may run between the ends of the 32-bit range.
    const double span = static_cast<double>(std::int64_t{targetValue} - startValue);
    // Rounded up: from 0 to 5 at t = 0.5 the span gives 2.5, shown as 3.
    const int shown = sys::SaturatedInt32(startValue + static_cast<std::int64_t>(std::ceil(span * t)));
    SetText(text, std::to_string(shown));
  };
  auto tween = stavo::Tweens::Value(0.0F, 1.0F, duration, step);
  tween->SetEase(stavo::Ease::OutQuad);
  co_yield stavo::Tweens::WaitUntilComplete(tween);
  if (IFillImage* image = circle.Get()) image->SetFillAmount(targetFill);
  SetText(text, std::to_string(targetValue));
}

std::string HoursAndMinutes(double totalSeconds) {
  // Minutes are cut, not rounded, and a negative span counts as zero: 7199 s is 119 minutes,
  // "01:59".
  const auto minutes = static_cast<long long>(std::max(0.0, totalSeconds) / 60.0);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes / 60, minutes % 60);
  return buffer;
}

std::string HoursText(double seconds) {
  // Works in tenths of an hour: 5400 s gives 15 and "1.5", 7200 s gives 20 and "2", 1800 s gives 5
  // and ".5". Zero gives an empty text.
  const auto tenths = static_cast<long long>(std::nearbyint(seconds / 3600.0 * 10.0));
  // "#.#" leaves out a zero whole part and a zero decimal.
  std::string text = tenths / 10 != 0 ? std::to_string(tenths / 10) : std::string();
  if (tenths % 10 != 0) text += "." + std::to_string(std::llabs(tenths % 10));
  // Integer division loses the sign when the whole part is zero, so it is put back: -1800 s gives
  // "-.5".
  if (tenths < 0 && tenths / 10 == 0) text = "-" + text;
  return text;
}

}  // namespace Plovix::Shell::RewardedScreenParts
