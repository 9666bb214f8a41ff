/*
 * Rebuilds the level buttons whenever the panel is about to appear, so that levels opened since
 * the last showing can be clicked. Each button gets an action that closes the panel, just as the
 * close button does.
 */
#include "Game/Core/Menus/LevelsMenu.h"

#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Menus/LevelButton.h"
#include "Game/Shell/Menus/MenuUtils.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"

namespace Plovix::Game {

// Keeps locked levels in view beyond the open ones: 9 gives 20, 10 gives 40 and 45 gives 80; from
// 60 on it is 99.
std::int32_t LevelsMenu::GetLevelLimit(std::int32_t unlockedLevel) {
  if (unlockedLevel < 10) return 20;
  if (unlockedLevel < 20) return 40;
  if (unlockedLevel < 40) return 60;
  if (unlockedLevel < 60) return 80;
  return 99;
}

void LevelsMenu::Start() {
  if (!CloseButton) return;
  const stavo::Ref<LevelsMenu> self(*this);
  CloseButton->AddClickListener([self] {
    if (LevelsMenu* panel = self.Get()) panel->OnClose();
  });
}

void LevelsMenu::OnDestroy() {
  if (CloseButton) CloseButton->RemoveAllClickListeners();
}

void LevelsMenu::OnMenuWillAppear() {
  UpwardExpandingMenu::OnMenuWillAppear();
  RebuildButtons();
}

void LevelsMenu::RebuildButtons() {
  stavo::SceneObject* content = LevelsContent.Get();
  const auto levels = Shell::PlovixServiceProvider::GetService<LevelManager>();
  // Tested before anything is removed, so a missing part leaves the present buttons alone.
  if (content == nullptr || !LevelButton || !levels) return;
  Shell::MenuSystem::MenuUtils::RemoveAllChildren(*content);
  const std::int32_t unlocked = levels->GetUnlockedLevel();
  const std::int32_t count = GetLevelLimit(unlocked);
  const stavo::Ref<LevelsMenu> self(*this);
  for (std::int32_t i = 0; i < count; ++i) {
    const stavo::Ref<stavo::SceneObject> instance = LevelButton->Instantiate(content->GetWorld(), {}, {});
    Shell::MenuSystem::MenuUtils::AddChild(*content, *instance);
    if (const auto button = instance->GetComponent<Plovix::Game::LevelButton>()) {
      // The index is 0-based and levels are 1-based: with 3 unlocked, index 2 is level 3 and open,
      // index 3 is level 4 and locked.
      button->Init(i >= unlocked, i + 1, [self] {
        if (LevelsMenu* panel = self.Get()) panel->OnClose();
      });
    }
  }
}

}  // namespace Plovix::Game
