/*
 * Adds two things to a screen: the board's input goes off on will-appear and on again on
 * will-disappear, and Present slides the panel in before it reports completion. OnClose leaves
 * through the manager's Pop.
 */
#include "Game/Shell/Menus/Popup.h"

#include "Engine/Tweens/Tweens.h"

namespace Plovix::Shell::MenuSystem {

void Popup::OnMenuWillAppear() {
  Menu::OnMenuWillAppear();
  if (IInputSwitch* input = inputManager.Get()) input->SetIsEnabled(false);
}

void Popup::OnMenuWillDisappear() {
  Menu::OnMenuWillDisappear();
  if (IInputSwitch* input = inputManager.Get()) input->SetIsEnabled(true);
}

void Popup::Present(std::function<void()> onComplete) {
  stavo::RectTransform* panel = innerPanel.Get();
  if (panel == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  const stavo::Vector2 rest = panel->anchoredPosition();
  // A resting height of 100 starts the panel at -300, so it travels 400 units; a resting height of
  // 0 gives no movement.
  const float start = -3 * rest.y;
  panel->SetAnchoredPosition({rest.x, start});
  const stavo::Ref<stavo::RectTransform> target = innerPanel;
  stavo::Tweens::Value(
      start, rest.y, SlideDuration,
      [target](float y) {
        if (stavo::RectTransform* moving = target.Get()) moving->SetAnchoredPosition({moving->anchoredPosition().x, y});
      },
      *panel)
      ->SetEase(stavo::Ease::InCubic)
      .SetTimeBase(stavo::TweenTimeBase::Unscaled)
      .OnComplete([target, restY = rest.y, onComplete = std::move(onComplete)] {
        // Lands exactly on the resting height, which the next Present reads back as its starting
        // data.
        if (stavo::RectTransform* moving = target.Get()) moving->SetAnchoredPosition({moving->anchoredPosition().x, restY});
        if (onComplete) onComplete();
      });
}

void Popup::OnClose() {
  if (IMenuManager* manager = menuManager().Get()) manager->Pop();
}

}  // namespace Plovix::Shell::MenuSystem
