#pragma once
// The controller of the game scene. When it is created it wires one game together (the scene's
// providers, the block and piece generators, the mode's board and tray, the booster and the saved
// game); during play it reacts to the bus (saving on every new piece, achievements, pause, restart,
// going home, the end of the game), sells the replace-piece booster for coins, and at the end rewards
// the coins, submits the high score, reports the game and leads to the game-over screens.
//
// It must be the last component created in its scene, on an object that already carries the
// statistics tracker. Exactly one per game scene; a restart reloads the scene. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Blocks/BlockData.h"
#include "Game/Core/Controller/ConfigGameType.h"
#include "Game/Core/Controller/SpendMeasurement.h"
#include "Game/Core/Generation/BlockGenerator.h"
#include "Game/Core/Generation/PieceGenerator.h"
#include "Game/Core/InputSystem/InputManager.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Score/IScoreManager.h"
#include "Game/Core/Statistics/DataTracker.h"
#include "Game/Core/Tutorial/Finger.h"
#include "Game/Shell/Menus/IMenuManager.h"
#include "Game/Core/Menus/InGameMenu.h"
#include "Game/Shell/Store/IStoreManager.h"
#include "Game/Shell/UI/IUIMask.h"

namespace Plovix::Game {

class Game final : public stavo::Component, public MessageBus::Subscriber {
 public:
  static constexpr const char* GAME_END_COUNT_KEY = "game_end_count";
  static constexpr const char* GAME_START_COUNT_KEY = "game_start_count";
  static constexpr const char* BOOSTER_TUTORIAL_FIRST_DISPLAY_KEY = "booster_tutorial_first_display_key";
  static constexpr const char* GameScene = "Game";
  static constexpr const char* MainMenuScene = "MainMenu";

  // The scene's values.
  struct Settings {
    stavo::Ref<InputSystem::InputManager> inputManager;
    stavo::Ref<Shell::MenuSystem::IMenuManager> menuManager;
    stavo::Ref<Shell::MenuSystem::InGameMenu> inGameMenu;
    stavo::Ref<ConfigGameType> configGameType;
    // The tutorial's darkening mask (may be empty).
    stavo::Ref<Shell::IUIMask> maskComponent;
    float scoreMultiplier = 1;
    // Bound with the scene's providers; none while the store is not part of the build.
    std::shared_ptr<Shell::IStoreManager> storeManager;
  };

  explicit Game(Settings settings);
  ~Game() override;

  // The level picked on the levels screen, -1 when none was.
  static std::int32_t LoadLevelFromMenu();
  static void SetLoadLevelFromMenu(std::int32_t level);
  static std::int32_t gameID();

  // The booster button's action.
  void OnReplacePieceBooster();
  // The current price of the next replacement in this game.
  std::int32_t BoosterPrice() const;

  // Writes the running game under "gameState".
  void SaveGame();
  // Restores the game from a saved one; the board, the score keeper and the tracker read their records.
  void LoadSavedGame(Data::GameData gameData);

  void OnEvent(const MessageBus::Event& event) override;

  bool didGameFinish() const { return didGameFinish_; }
  bool isVideoRewardActive() const { return isVideoRewardActive_; }
  std::int32_t coinSpendDuringGame() const { return spend_.coinSpendDuringGame(); }
  std::int32_t balanceAtStartGame() const { return spend_.balanceAtStartGame(); }
  const std::shared_ptr<PieceGenerator>& workingPieceGenerator() const { return pieceGenerator_; }
  Board& board() const;

 protected:
  // The start sequence of the scene.
  void Awake() override;
  // After every component of the scene was created.
  void Start() override;
  // The back key.
  void Update() override;
  void OnDestroy() override;

 private:
  static void BindMissingNetConfiguration();
  void SetUpTutorial();
  void SetUpBoosterTray();
  void StartNewOrSavedGame();
  // False, with the save removed and an Error line, when the board refuses the saved blocks.
  bool TryLoadSavedGame(Data::GameData gameData);
  // The game has not finished, is not being left for another scene, and the tutorial is done.
  bool CanSave() const;
  void SubmitHighScore();
  void EndGame();
  void RunMediationFlow(std::int32_t totalCoins, std::int32_t rawCoins);
  void RunLegacyFlow(std::int32_t totalCoins, std::int32_t rawCoins);
  void PresentCoinsEarned(std::int32_t totalCoins, std::int32_t rawCoins, std::function<void()> afterClose);
  void PresentGameOver(std::int32_t coins, bool animateCircles);
  void RestartGame(bool sendRestartEvent);
  void GoHome();
  void Pause();
  void OnTutorialEnd();
  void OnBlocksMerge(const MessageBus::Event& event);
  void SendGameEvent(const std::string& eventName, const std::string& type, std::int32_t coins);
  void CloseSpendMeasurement();
  bool HasCoinDoubler() const;
  bool RootMenuIsOnTop() const;
  void ShowBoosterPrice();
  void Subscribe();
  void Unsubscribe();

  Settings settings_;
  BlockData blockData_;
  std::shared_ptr<MessageBus> bus_;
  std::shared_ptr<BlockGenerator> blockGenerator_;
  std::shared_ptr<PieceGenerator> pieceGenerator_;
  std::shared_ptr<IScoreManager> scoreManager_;
  stavo::Ref<DataTracker> tracker_;
  SpendMeasurement spend_;
  bool didGameFinish_ = false;
  bool isVideoRewardActive_ = false;
  bool subscribed_ = false;
  bool isRestoring_ = false;
  // A restart or the way home has begun: the scene is about to go, and its game must not be written
  // again after the saved game was removed.
  bool isLeaving_ = false;
  bool wired_ = false;
};

}  // namespace Plovix::Game
