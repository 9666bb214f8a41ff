#pragma once
// The game scene's screen stack: the head-up display at its root and, hidden until presented, every
// screen a game presents (pause, game over with its share pages and its coin, merge and level explanations,
// coins earned, reward, the two tutorial explanations, the in-game store, the starter-pack offer with
// its in-game controller, purchase information, the message popup), the booster's controls beside the tray,
// the tutorials' darkening mask between the head-up display and the popups, the busy indicator and the
// UI event system, all on one screen canvas at the reference resolution. The stack takes the run's purchase-information
// controller, made on its persistent object when the run has none yet.

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Core/Controller/ChoosedGameType.h"
#include "Game/Core/InputSystem/InputManager.h"
#include "Game/Core/Menus/GameOverMenu.h"
#include "Game/Core/Menus/InGameMenu.h"
#include "Game/Core/Menus/InfoPopups.h"
#include "Game/Core/Menus/LevelInfoPopup.h"
#include "Game/Core/Menus/PauseMenu.h"
#include "Game/Core/Store/InGameStoreMenu.h"
#include "Game/Core/Tutorial/BoosterTutorialPopup.h"
#include "Game/Core/Tutorial/MTutorialPopup.h"
#include "Game/Shell/Ads/RewardedVideoMenu.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Menus/MenuManager.h"
#include "Game/Shell/Menus/RewardMenu.h"
#include "Game/Shell/Store/PurchaseInformationPopup.h"
#include "Game/Shell/Store/StarterPackControllerInGame.h"
#include "Game/Shell/Store/StarterPackPopUpController.h"
#include "Game/Shell/UI/UIMaskComponent.h"

namespace Plovix::Scenes {

struct GameSceneScreens {
  // The screen-filling canvas every screen draws on, at the reference resolution.
  stavo::Ref<stavo::SceneObject> canvas;
  stavo::Ref<Shell::MenuSystem::MenuManager> manager;
  stavo::Ref<Shell::MenuSystem::InGameMenu> hud;
  stavo::Ref<Shell::MenuSystem::PauseMenu> pause;
  stavo::Ref<Shell::MenuSystem::GameOverMenu> gameOver;
  stavo::Ref<Shell::RewardedVideoMenu> coinsEarned;
  stavo::Ref<Shell::MenuSystem::RewardMenu> reward;
  stavo::Ref<Game::BoosterTutorialPopup> boosterPopup;
  stavo::Ref<Game::MTutorialPopup> sevenPopup;
  stavo::Ref<Game::InGameStoreMenu> store;
  stavo::Ref<Shell::StarterPackPopUpController> starterPack;
  stavo::Ref<Shell::StarterPackControllerInGame> starterPackOffer;
  stavo::Ref<Shell::MenuSystem::PurchaseInformationPopup> purchaseInformation;
  stavo::Ref<Shell::MenuSystem::GenericPopup> genericPopup;
  stavo::Ref<Shell::MenuSystem::CoinInfoPopup> coinInfo;
  stavo::Ref<Shell::MenuSystem::PlovixInfoPopup> plovixInfo;
  stavo::Ref<Game::LevelInfoPopup> levelInfo;
  // The tutorials' darkening layer.
  stavo::Ref<Shell::UIMaskComponent> mask;
  // The booster's controls on the head-up display, hidden until the game offers the booster, and the
  // button whose taps use it (the scene hands them to the game controller).
  Game::SelectedBooster booster;
  stavo::Ref<stavo::Button> boosterUse;
};

// What the screens act on: the board's touch input (blocked under a popup) and the board's object
// (hidden behind the game-over screen, pictured in its share images). The scene gives the head-up display
// its trash can.
GameSceneScreens BuildGameSceneScreens(stavo::Engine& engine, const stavo::Ref<Game::InputSystem::InputManager>& input,
                                       const stavo::Ref<stavo::SceneObject>& board);

}  // namespace Plovix::Scenes
