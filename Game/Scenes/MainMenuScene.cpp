#include "Game/Scenes/MainMenuScene.h"

namespace Plovix::Scenes {

stavo::Ref<Shell::MenuSystem::MenuManager> BuildMainMenuScene(stavo::Engine& engine) {
  const auto menu = engine.CreateObject("MainMenu");
  return menu->AddComponent<Shell::MenuSystem::MenuManager>(Shell::MenuSystem::MenuManager::Settings{});
}

}  // namespace Plovix::Scenes
