/*
 * Shows a level number and a fill bar and animates both. The two Animate methods start routines
 * built on FillTo, which tweens the bar in unscaled time and yields until the tween completes. A
 * missing text, bar or mark is skipped, so a partly wired widget still reaches its callback. The
 * question mark follows a stored flag that Start reads and OnClick clears.
 */
#include "Game/Shell/Widgets/LevelWidget.h"

#include <string>
#include <utility>

#include "Engine/Routines/Waits.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Shell {

void LevelWidget::Start() {
  const bool firstDisplay = ServiceProvider::GetDB()->GetBool(LEVEL_INFO_FIRST_DISPLAY_KEY, true);
  if (stavo::SceneObject* mark = questionMarkObject.Get(); mark && firstDisplay) mark->SetActive(true);
}

void LevelWidget::SetLevel(std::int32_t level) {
  if (ITextElement* text = levelText.Get()) text->SetText(std::to_string(level));
}

float LevelWidget::progress() const {
  const IFillImage* image = progressImage.Get();
  return image ? image->fillAmount() : 0.0f;
}

void LevelWidget::SetProgress(float progress) {
  if (IFillImage* image = progressImage.Get()) image->SetFillAmount(progress);
}

void LevelWidget::AnimateLevelUp(std::int32_t fromLevel, std::int32_t toLevel, float percentage,
                                 std::function<void()> onComplete) {
  StartRoutine(LevelUpAnimation(fromLevel, toLevel, percentage, std::move(onComplete)));
}

stavo::Routine LevelWidget::LevelUpAnimation(std::int32_t fromLevel, std::int32_t toLevel, float percentage,
                                             std::function<void()> onComplete) {
  const std::int32_t levelsGained = toLevel - fromLevel;
  float start = progress();
  // From level 3 to 5 with 0.4 there are three passes: fill to 1 and show 4, fill from 0 to 1 and
  // show 5, then fill from 0 to 0.4. With no level gained the single pass starts at the bar's
  // current fill.
  for (std::int32_t step = 0; step <= levelsGained; ++step) {
    const bool last = step == levelsGained;
    co_yield FillTo(start, last ? percentage : 1.0f, FillDuration);
    if (!last) SetLevel(fromLevel + step + 1);
    start = 0;
    co_yield stavo::WaitForSecondsRealtime{PauseBetweenLevels};
  }
  // Sets the end state outright, which also covers a toLevel below fromLevel, where the loop does
  // not run.
  SetLevel(toLevel);
  SetProgress(percentage);
  if (onComplete) onComplete();
}

void LevelWidget::AnimateExperienceGain(float percentage) { StartRoutine(FillTo(progress(), percentage, ExperienceGainDuration)); }

stavo::Routine LevelWidget::FillTo(float from, float to, float duration) {
  const stavo::Ref<LevelWidget> self(*this);
  auto tween = stavo::Tweens::Value(
      from, to, duration,
      [self](float fill) {
        if (LevelWidget* widget = self.Get()) widget->SetProgress(fill);
      },
      *this);
  tween->SetTimeBase(stavo::TweenTimeBase::Unscaled);
  co_yield stavo::Tweens::WaitUntilComplete(tween);
  SetProgress(to);
}

void LevelWidget::OnClick() {
  auto persistence = ServiceProvider::GetDB();
  // Writes the flag on the first opening; later clicks find it false and leave the store alone.
  if (persistence->GetBool(LEVEL_INFO_FIRST_DISPLAY_KEY, true)) persistence->SetBool(LEVEL_INFO_FIRST_DISPLAY_KEY, false, true);
  if (stavo::SceneObject* mark = questionMarkObject.Get(); mark && mark->ActiveSelf()) mark->SetActive(false);
}

}  // namespace Plovix::Shell
