#pragma once
// The about panel over the settings panel: its credits scroll up by two units every frame for as long
// as it is shown, from the start each time it opens. The close button and the back key pop it.

#include <functional>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Menus/Menu.h"

namespace Plovix::Shell::MenuSystem {

class AboutUsPanel final : public Menu {
 public:
  static constexpr float ScrollPerFrame = 2;

  AboutUsPanel() : Menu(MenuType::AboutUs) {}

  // Scene data.
  stavo::Ref<stavo::SceneObject> TextContainer;
  stavo::Ref<stavo::SceneObject> SlidingText;
  stavo::Ref<stavo::Button> CloseButton;

  // The scroll position of the sliding text.
  float PosY = 0;

  void Present(std::function<void()> onComplete) override;
  void OnClose();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Plovix::Shell::MenuSystem
