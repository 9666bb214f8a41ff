#pragma once
// The templates the game scene's screens instantiate by name: the two celebration bursts of the
// head-up display, and the share overlays of the game-over screen with the entries that use them.
// Registering again replaces them, so every scene build may register.

#include <vector>

#include "Engine/Scene/Prefab.h"
#include "Game/Core/Menus/SharePanel.h"

namespace Plovix::Scenes {

void RegisterGameSceneTemplates();

// The game-over screen's share entries, one per page: the board with the score, with the merges and with
// the game's logo, then the score and the merges together, and the level last (the renderer fills the
// level in on the last entry only).
std::vector<Shell::MenuSystem::ShareImageInfo> GameShareInfos();

// One share page: a picture with its share button.
stavo::Prefab SharePageTemplate();

}  // namespace Plovix::Scenes
