#pragma once
// The "MainMenu" scene's objects: a canvas at the reference resolution with the screen stack (the main
// menu as its root, and every screen the menu presents: levels, level information, store, starter pack,
// purchase information, rewarded videos, settings, language, about, reward and the message popup), the
// busy indicator, the click sounds, the floating texts and the offers' controllers; and, once per
// process, the retention tracking and the purchase-information controller, which outlive the scene. The
// start-up adds its own component to the returned menu manager's object, so this library needs no link
// to it. Needs the game's services and scene providers when the scene starts, as the start-up has them.

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Menus/MenuManager.h"

namespace Plovix::Scenes {

stavo::Ref<Shell::MenuSystem::MenuManager> BuildMainMenuScene(stavo::Engine& engine);

}  // namespace Plovix::Scenes
