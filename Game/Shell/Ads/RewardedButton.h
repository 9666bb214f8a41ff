#pragma once
// The main menu's rewarded-video button: tinted and counting down while a timed reward runs.

#include "Base/DateTime.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/Localization/ITextElement.h"

namespace Plovix::Shell {

class RewardedButton final : public stavo::Component {
 public:
  // Scene data.
  stavo::Color PassiveColor = stavo::Color::FromRgb8(249, 166, 59, 255);
  stavo::Color ActiveColor = stavo::Color::FromRgb8(85, 93, 255, 255);
  stavo::Ref<IColorable> BackgroundImage;
  stavo::Ref<IFillImage> TimeProgressImage;
  stavo::Ref<ITextElement> TimeText;

  // The remaining share of the reward (never outside 0..1) and its hours and minutes ("01:59").
  void UpdateWithTimeSpan(sys::TimeSpan duration, sys::TimeSpan remainingTime);
  void DeActivate();
};

}  // namespace Plovix::Shell
