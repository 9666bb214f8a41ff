/*
 * Joins the expanding panel's behaviour to the shared store flow. Each appearance step runs the
 * base menu first and then the flow, which fills in prices or fetches products. Opening and
 * closing resize the panel through two tweens, one for each axis of its upper-right offset.
 */
#include "Game/Shell/Store/StoreMenu.h"

#include "Game/Shell/Menus/PanelTween.h"

namespace Plovix::Shell::MenuSystem {

// The flow keeps a reference to content, so both must live in the same menu. The null third
// callback is allowed because the flow tests it before calling.
StoreMenu::StoreMenu()
    : ExpandingMenu(MenuType::Store),
      flow_(content, {[this] { return menuManager().Get(); }, [] { return std::string("main"); }, nullptr}) {}

void StoreMenu::OnMenuWillAppear() {
  ExpandingMenu::OnMenuWillAppear();
  flow_.OnWillAppear();
}

void StoreMenu::OnMenuDidAppear() {
  ExpandingMenu::OnMenuDidAppear();
  flow_.OnDidAppear();
}

stavo::Vector2 StoreMenu::GetExtendedSize() {
  const stavo::RectTransform* panel = rectTransform().Get();
  return panel ? panel->offsetMax() : stavo::Vector2{};
}

void StoreMenu::Animate(stavo::Vector2 initialSize, stavo::Vector2 finalSize, float duration,
                        std::function<void()> onComplete) {
  const stavo::Ref<stavo::RectTransform> panel = rectTransform();
  // Without a panel nothing can move, but completion is still reported so that a waiting caller
  // goes on.
  if (!panel) {
    if (onComplete) onComplete();
    return;
  }
  // The size recorded when the panel was made: the current offset is the opener's while it grows.
  const stavo::Vector2 extended = extendedSize();
  const auto setX = [](stavo::RectTransform& moving, float x) { moving.SetOffsetMax({x, moving.offsetMax().y}); };
  const auto setY = [](stavo::RectTransform& moving, float y) { moving.SetOffsetMax({moving.offsetMax().x, y}); };
  TweenPanelValue(panel, initialSize.x, finalSize.x, duration, setX,
                  [setX, extended](stavo::RectTransform& moved) { setX(moved, extended.x); });
  // Only the vertical tween carries onComplete, so it runs once rather than once for each axis.
  TweenPanelValue(panel, initialSize.y, finalSize.y, duration, setY,
                  [setY, extended, onComplete = std::move(onComplete)](stavo::RectTransform& moved) {
                    setY(moved, extended.y);
                    if (onComplete) onComplete();
                  });
}

}  // namespace Plovix::Shell::MenuSystem
