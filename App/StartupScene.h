#pragma once
// The first scene the application opens.

#include "Engine/Scene/SceneRegistry.h"

namespace App {

inline constexpr const char* kStartupSceneName = "Startup";

void RegisterScenes(stavo::SceneRegistry& scenes);

}  // namespace App
