#include "Game/Shell/Menus/UpwardExpandingMenu.h"

#include "Engine/Tweens/Tweens.h"

namespace Plovix::Shell::MenuSystem {
namespace {

using Edge = void (stavo::RectTransform::*)(float);

// One edge of the panel from `from` to `to`; `done` runs with the panel when the tween ends.
void MoveEdge(const stavo::Ref<stavo::RectTransform>& panel, Edge edge, float from, float to, float duration,
              std::function<void(stavo::RectTransform&)> done) {
  stavo::Tweens::Value(
      from, to, duration,
      [panel, edge](float value) {
        if (stavo::RectTransform* moving = panel.Get()) (moving->*edge)(value);
      },
      *panel)
      ->SetEase(stavo::Ease::InCubic)
      .SetTimeBase(stavo::TweenTimeBase::Unscaled)
      .OnComplete([panel, done = std::move(done)] {
        if (stavo::RectTransform* moving = panel.Get()) done(*moving);
      });
}

}  // namespace

void UpwardExpandingMenu::Animate(stavo::Vector2 initialSize, stavo::Vector2 finalSize, float duration,
                                  std::function<void()> onComplete) {
  const stavo::Ref<stavo::RectTransform> panel = rectTransform();
  if (!panel) {
    if (onComplete) onComplete();
    return;
  }
  // Both ends leave the edges at the extended size: a closing panel is hidden by the pop that follows.
  const stavo::Vector2 extended = extendedSize();
  MoveEdge(panel, &stavo::RectTransform::SetLeft, initialSize.x, finalSize.x, duration,
           [extended](stavo::RectTransform& moved) { moved.SetLeft(extended.x); });
  MoveEdge(panel, &stavo::RectTransform::SetTop, initialSize.y, finalSize.y, duration,
           [extended, onComplete = std::move(onComplete)](stavo::RectTransform& moved) {
             moved.SetTop(extended.y);
             if (onComplete) onComplete();
           });
}

stavo::Vector2 UpwardExpandingMenu::GetClosedSize() {
  const stavo::RectTransform* panel = rectTransform().Get();
  return panel ? stavo::Vector2{panel->left(), panel->top()} : stavo::Vector2{};
}

stavo::Vector2 UpwardExpandingMenu::GetExtendedSize() {
  const stavo::Vector2 closed = GetClosedSize();
  return {closed.x, closed.y - ExtensionHeight};
}

}  // namespace Plovix::Shell::MenuSystem
