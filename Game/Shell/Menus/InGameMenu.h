#pragma once
// The head-up display: the game scene's root screen. Its pause button publishes GAME_PAUSE; it shows
// the score of every SCORE_UPDATE. It holds the trash can the replace-piece booster throws into.

#include "Engine/Scene/Ref.h"
#include "Game/Shell/Menus/Menu.h"

namespace Plovix::Game {
class TrashCan;
}  // namespace Plovix::Game

namespace Plovix::Shell {

class InGameMenu : public Menu {
 public:
  stavo::Ref<Game::TrashCan> trashCan;
};

}  // namespace Plovix::Shell
