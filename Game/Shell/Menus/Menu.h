#pragma once
// A screen of the screen stack: a scene component that its scene's MenuManager registers under its
// type. The manager links it into the chain and calls the notifications around its presentation;
// screens that override a notification call the base one first.

#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Menus/IMenuManager.h"
#include "Game/Shell/Menus/MenuType.h"

namespace Plovix::Shell::MenuSystem {

class Menu : public stavo::Component {
 public:
  // Scene data: the type the screen registers under, and whether the screen that presents it stays
  // visible underneath.
  explicit Menu(MenuType type, bool isOverlay = false) : _type(type), _isOverlay(isOverlay) {}
  ~Menu() override = default;

  MenuType type() const { return _type; }
  bool isOverlay() const { return _isOverlay; }
  // From a will-appear or will-disappear notification until the matching did-notification.
  bool isAnimating() const { return _isAnimating; }

  // The chain, kept by the manager: the screen under this one and the one this one presented.
  stavo::Ref<Menu> presentingMenu;
  stavo::Ref<Menu> presentedMenu;

  virtual void Init(stavo::Ref<IMenuManager> menuManager);
  virtual void OnMenuWillAppear();
  virtual void OnMenuWillDisappear();
  virtual void OnMenuDidAppear();
  virtual void OnMenuDidDisappear();
  // By default closes a screen that is neither animating nor the root.
  virtual bool HandleBackButton();
  // Runs the screen's presentation and calls `onComplete` exactly once when it has ended (at once for a
  // screen without one).
  virtual void Present(std::function<void()> onComplete) = 0;

 protected:
  const stavo::Ref<IMenuManager>& menuManager() const { return _menuManager; }

 private:
  MenuType _type;
  bool _isOverlay;
  bool _isAnimating = false;
  stavo::Ref<IMenuManager> _menuManager;
};

}  // namespace Plovix::Shell::MenuSystem
