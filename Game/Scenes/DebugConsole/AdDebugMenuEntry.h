#pragma once
// The console's way into the ad engine's debug menu: the menu, built closed and kept across scene
// loads as soon as the game has made the ad engine's facade (in the update of that frame or the next,
// so what the menu reads from the preferences at its creation is set before the ad runner's choice
// waits on the engine server), and the console line that opens it over the game. Main thread.

#include <string>

#include "Game/Scenes/DebugConsole/DebugConsole.h"

namespace Plovix::Scenes {

// Waits for the facade on the console's object, and adds the line "Ads" / "Ad engine debug menu":
// it hides the console and opens the menu (an open one stays as it is), building it first when
// there is none yet or it was destroyed. When the game has started no facade (the sunset's last
// phase), the line starts one for `appId` first, so the menu's panels drive the ad SDK all the same.
void AddAdDebugMenu(DebugConsole& console, std::string appId);

}  // namespace Plovix::Scenes
