#pragma once
// A screen that slides its inner panel in from below and blocks the board's touch input while shown.
// Its close controls call OnClose.

#include <functional>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/Menus/IInputSwitch.h"
#include "Game/Shell/Menus/Menu.h"

namespace Plovix::Shell::MenuSystem {

class Popup : public Menu {
 public:
  static constexpr float SlideDuration = 0.3f;

  using Menu::Menu;

  // Scene data: the board's input (none in a scene without a board) and the panel that slides in.
  stavo::Ref<IInputSwitch> inputManager;
  stavo::Ref<stavo::RectTransform> innerPanel;

  void OnMenuWillAppear() override;
  void OnMenuWillDisappear() override;
  // Slides the panel from three times its resting height below the anchor up to its resting height. In
  // real time, so a popup presented while the game time stands still still arrives; a popup without a
  // panel completes at once.
  void Present(std::function<void()> onComplete) override;
  virtual void OnClose();
};

}  // namespace Plovix::Shell::MenuSystem
