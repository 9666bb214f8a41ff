/*
 * Shows a level as locked or open and turns a click into a replay of it. Init sets the look and
 * the action, Start ties the click to OnClick, and OnDestroy drops the listeners.
 */
#include "Game/Core/Menus/LevelButton.h"

#include <string>
#include <utility>

#include "Engine/Scene/SceneManager.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Store/StarterPackController.h"

namespace Plovix::Game {

void LevelButton::Init(bool locked, std::int32_t level, std::function<void()> clicked) {
  _locked = locked;
  _level = level;
  _clicked = std::move(clicked);
  if (stavo::SceneObject* lock = Lock.Get()) lock->SetActive(locked);
  if (stavo::SceneObject* open = Unlocked.Get()) open->SetActive(!locked);
  if (Shell::ITextElement* text = Text.Get()) {
    text->SetText(std::to_string(level));
    // The text interface gives no scene object, so the label is reached through its component
    // side.
    if (auto* label = dynamic_cast<stavo::Component*>(text)) label->GetSceneObject().SetActive(!locked);
  }
}

void LevelButton::Start() {
  if (!Self) return;
  const stavo::Ref<LevelButton> self(*this);
  Self->AddClickListener([self] {
    if (LevelButton* button = self.Get()) button->OnClick();
  });
}

void LevelButton::OnDestroy() {
  if (Self) Self->RemoveAllClickListeners();
}

void LevelButton::OnClick() {
  // Runs for a locked level too, so that click just closes the panel; the level manager, not the
  // stored flag, decides whether to go on.
  if (_clicked) _clicked();
  const auto levels = Shell::PlovixServiceProvider::GetService<LevelManager>();
  if (!levels || !levels->IsLevelAlreadyUnlocked(_level)) return;
  // The chosen level is set up before the scene load is requested, so it is in place when the game
  // scene starts.
  levels->LoadLevel(_level, true);
  levels->SetLocateRandomPiece(1);
  Game::SetLoadLevelFromMenu(_level);
  Shell::StarterPackController::IncreaseNumberCounter();
  stavo::SceneManager::LoadScene(Game::GameScene);
}

}  // namespace Plovix::Game
