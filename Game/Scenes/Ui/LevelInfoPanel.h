#pragma once
// The level explanation as the main menu and the game-over screen show it, on the popup's panel of
// `LevelInfoPanelSize` under its title: the level on its badge, the progress toward the next one and the
// two lines that tell what levels are for. Main thread, while building a scene.

#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Menus/LevelInfoPopup.h"

namespace Plovix::Scenes::Ui {

inline constexpr stavo::Vector2 LevelInfoPanelSize{820, 880};

void LevelInfoPanel(stavo::SceneObject& panel, Game::LevelInfoPopup& info);

}  // namespace Plovix::Scenes::Ui
