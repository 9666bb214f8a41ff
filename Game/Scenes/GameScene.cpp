#include "Game/Scenes/GameScene.h"

#include <utility>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Controller/ChoosedGameType.h"
#include "Game/Core/Controller/GameModeRecord.h"
#include "Game/Core/Controller/InitializeGameModeEditor.h"
#include "Game/Core/Generation/PieceGenerator.h"
#include "Game/Core/Statistics/DataTracker.h"
#include "Game/Core/Trays/MultiPieceTray.h"
#include "Game/Scenes/ThreePieceTutorialScript.h"
#include "Game/Shell/UI/ButtonAdapter.h"
#include "Game/Shell/UI/TextLabelAdapter.h"

namespace Plovix::Scenes {
namespace {

using Game::Configuration;

// The camera looks at the board from in front; its height shows the board, the tray and the HUD's rows.
constexpr float CameraDistance = -10;
constexpr float CameraHalfHeight = 9;
// The trash can the booster throws a piece into sits at the top right of the board.
constexpr stavo::Vector3 TrashCanPosition{4, 8, 0};

void AddCamera(stavo::Engine& engine, GameScene& scene) {
  stavo::SceneObject& object = *engine.CreateObject("Main Camera");
  object.GetTransform().SetPosition({0, 0, CameraDistance});
  scene.camera = object.AddComponent<stavo::Camera>();
  scene.camera->SetOrthographicSize(CameraHalfHeight);
  scene.input = engine.CreateObject("Input")->AddComponent<Game::InputSystem::InputManager>();
  scene.input->SetCamera(scene.camera);
}

// The booster's controls: shown only to a player past the first game, switched off as the mode says.
Game::SelectedBooster AddBooster(stavo::Engine& engine, GameScene& scene) {
  stavo::SceneObject& object = *engine.CreateObject("Booster");
  object.SetActive(false);
  object.AddComponent<stavo::RectTransform>();
  object.AddComponent<stavo::TextLabel>();
  object.AddComponent<stavo::Button>();
  scene.booster = object;
  scene.boosterPrice = object.AddComponent<Shell::TextLabelAdapter>();
  scene.boosterButton = object.AddComponent<Shell::ButtonAdapter>();
  scene.boosterQuestionMark = engine.CreateObject("BoosterQuestionMark");
  return Game::SelectedBooster{scene.booster, scene.boosterPrice, scene.boosterButton, scene.boosterQuestionMark};
}

void AddTrashCan(stavo::Engine& engine, GameScene& scene) {
  stavo::SceneObject& object = *engine.CreateObject("TrashCan");
  object.GetTransform().SetPosition(TrashCanPosition);
  scene.trashCan = object.AddComponent<Game::TrashCan>();
  scene.trashCan->pieceTarget = &object.GetTransform();
}

// The three-piece tray's first game is scripted; the other modes' tutorial comes from its asset.
stavo::Ref<Game::MultiPieceTutorial> AddThreePieceTutorial(stavo::Engine& engine, const GameScene& scene,
                                                           const stavo::Ref<Game::Board>& board) {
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
  const Game::SelectedBooster booster = AddBooster(engine, scene);
  // Vanilla sells no replacement; the controller leaves its booster hidden.
  engine.CreateObject("Mode")->AddComponent<Game::InitializeGameModeEditor>(std::vector<stavo::Ref<stavo::SceneObject>>{},
                                                                            std::function<void()>{});
  scene.grid = engine.CreateObject("Grid")->AddComponent<Game::GridSystem::Grid>();
  const Game::GameModeRecord data = Game::GameModeRecord::Load(mode);
  Game::ChoosedGameType record;
  record.Mode = mode;
  record.pieceGenerator = Game::PieceGenerator::Load(data.pieceGenerator);
  record.GameBoard = Game::CreateModeBoard(data, scene.grid);
  record.Booster = booster;
  record.DisableBoostrerEvent = [booster] { booster.HideBoosterInScene(); };

  AddTrashCan(engine, scene);
  scene.screens = BuildGameSceneScreens(engine, scene.input, scene.trashCan,
                                        stavo::Ref<stavo::SceneObject>(scene.grid->GetSceneObject()));
  scene.threePieceTutorial = AddThreePieceTutorial(engine, scene, record.GameBoard);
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
  return scene;
}

}  // namespace Plovix::Scenes
