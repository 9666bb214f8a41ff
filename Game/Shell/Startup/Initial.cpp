#include "Game/Shell/Startup/Initial.h"

#include "Engine/Scene/SceneManager.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Shell/Startup/Config.h"

namespace Plovix::Shell {

void Initial::Awake() {
  // The values, not the component: the callback outlives nothing of the scene it opens.
  Config::Initialize([offlineGameMode = OfflineGameMode, offlineMode = OfflineMode] {
    if (offlineGameMode) Game::Configuration::DefaultConfiguration().gameMode = offlineMode;
    stavo::SceneManager::LoadScene(Game::Game::MainMenuScene);
  });
}

}  // namespace Plovix::Shell
