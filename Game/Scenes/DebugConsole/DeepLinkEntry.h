#pragma once
// The debug console's line that opens the running game with a link typed into it, as the platform
// does when a link is tapped while the game runs (the desktop has no such platform). The link is
// raised through the engine's link source when the edit ends, on the main thread.

#include "Game/Scenes/DebugConsole/DebugEntry.h"

namespace Plovix::Scenes {

DebugEntry DeepLinkEntry();

}  // namespace Plovix::Scenes
