#include "Game/Shell/Startup/GameScenes.h"

#include "Engine/Host/Engine.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Shell/Menus/MenuManager.h"
#include "Game/Shell/Startup/Initial.h"
#include "Game/Shell/Startup/Main.h"

namespace Plovix::Shell {

void RegisterGameScenes(stavo::SceneRegistry& scenes) {
  scenes.Register(kStartupSceneName, [](stavo::Engine& engine) {
    engine.CreateObject("Initial")->AddComponent<Initial>(false, Game::Configuration::Mode::Normal);
  });
  // The menu screens join the menu manager once they exist.
  scenes.Register(Game::Game::MainMenuScene, [](stavo::Engine& engine) {
    const auto menu = engine.CreateObject("MainMenu");
    const auto menuManager = menu->AddComponent<MenuSystem::MenuManager>(MenuSystem::MenuManager::Settings{});
    menu->AddComponent<Main>(menuManager);
  });
}

}  // namespace Plovix::Shell
