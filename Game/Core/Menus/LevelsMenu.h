#pragma once
// The levels panel: an expanding panel with one button per level up to a limit that grows with the
// highest level reached; the open levels can be replayed. The buttons are built anew each time the
// panel opens.

#include <cstdint>
#include <optional>

#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Menus/UpwardExpandingMenu.h"

namespace Plovix::Game {

class LevelsMenu final : public Shell::MenuSystem::UpwardExpandingMenu {
 public:
  LevelsMenu() : UpwardExpandingMenu(Shell::MenuSystem::MenuType::Levels) {}

  // How many level buttons the panel shows for the highest open level.
  static std::int32_t GetLevelLimit(std::int32_t unlockedLevel);

  // Scene data: what holds the buttons, the template of one (its root carries a LevelButton), and the
  // close button.
  stavo::Ref<stavo::SceneObject> LevelsContent;
  std::optional<stavo::Prefab> LevelButton;
  stavo::Ref<stavo::Button> CloseButton;

  void OnMenuWillAppear() override;
  // Closes with the panel's animation.
  void OnClose() { Close(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void RebuildButtons();
};

}  // namespace Plovix::Game
