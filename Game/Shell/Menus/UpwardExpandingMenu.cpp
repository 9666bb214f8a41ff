/*
 * Computes the panel's closed and extended edges and moves it between them with two parallel
 * tweens, one for the left edge and one for the top.
 */
#include "Game/Shell/Menus/UpwardExpandingMenu.h"

#include "Game/Shell/Menus/PanelTween.h"

namespace Plovix::Shell::MenuSystem {

void UpwardExpandingMenu::Animate(stavo::Vector2 initialSize, stavo::Vector2 finalSize, float duration,
                                  std::function<void()> onComplete) {
  const stavo::Ref<stavo::RectTransform> panel = rectTransform();
  if (!panel) {
    if (onComplete) onComplete();
    return;
  }
  // Both ends leave the edges at the extended size: a closing panel is hidden by the pop that follows.
  const stavo::Vector2 extended = extendedSize();
  TweenPanelValue(
      panel, initialSize.x, finalSize.x, duration, [](stavo::RectTransform& moving, float x) { moving.SetLeft(x); },
      [extended](stavo::RectTransform& moved) { moved.SetLeft(extended.x); });
  // Only the top tween carries onComplete, so it runs once although two tweens end.
  TweenPanelValue(
      panel, initialSize.y, finalSize.y, duration, [](stavo::RectTransform& moving, float y) { moving.SetTop(y); },
      [extended, onComplete = std::move(onComplete)](stavo::RectTransform& moved) {
        moved.SetTop(extended.y);
        if (onComplete) onComplete();
      });
}

// Reads the edges as they are now, so it has to be called while the panel is closed. With the top
// at 500 the extended top is 300; read again from there, it would become 100.
stavo::Vector2 UpwardExpandingMenu::GetClosedSize() {
  const stavo::RectTransform* panel = rectTransform().Get();
  return panel ? stavo::Vector2{panel->left(), panel->top()} : stavo::Vector2{};
}

stavo::Vector2 UpwardExpandingMenu::GetExtendedSize() {
  const stavo::Vector2 closed = GetClosedSize();
  return {closed.x, closed.y - ExtensionHeight};
}

}  // namespace Plovix::Shell::MenuSystem
