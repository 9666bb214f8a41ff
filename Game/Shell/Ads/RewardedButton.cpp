/*
 * Switches the button between an active look, with the reward's remaining share and time, and a
 * passive one, with no fill and no text. The two image references are checked separately, so a
 * missing one does not keep the other from updating.
 */
#include "Game/Shell/Ads/RewardedButton.h"

#include <algorithm>

#include "Game/Shell/Ads/RewardedScreenParts.h"

namespace Plovix::Shell {

void RewardedButton::UpdateWithTimeSpan(sys::TimeSpan duration, sys::TimeSpan remainingTime) {
  if (IColorable* background = BackgroundImage.Get()) background->SetColor(ActiveColor);
  if (IFillImage* progress = TimeProgressImage.Get()) {
    // With a duration of 7200 s and 1800 s remaining the fill is 0.25. A zero duration gives 0
    // instead of a division by zero.
    const double total = duration.TotalSeconds();
    // A reward past its end shows empty until the next tick clears it.
    const double share = total > 0 ? remainingTime.TotalSeconds() / total : 0.0;
    progress->SetFillAmount(static_cast<float>(std::clamp(share, 0.0, 1.0)));
  }
  RewardedScreenParts::SetText(TimeText, RewardedScreenParts::HoursAndMinutes(remainingTime.TotalSeconds()));
}

void RewardedButton::DeActivate() {
  if (IColorable* background = BackgroundImage.Get()) background->SetColor(PassiveColor);
  if (IFillImage* progress = TimeProgressImage.Get()) progress->SetFillAmount(0.0F);
  RewardedScreenParts::SetText(TimeText, "");
}

}  // namespace Plovix::Shell
