#pragma once
// The "Game" scene as the product composes it, for the selected game mode: the camera, the board
// variant with its tray and piece generator from the mode's record in Assets/GameModes, the booster,
// the trash can, the tutorials, and the screen stack with the head-up display at its root and every
// screen a game presents. The game controller is created last, as it requires. The start-up registers
// it under "Game"; tests build the same scene and reach its parts through the returned handles.
//
// The store manager is the scene's own (bound with the scene's providers while the scene lives).

#include <memory>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Controller/ConfigGameType.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/InputSystem/InputManager.h"
#include "Game/Core/Misc/TrashCan.h"
#include "Game/Core/Tutorial/MultiPieceTutorial.h"
#include "Game/Scenes/GameSceneScreens.h"
#include "Game/Shell/Store/IStoreManager.h"

namespace Plovix::Scenes {

struct GameScene {
  stavo::Ref<stavo::Camera> camera;
  stavo::Ref<Game::InputSystem::InputManager> input;
  stavo::Ref<Game::GridSystem::Grid> grid;
  stavo::Ref<Game::ConfigGameType> config;
  stavo::Ref<Game::TrashCan> trashCan;
  // Only in the ThreePiece mode.
  stavo::Ref<Game::MultiPieceTutorial> threePieceTutorial;
  GameSceneScreens screens;
  stavo::Ref<Game::Game> game;
};

GameScene BuildGameScene(stavo::Engine& engine, std::shared_ptr<Shell::IStoreManager> storeManager);

}  // namespace Plovix::Scenes
