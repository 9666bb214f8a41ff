/*
 * Composes the playable scene by creating objects in the order their handles are needed. The
 * camera and input come first, then the grid, the board built on it, and the screens, which take
 * both the input and the grid. The trash can follows because it is anchored to a button among
 * those screens. Everything about the chosen mode is gathered in one record, which goes through
 * ConfigGameType to the controller. The returned struct holds handles to the parts, not the parts
 * themselves.
 */
#include "Game/Scenes/GameScene.h"

#include <utility>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Controller/ChoosedGameType.h"
#include "Game/Core/Controller/GameModeRecord.h"
#include "Game/Core/Controller/InitializeGameModeEditor.h"
#include "Game/Core/Generation/PieceGenerator.h"
#include "Game/Core/Statistics/DataTracker.h"
#include "Game/Core/Trays/MultiPieceTray.h"
#include "Game/Scenes/ThreePieceTutorialScript.h"
#include "Game/Scenes/Ui/UiKit.h"
#include "Game/Shell/Widgets/AnchorTransformToUI.h"

namespace Plovix::Scenes {
namespace {

using Game::Configuration;

// The camera looks at the board from in front; its height shows the board, the tray and the HUD's rows.
constexpr float CameraDistance = -10;
constexpr float CameraHalfHeight = 9;

void AddCamera(stavo::Engine& engine, GameScene& scene) {
  stavo::SceneObject& object = *engine.CreateObject("Main Camera");
  object.GetTransform().SetPosition({0, 0, CameraDistance});
  scene.camera = object.AddComponent<stavo::Camera>();
  scene.camera->SetOrthographicSize(CameraHalfHeight);
  scene.input = engine.CreateObject("Input")->AddComponent<Game::InputSystem::InputManager>();
  scene.input->SetCamera(scene.camera);
}

// The trash can the booster throws a piece into sits on the booster's button, so the piece flies there.
void AddTrashCan(stavo::Engine& engine, GameScene& scene, const stavo::Ref<stavo::Button>& boosterUse) {
  stavo::SceneObject& object = *engine.CreateObject("TrashCan");
  object.AddComponent<Shell::AnchorTransformToUI>(stavo::Ref<stavo::SceneObject>(boosterUse->GetSceneObject()));
  scene.trashCan = object.AddComponent<Game::TrashCan>();
  // The target is the transform of the very object that carries the anchor, so a thrown piece
  // heads for wherever the button is laid out.
  scene.trashCan->pieceTarget = &object.GetTransform();
}

// The three-piece tray's first game is scripted; the other modes' tutorial comes from its asset.
stavo::Ref<Game::MultiPieceTutorial> AddThreePieceTutorial(stavo::Engine& engine, const GameScene& scene,
                                                           const stavo::Ref<Game::Board>& board) {
  // The tray's type decides, not the mode's name. With another tray the handle returned is empty,
  // and it is passed on as such to ConfigGameType and the scene.
  auto* tray = dynamic_cast<Game::MultiPieceTray*>(&board->pieceTray());
  if (tray == nullptr) return {};
  Game::MultiPieceTutorial::Settings settings = ThreePieceTutorialScript(*board);
  settings.gameMenu = stavo::Ref<stavo::SceneObject>(scene.screens.hud->GetSceneObject());
  settings.multiPieceTray = stavo::Ref<Game::MultiPieceTray>(*tray);
  settings.maskComponent = stavo::Ref<Shell::IUIMask>(scene.screens.mask);
  return engine.CreateObject("MultiPieceTutorial")->AddComponent<Game::MultiPieceTutorial>(std::move(settings));
}

}  // namespace

GameScene BuildGameScene(stavo::Engine& engine, std::shared_ptr<Shell::IStoreManager> storeManager) {
  GameScene scene;
  AddCamera(engine, scene);

  const Configuration::Mode mode = Configuration::DefaultConfiguration().gameMode;
  // Vanilla sells no replacement; the controller leaves its booster hidden.
  engine.CreateObject("Mode")->AddComponent<Game::InitializeGameModeEditor>(std::vector<stavo::Ref<stavo::SceneObject>>{},
                                                                            std::function<void()>{});
  scene.grid = engine.CreateObject("Grid")->AddComponent<Game::GridSystem::Grid>();
  const Game::GameModeRecord data = Game::GameModeRecord::Load(mode);
  Game::ChoosedGameType record;
  record.Mode = mode;
  record.pieceGenerator = Game::PieceGenerator::Load(data.pieceGenerator);
  // The board is made on the grid, so the grid must already exist here.
  record.GameBoard = Game::CreateModeBoard(data, scene.grid);
  scene.screens = BuildGameSceneScreens(engine, scene.input, stavo::Ref<stavo::SceneObject>(scene.grid->GetSceneObject()));
  AddTrashCan(engine, scene, scene.screens.boosterUse);
  scene.screens.hud->trashCan = scene.trashCan;
  const Game::SelectedBooster booster = scene.screens.booster;
  record.Booster = booster;
  // The lambda holds its own copy of the booster handles, so it still works after this function's
  // local scene has been returned.
  record.DisableBoostrerEvent = [booster] { booster.HideBoosterInScene(); };

  scene.threePieceTutorial = AddThreePieceTutorial(engine, scene, record.GameBoard);
  // The braced list copies the record, so its generator, board and booster fields must all be
  // filled in before this point; later changes to the local record would not reach the
  // configuration.
  scene.config = engine.CreateObject("ConfigGameType")
                     ->AddComponent<Game::ConfigGameType>(std::vector<Game::ChoosedGameType>{record},
                                                          scene.threePieceTutorial);

  stavo::SceneObject& controller = *engine.CreateObject("Game");
  controller.AddComponent<Game::DataTracker>();
  Game::Game::Settings settings;
  settings.inputManager = scene.input;
  settings.menuManager = scene.screens.manager;
  settings.inGameMenu = scene.screens.hud;
  settings.configGameType = scene.config;
  settings.maskComponent = stavo::Ref<Shell::IUIMask>(scene.screens.mask);
  settings.storeManager = std::move(storeManager);
  scene.game = controller.AddComponent<Game::Game>(std::move(settings));
  // The button was built with the screens, long before the controller, so its click can only be
  // connected now that scene.game is set.
  Ui::OnClick(scene.screens.boosterUse, scene.game, &Game::Game::OnReplacePieceBooster);
  return scene;
}

}  // namespace Plovix::Scenes
