#pragma once
// The "MainMenu" scene's objects: its screen stack with every screen the menu presents. The start-up
// adds its own component to the returned menu manager's object, so this library needs no link to it.

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Menus/MenuManager.h"

namespace Plovix::Scenes {

stavo::Ref<Shell::MenuSystem::MenuManager> BuildMainMenuScene(stavo::Engine& engine);

}  // namespace Plovix::Scenes
