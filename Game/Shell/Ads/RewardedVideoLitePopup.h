#pragma once
// The main menu's popup that offers a video for the timed reward only; it shows the time left of a
// running reward and offers to restart it.

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Menus/Popup.h"

namespace Plovix::Shell {

class RewardedVideoLitePopup final : public MenuSystem::Popup {
 public:
  explicit RewardedVideoLitePopup(MenuSystem::MenuType type = MenuSystem::MenuType::RewardedVideoLitePopup,
                                  bool isOverlay = false)
      : Popup(type, isOverlay) {}

  // Scene data; the first text element below the watch button is its label.
  stavo::Ref<ITextElement> info;
  stavo::Ref<stavo::Button> Watch;

  void OnMenuWillAppear() override;
  void OnClose() override;
  void OnWatch();
};

}  // namespace Plovix::Shell
