/*
 * Ties each of the game's three scene names to a function that builds the scene when the registry
 * calls it. The start-up scene's component leads on to the main menu, whose own component then
 * runs the menu.
 */
#include "Game/Shell/Startup/GameScenes.h"

#include <memory>

#include "Engine/Host/Engine.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Core/Menus/GameOverMenu.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/MainMenuScene.h"
#include "Game/Shell/Startup/DeploymentSettings.h"
#include "Game/Shell/Startup/Initial.h"
#include "Game/Shell/Startup/Main.h"
#include "Game/Shell/Store/StoreManager.h"

namespace Plovix::Shell {

void RegisterGameScenes(stavo::SceneRegistry& scenes) {
  // With false, Initial leaves the default configuration alone, so the mode given here has no
  // effect.
  scenes.Register(kStartupSceneName, [](stavo::Engine& engine) {
    engine.CreateObject("Initial")->AddComponent<Initial>(false, Game::Configuration::Mode::Normal);
  });
  scenes.Register(Game::Game::MainMenuScene, [](stavo::Engine& engine) {
    const auto menuManager = Scenes::BuildMainMenuScene(engine);
    menuManager->GetSceneObject().AddComponent<Main>(menuManager);
  });
  scenes.Register(Game::Game::GameScene, [](stavo::Engine& engine) {
    const Scenes::GameScene scene = Scenes::BuildGameScene(engine, std::make_shared<StoreManager>());
    // Loads the settings again for each game scene built.
    scene.screens.gameOver->gameWebAddress = DeploymentSettings::Load().gameWebAddress;
  });
}

}  // namespace Plovix::Shell
