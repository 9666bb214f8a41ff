/*
 * Animates a panel between its opener's size and its extended size, with the content hidden on the
 * way. OnCreated measures the extended size, so it must run before Present; Present takes the
 * closed size, which Close uses again. The completion callbacks look the panel up anew, as it may
 * be gone by then.
 */
#include "Game/Shell/Menus/ExpandingMenu.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/EventSystem.h"

namespace Plovix::Shell::MenuSystem {

void ExpandingMenu::OnCreated() {
  _rectTransform = GetSceneObject().GetComponent<stavo::RectTransform>();
  _extendedSize = GetExtendedSize();
}

void ExpandingMenu::Present(std::function<void()> onComplete) {
  if (const stavo::RectTransform* opener = initiatingRect.Get(); opener && _rectTransform) {
    const stavo::Vector2 size = opener->size();
    _rectTransform->SetSizeWithCurrentAnchors(stavo::RectAxis::Horizontal, size.x);
    _rectTransform->SetSizeWithCurrentAnchors(stavo::RectAxis::Vertical, size.y);
  }
  // Asked for after the resize, so a subclass can measure the panel at its opener's size.
  _closedSize = GetClosedSize();
  ShowContent(false);
  const stavo::Ref<stavo::EventSystem> events = stavo::EventSystem::current();
  if (stavo::EventSystem* system = events.Get()) system->SetEnabled(false);
  const stavo::Ref<ExpandingMenu> self(*this);
  Animate(_closedSize, _extendedSize, _duration, [self, events, onComplete = std::move(onComplete)] {
    if (ExpandingMenu* panel = self.Get()) panel->ShowContent(true);
    // Uses the event system that was turned off above, and does so even if the panel is gone.
    if (stavo::EventSystem* system = events.Get()) system->SetEnabled(true);
    if (onComplete) onComplete();
  });
}

void ExpandingMenu::Close() {
  ShowContent(false);
  const stavo::Ref<ExpandingMenu> self(*this);
  Animate(_extendedSize, _closedSize, _duration, [self] {
    ExpandingMenu* panel = self.Get();
    if (panel == nullptr) return;
    panel->ShowContent(false);
    // Popped after the animation, so the panel stays on the menu stack while it shrinks.
    if (IMenuManager* manager = panel->menuManager().Get()) manager->Pop();
  });
}

void ExpandingMenu::ShowContent(bool shown) {
  if (stavo::RectTransform* shownPart = content.Get()) shownPart->GetSceneObject().SetActive(shown);
}

}  // namespace Plovix::Shell::MenuSystem
