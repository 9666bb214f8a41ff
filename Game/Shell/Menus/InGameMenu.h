#pragma once
// The head-up display: the game scene's root screen. Its pause button publishes GAME_PAUSE; it shows
// the score of every SCORE_UPDATE. It holds the trash can the replace-piece booster throws into. It has
// no presentation animation.

#include <functional>

#include "Engine/Scene/Ref.h"
#include "Game/Shell/Menus/Menu.h"

namespace Plovix::Game {
class TrashCan;
}  // namespace Plovix::Game

namespace Plovix::Shell::MenuSystem {

class InGameMenu : public Menu {
 public:
  using Menu::Menu;

  stavo::Ref<Game::TrashCan> trashCan;

  void Present(std::function<void()> onComplete) override {
    if (onComplete) onComplete();
  }
};

}  // namespace Plovix::Shell::MenuSystem
