#pragma once
// The game's scenes by name, and the first one the application opens.

#include "Engine/Scene/SceneRegistry.h"

namespace Plovix::Shell {

inline constexpr const char* kStartupSceneName = "Startup";

void RegisterGameScenes(stavo::SceneRegistry& scenes);

}  // namespace Plovix::Shell
