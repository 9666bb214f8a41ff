#pragma once
// The player's level and the progress bar towards the next one, with the level-up and experience
// animations the main menu and the game-over screen play. Like the other UI animations they run in real
// time (a message popup that stops the game time does not hold them), on routines and tweens of this
// component, so they stop when the widget goes. A question mark shows until
// the player first opens the level information. Main thread only.

#include <cstdint>
#include <functional>
#include <string_view>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/Localization/ITextElement.h"

namespace Plovix::Shell {

class LevelWidget final : public stavo::Component {
 public:
  // Persisted: true until the level information was first opened.
  static constexpr std::string_view LEVEL_INFO_FIRST_DISPLAY_KEY = "level_info_first_display_key";
  static constexpr float FillDuration = 0.5f;
  static constexpr float PauseBetweenLevels = 0.3f;
  static constexpr float ExperienceGainDuration = 0.3f;

  // Scene data.
  stavo::Ref<ITextElement> levelText;
  stavo::Ref<IFillImage> progressImage;
  stavo::Ref<stavo::SceneObject> questionMarkObject;

  void SetLevel(std::int32_t level);
  // The bar's fill, 0 to 1; 0 without a bar.
  float progress() const;
  void SetProgress(float progress);

  // Fills the bar once per level gained (showing each new level), then to `percentage`, and ends with
  // `toLevel` shown; `onComplete` may be empty.
  void AnimateLevelUp(std::int32_t fromLevel, std::int32_t toLevel, float percentage, std::function<void()> onComplete);
  // The same animation for callers that run the routine themselves.
  stavo::Routine LevelUpAnimation(std::int32_t fromLevel, std::int32_t toLevel, float percentage,
                                  std::function<void()> onComplete);
  void AnimateExperienceGain(float percentage);
  // The level information was opened: the question mark goes for good.
  void OnClick();

 protected:
  void Start() override;

 private:
  stavo::Routine FillTo(float from, float to, float duration);
};

}  // namespace Plovix::Shell
