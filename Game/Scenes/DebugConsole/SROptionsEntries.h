#pragma once
// The debug console's lines for the game's debug options: each public action of SROptions as a button
// that calls it on the one SROptions instance the lines share.

#include <memory>
#include <vector>

#include "Game/Scenes/DebugConsole/DebugEntry.h"
#include "Game/Shell/Debug/SROptions.h"

namespace Plovix::Scenes {

std::vector<DebugEntry> SROptionsEntries(const std::shared_ptr<Shell::SROptions>& options);

}  // namespace Plovix::Scenes
