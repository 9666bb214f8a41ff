/*
 * Runs a single tween that hands each value, and finally the end of the run, to the caller's
 * functions, as long as the panel still exists.
 */
#include "Game/Shell/Menus/PanelTween.h"

#include "Engine/Tweens/Tweens.h"

namespace Plovix::Shell::MenuSystem {

void TweenPanelValue(const stavo::Ref<stavo::RectTransform>& panel, float from, float to, float duration,
                     std::function<void(stavo::RectTransform&, float)> apply,
                     std::function<void(stavo::RectTransform&)> done) {
  stavo::Tweens::Value(
      from, to, duration,
      [panel, apply = std::move(apply)](float value) {
        if (stavo::RectTransform* moving = panel.Get()) apply(*moving, value);
      },
      *panel)
      ->SetEase(stavo::Ease::InCubic)
      .SetTimeBase(stavo::TweenTimeBase::Unscaled)
      .OnComplete([panel, done = std::move(done)] {
        // A completion callback placed inside `done` does not run either when the panel is gone.
        if (stavo::RectTransform* moving = panel.Get()) done(*moving);
      });
}

}  // namespace Plovix::Shell::MenuSystem
