#pragma once
// The product's game scene of one mode, headless, over real preferences and the saved game, with
// GoogleMock doubles of the services it takes from the container (coins, ads, rewarded videos,
// achievements, analytics, high score, game configuration) and of the store manager. The scene "Game"
// is rebuilt on every load, so restarts and resumes in a fresh host run as in the game. A run may also
// take place in a real window (StartWindowProcess), drawn as the application draws it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Desktop/DesktopHost.h"
#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/TouchScript.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Board/FixedGridPosition.h"
#include "Game/Core/Board/CellContents.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Controller/ConfigGameType.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Core/Controller/GameModeRecord.h"
#include "Game/Core/Controller/GameState.h"
#include "Game/Core/Controller/InitializeGameModeEditor.h"
#include "Game/Core/Controller/PlovixConfig.h"
#include "Game/Core/Data/GameData.h"
#include "Game/Core/Generation/PieceGenerator.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/InputSystem/InputManager.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Misc/TrashCan.h"
#include "Game/Core/Statistics/DataTracker.h"
#include "Game/Core/Trays/MultiPieceTray.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Core/Trays/RegularPieceTray.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/NetConfig/UpdateManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/Tutorial/BoosterTutorialPopup.h"
#include "Game/Core/Tutorial/FixedGridPositions.h"
#include "Game/Core/Tutorial/MTutorialPopup.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Core/tests/GameCoreScene.h"
#include "Game/Core/tests/LevelTestSupport.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Shell/Settings/SettingsProvider.h"
#include "Game/Shell/Store/StoreConfig.h"
#include "Game/Shell/Testing/StoreScreenDoubles.h"
#include "Game/Shell/Testing/TextLabel.h"
#include "Game/Shell/Achievements/IAchievementProvider.h"
#include "Game/Shell/Ads/IAdManager.h"
#include "Game/Shell/Ads/IRewardedVideoManager.h"
#include "Game/Shell/Ads/RewardedVideoMenu.h"
#include "Game/Core/Menus/GameOverMenu.h"
#include "Game/Shell/Menus/IButton.h"
#include "Game/Core/Menus/InGameMenu.h"
#include "Game/Shell/Menus/MenuManager.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/NetConfig/UpdateManager.h"
#include "Game/Core/Menus/PauseMenu.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/IStoreManager.h"
#include "Game/Shell/UI/IUIMask.h"
#include "Source/Framework/Core/Extensions/EnumUtils.h"
#include "Source/Framework/Services/GameConfig/IGameConfig.h"
#include "Source/Framework/Services/HiScore/IHighScore.h"

namespace Plovix::Game::GameTesting {

// The mode's name, for the names of tests run per mode.
inline std::string ModeName(const ::testing::TestParamInfo<Configuration::Mode>& info) {
  return *TovelGames::Framework::Core::EnumUtils::ToString<Configuration::Mode>(info.param);
}

using Testing::MockAnalyticsService;
using Testing::MockAudio;
using Testing::MockFinance;
using TovelGames::Framework::Core::AbstractService;

class MockAdManager : public AbstractService, public Shell::IAdManager {
 public:
  MOCK_METHOD(void, ShowBanner, (), (override));
  MOCK_METHOD(void, HideBanner, (), (override));
  MOCK_METHOD(bool, CanShowInterstitial, (), (override));
  MOCK_METHOD(void, PrepareInterstitial, (), (override));
  MOCK_METHOD(void, ShowInterstitial, (), (override));
  MOCK_METHOD(void, ShowInterstitial, (std::function<void()> onFinished), (override));
};

class MockAchievements : public AbstractService, public Shell::IAchievementProvider {
 public:
  MOCK_METHOD(std::optional<std::vector<Shell::Achievement>>, achievements, (), (const, override));
  MOCK_METHOD(std::optional<std::vector<Shell::Achievement>>, completedAchievements, (), (const, override));
  MOCK_METHOD(std::optional<std::vector<Shell::Achievement>>, incompleteAchievements, (), (const, override));
  MOCK_METHOD(void, AddProgress, (Shell::AchievementType type, std::int32_t amount), (override));
  MOCK_METHOD(void, SetProgress, (Shell::AchievementType type, std::int32_t value), (override));
};

class MockHighScore : public AbstractService, public TovelGames::Framework::Services::HiScore::IHighScore {
 public:
  MOCK_METHOD(void, NewScore, (std::int64_t score), (override));
  MOCK_METHOD(std::int64_t, GetHighScore, (), (override));
  MOCK_METHOD(void, AddListener, (const TovelGames::Framework::Services::HiScore::HighScoreListener& callback),
              (override));
  MOCK_METHOD(void, RemoveListener, (const TovelGames::Framework::Services::HiScore::HighScoreListener& callback),
              (override));
};

class MockGameConfig : public AbstractService, public TovelGames::Framework::Services::GameConfig::IGameConfig {
 public:
  MOCK_METHOD(std::int32_t, GetInt, (const std::string& key), (override));
  MOCK_METHOD(std::string, GetString, (const std::string& key), (override));
  MOCK_METHOD(void, SetConfig, (const std::string& key, std::int32_t value), (override));
  MOCK_METHOD(bool, IsReady, (), (override));
  MOCK_METHOD(void, AddReadyListener, (const TovelGames::Framework::Services::GameConfig::ReadyListener& callback),
              (override));
  MOCK_METHOD(void, RemoveReadyListener,
              (const TovelGames::Framework::Services::GameConfig::ReadyListener& callback), (override));
};

class MockRewardedVideoManager : public Shell::IRewardedVideoManager {
 public:
  MOCK_METHOD(void, Awake, (), (override));
  MOCK_METHOD(void, Start, (), (override));
  MOCK_METHOD(void, Destroy, (), (override));
  MOCK_METHOD(bool, isVideoAvailable, (), (const, override));
  MOCK_METHOD(bool, hasActiveRerward, (), (const, override));
  MOCK_METHOD(void, PrepareRewardedVideo, (), (override));
};

class MockStoreManager : public Shell::IStoreManager {
 public:
  MOCK_METHOD(void, Awake, (), (override));
  MOCK_METHOD(void, Start, (), (override));
  MOCK_METHOD(void, Destroy, (), (override));
  MOCK_METHOD(bool, hasCoinDoubler, (), (const, override));
  MOCK_METHOD(bool, hasRemoveAds, (), (const, override));
};

using Shell::Testing::TextLabel;

// A screen without a presentation animation, for the main menu's stand-in.
class PlainScreen final : public Shell::MenuSystem::Menu {
 public:
  using Menu::Menu;
  void Present(std::function<void()> onComplete) override { onComplete(); }
};

// The analytics events of the game controller, with their parameters.
struct TrackedEvent {
  std::string name;
  std::vector<std::pair<std::string, std::optional<std::string>>> parameters;

  std::string Parameter(const std::string& key) const {
    for (const auto& [name, value] : parameters) {
      if (name == key) return value.value_or("<none>");
    }
    return "<missing>";
  }
};

// The blocks of a board picture: rows top to bottom, a kind's digit per block, "." for an empty cell.
inline std::vector<Data::BlockData> BlocksOf(const std::vector<std::string>& picture) {
  std::vector<Data::BlockData> blocks;
  for (std::size_t y = 0; y < picture.size(); ++y) {
    for (std::size_t x = 0; x < picture[y].size(); ++x) {
      if (picture[y][x] == '.') continue;
      blocks.push_back({{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)},
                        static_cast<BlockType>(picture[y][x] - '0')});
    }
  }
  return blocks;
}

// A game to resume, as a test writes it.
struct SavedBoard {
  std::vector<std::string> picture;
  // The piece to play: the only one of the three-piece tray.
  std::vector<BlockType> piece;
  // The one after it, in the modes that show it.
  std::vector<BlockType> next;
  BlockType maxUnlocked = BlockType::TWO;
  Data::ScoreData score;
};

inline Data::GameData SavedGameOf(Configuration::Mode mode, const SavedBoard& saved) {
  const Data::PieceData piece{saved.piece, 0};
  const auto maxUnlocked = static_cast<std::int32_t>(saved.maxUnlocked);
  Data::GameData game;
  if (mode == Configuration::Mode::ThreePiece) {
    game.multiPieceBoard = Data::MultiPieceBoardData{maxUnlocked, BlocksOf(saved.picture), {piece, std::nullopt, std::nullopt}};
  } else {
    game.board = Data::BoardData{maxUnlocked, BlocksOf(saved.picture), piece, Data::PieceData{saved.next, 0}};
  }
  game.score = saved.score;
  game.analytics = Data::AnalyticsData{};
  return game;
}

class GameTestScene : public stavo::testing::EngineTest {
 protected:
  using Mode = Configuration::Mode;
  using TouchPoint = stavo::testing::TouchPoint;
  using TouchScript = stavo::testing::TouchScript;

  static constexpr std::int32_t GridSize = 5;  // as the mode records have it
  static constexpr std::int32_t BoosterBasePrice = 250;
  static constexpr float FloatHeight = 4;  // a dragged piece's lowest block floats this far above the finger

  GameTestScene() {
    Game::SetLoadLevelFromMenu(-1);
    ResetDoubles();
    StartProcess();
  }

  ~GameTestScene() override {
    EndProcess();
    Configuration::ResetDefaultConfiguration();
    ConfigGameType::SetGameType(Mode::ThreePiece);
  }

  // A new run of the application on the same preferences: a fresh host and fresh services.
  void StartProcess() {
    StartHost(ProcessConfig());
    LoadServices();
  }
  // The same in a window of the desktop host, drawn by the scene renderer: the display must be set up
  // (the previous run ended, since one engine runs at a time).
  void StartWindowProcess() {
    window_ = std::make_unique<stavo::DesktopHost>(ProcessConfig(), stavo::DesktopOptions{.drawFrame = stavo::RenderScreen});
    LoadServices();
  }

  // The test's folders, with the game's scene built by this fixture and an empty main menu.
  stavo::EngineConfig ProcessConfig() {
    stavo::EngineConfig config = Config();
    config.scenes.Register(Game::GameScene, [this](stavo::Engine& engine) { BuildScene(engine); });
    config.scenes.Register(Game::MainMenuScene, [](stavo::Engine&) {});
    return config;
  }

  // The container's services of a run, over the running engine's preferences.
  void LoadServices() {
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch()
            .Add<TovelGames::Framework::Services::Persistence::IPersistencyService>(NewPersistence())
            .Add<TovelGames::Framework::Services::Analytics::IAnalyticsService>(analytics)
            .Add<TovelGames::Framework::Services::Finance::IFinance>(finance)
            .Add<TovelGames::Framework::Core::Audio::IAudio>(audio)
            .Add<Shell::IAdManager>(ads)
            .Add<Shell::IAchievementProvider>(achievements)
            .Add<TovelGames::Framework::Services::HiScore::IHighScore>(highScore)
            .Add<TovelGames::Framework::Services::GameConfig::IGameConfig>(gameConfig)
            .Add<TovelGames::Framework::Services::Localization::ILocalization<TovelGames::Framework::Core::Infra::Language>>(
                texts)
            .Add<TovelGames::Framework::Services::Settings::ISettings<TovelGames::Framework::Services::Settings::SettingsType>>(
                std::make_shared<Shell::SettingsProvider>())
            .Add<TovelGames::Framework::Services::Store::IPurchaseHandlerService>(purchases)
            .Add<TovelGames::Framework::Services::Store::IStore>(storeService));
    Shell::PlovixServiceProvider::Bind<LevelManager>(std::make_shared<LevelManager>());
    Shell::PlovixServiceProvider::Bind<Shell::IRewardedVideoManager>(rewardedVideos);
  }

  void EndProcess() {
    Shell::PlovixServiceProvider::UnBind<Shell::IRewardedVideoManager>();
    Shell::PlovixServiceProvider::UnBind<LevelManager>();
    // A game scene started without the menu binds the net configuration itself; the next run starts without it.
    if (Shell::PlovixServiceProvider::HasService<Shell::UpdateManager>()) Shell::PlovixServiceProvider::UnBind<Shell::UpdateManager>();
    if (Shell::PlovixServiceProvider::HasService<Shell::NetConfigManager>()) Shell::PlovixServiceProvider::UnBind<Shell::NetConfigManager>();
    Shell::ServiceProvider::Destroy();  // while the engine still runs: the services may flush into it
    host_.reset();
    window_.reset();
    // An ended engine destroys no objects one by one: what the scene bound is taken out here.
    Unbind<DataTracker>();
    Unbind<Shell::NetConfigManager>();
    Unbind<Shell::UpdateManager>();
    Shell::PlovixConfig::DestroyGame();
    GameState::SetIsInGame(false);
  }

  template <class T>
  static void Unbind() {
    if (Shell::PlovixServiceProvider::HasService<T>()) Shell::PlovixServiceProvider::UnBind<T>();
  }

  // Fresh doubles with the answers of a plain game: enough coins, no ads ready, no video reward.
  void ResetDoubles() {
    using ::testing::_;
    using ::testing::NiceMock;
    using ::testing::Return;
    analytics = std::make_shared<NiceMock<MockAnalyticsService>>();
    ON_CALL(*analytics, TrackEvent(_, _))
        .WillByDefault([this](std::string_view name, const auto& data) {
          events.push_back({std::string(name), Testing::EntriesOf(data)});
        });
    finance = std::make_shared<NiceMock<MockFinance>>();
    ON_CALL(*finance, GetBalance()).WillByDefault(Return(1000));
    ON_CALL(*finance, HasBalanceFor(::testing::An<std::int32_t>())).WillByDefault(Return(true));
    audio = std::make_shared<NiceMock<MockAudio>>();
    ads = std::make_shared<NiceMock<MockAdManager>>();
    achievements = std::make_shared<NiceMock<MockAchievements>>();
    highScore = std::make_shared<NiceMock<MockHighScore>>();
    gameConfig = std::make_shared<NiceMock<MockGameConfig>>();
    ON_CALL(*gameConfig, GetInt("ReplacePieceBoosterPrice")).WillByDefault(Return(BoosterBasePrice));
    rewardedVideos = std::make_shared<NiceMock<MockRewardedVideoManager>>();
    store = std::make_shared<NiceMock<MockStoreManager>>();
    purchases = std::make_shared<Shell::Testing::CountedPurchases>();
    texts = std::make_shared<NiceMock<Testing::MockLocalization>>();
    storeService = std::make_shared<Shell::Testing::ScriptedStore>(std::make_shared<Shell::StoreConfig>());
  }

  static std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> NewPersistence() {
    using namespace TovelGames::Framework::Services::Persistence;
    return std::make_shared<PersistencyService>(
        std::vector<std::shared_ptr<IDataStoreAdapter>>{std::make_shared<Adapters::ValstashAdapter>(false)});
  }
  static std::shared_ptr<TovelGames::Framework::Services::Persistence::IPersistencyService> Db() {
    return Shell::ServiceProvider::GetDB();
  }

  // A player past the tutorial and the first game, with the booster already explained.
  static void PlayedBefore() {
    Db()->SetBool(TutorialFlags::INITIAL_TUTORIAL_FINISHED_KEY, true, true);
    Db()->SetInt(Game::GAME_END_COUNT_KEY, 1, true);
    Db()->SetBool(Game::BOOSTER_TUTORIAL_FIRST_DISPLAY_KEY, false, true);
  }

  // Loads the game scene in the mode and lets it start.
  void LoadGame(Mode mode) {
    Configuration::DefaultConfiguration().gameMode = mode;
    stavo::SceneManager::LoadScene(Game::GameScene);
    RunFrames(40);
  }

  // Frames of the run's host: the window's in real time, else the headless host's.
  void RunFrames(int count) {
    if (window_) {
      window_->Run(count);
    } else {
      Host().RunFrames(count);
    }
  }

  // The product's scene, with the test's store manager; the handles below point into it.
  void BuildScene(stavo::Engine& engine) {
    scene = Scenes::BuildGameScene(engine, store);
    camera = scene.camera;
    input = scene.input;
    grid = scene.grid;
    config = scene.config;
    trashCan = scene.trashCan;
    screens = scene.screens.manager;
    hud = scene.screens.hud;
    gameOver = scene.screens.gameOver;
    coinsEarned = scene.screens.coinsEarned;
    boosterPopup = scene.screens.boosterPopup;
    sevenPopup = scene.screens.sevenPopup;
    booster = scene.screens.booster.BoosterInHierarchy;
    boosterLabel = scene.screens.booster.BoosterText;
    boosterButton = scene.screens.booster.BoosterButton;
    questionMark = scene.screens.booster.BoosterQuestionMark;
    game = scene.game;
  }

  Shell::MenuSystem::MenuType ActiveScreen() const { return screens->activeMenu()->type(); }

  Board& TheBoard() const { return config->ConfiguredBoard(); }
  PieceTray& Tray() const { return TheBoard().pieceTray(); }
  DataTracker& Tracker() const { return *game->GetSceneObject().GetComponent<DataTracker>(); }
  IScoreManager& Score() const { return *Shell::PlovixServiceProvider::GetService<IScoreManager>(); }

  // The pieces the player can drag now: the three slots' pieces, or the one selectable piece.
  std::vector<stavo::Ref<IPiece>> Playable() const {
    std::vector<stavo::Ref<IPiece>> pieces;
    if (const auto* multi = dynamic_cast<const MultiPieceTray*>(&Tray())) {
      for (const auto& piece : multi->piecesArray()) {
        if (piece) pieces.push_back(piece);
      }
    } else if (const auto* regular = dynamic_cast<const RegularPieceTray*>(&Tray())) {
      pieces = regular->pieces();
    } else if (const auto piece = Tray().CurrentPiece()) {
      pieces.push_back(piece);
    }
    return pieces;
  }

  // Drags the piece with touches until its first block lies over the cell, and lets go.
  void DragTo(const stavo::Ref<IPiece>& piece, IntVector2 cell) {
    const stavo::Vector3 start = piece->transform().Position();
    const stavo::Vector3 target = grid->GetGridBlockAtGridPosition(cell)->GetTransform().Position();
    TouchScript drag;
    drag.UseCamera(camera);
    drag.Down(0, TouchPoint::World(start.x, start.y)).Frame().Move(0, TouchPoint::World(start.x, start.y));
    drag.Frame().Glide(0, TouchPoint::World(target.x, target.y - FloatHeight), 20).Hold(20);
    drag.Play(Host());
    const stavo::Vector3 finger = FingerToDrop(*piece, cell);
    drag.Frame().Glide(0, TouchPoint::World(finger.x, finger.y), 5).Hold(2).Frame().Up(0).Hold(1);
    drag.Play(Host());
    Host().RunFrames(120);
  }

  // Where the finger that holds the piece, floating below its target cell, goes so that the piece's first
  // block lies over the cell: by what is left between them.
  stavo::Vector3 FingerToDrop(const IPiece& piece, IntVector2 cell) const {
    const stavo::Vector3 target = grid->GetGridBlockAtGridPosition(cell)->GetTransform().Position();
    const stavo::Vector3 first = piece.blocks().front()->transform().Position();
    return {target.x + (target.x - first.x), target.y - FloatHeight + (target.y - first.y), 0};
  }

  // The first cell (row by row) from which each block of the piece, as it lies, has a free cell: empty and
  // enabled.
  std::optional<IntVector2> FreeCellFor(const IPiece& piece) const {
    const auto blocks = piece.blocks();
    const stavo::Vector3 first = blocks.front()->transform().Position();
    const auto Step = [](float difference) { return difference > 0.1f ? 1 : difference < -0.1f ? -1 : 0; };
    for (std::int32_t y = 0; y < GridSize; ++y) {
      for (std::int32_t x = 0; x < GridSize; ++x) {
        bool fits = true;
        for (const auto& block : blocks) {
          const stavo::Vector3 at = block->transform().Position();
          const IntVector2 cell{x + Step(at.x - first.x), y + Step(first.y - at.y)};
          if (!grid->IsOnGrid(cell.x, cell.y)) {
            fits = false;
            continue;
          }
          // A disabled cell takes no drop: a tutorial opens only its target cells.
          const GridSystem::GridBlock& target = *grid->GetGridBlockAtGridPosition(cell);
          if (BlockInCell(target) || target.isDisabled) fits = false;
        }
        if (fits) return IntVector2{x, y};
      }
    }
    return std::nullopt;
  }

  // Where the first block of a tutorial piece goes so that every block lands on one of its targets.
  std::optional<IntVector2> TutorialCellFor(const IPiece& piece) const {
    const auto blocks = piece.blocks();
    const stavo::Vector3 first = blocks.front()->transform().Position();
    const auto Step = [](float difference) { return difference > 0.1f ? 1 : difference < -0.1f ? -1 : 0; };
    const auto TargetsOf = [](const IBlock& block) {
      const auto restriction = block.transform().GetSceneObject().GetComponent<FixedGridPosition>();
      return restriction ? PositionsOf(*restriction) : std::vector<IntVector2>{};
    };
    for (const IntVector2 anchor : TargetsOf(*blocks.front())) {
      bool fits = true;
      for (const auto& block : blocks) {
        const stavo::Vector3 at = block->transform().Position();
        const IntVector2 cell{anchor.x + Step(at.x - first.x), anchor.y + Step(first.y - at.y)};
        const auto targets = TargetsOf(*block);
        if (std::find(targets.begin(), targets.end(), cell) == targets.end()) fits = false;
      }
      if (fits) return anchor;
    }
    return std::nullopt;
  }

  // Touches the piece and lets go without moving: a tap, which turns it.
  void Tap(const IPiece& piece) {
    const stavo::Vector3 at = piece.transform().Position();
    TouchScript tap;
    tap.UseCamera(camera);
    tap.Down(0, TouchPoint::World(at.x, at.y)).Hold(1).Frame().Up(0).Hold(1);
    tap.Play(Host());
    Host().RunFrames(30);
  }

  // Plays the first playable piece onto the first cells it fits; false when none fits.
  bool PlayOnePiece() {
    for (const auto& piece : Playable()) {
      if (const auto cell = FreeCellFor(*piece)) {
        DragTo(piece, *cell);
        return true;
      }
    }
    return false;
  }

  // The board as text, one string per row: "." for an empty cell, the kind's digit for a block.
  std::vector<std::string> Picture() const {
    return testing::GameCoreScene::PictureOf(*grid);
  }

  // The playable pieces' kinds, as "12" per piece, lowest first: a restored piece draws the order of its
  // blocks by weight.
  std::vector<std::string> TrayKinds() const {
    std::vector<std::string> kinds;
    for (const auto& piece : Playable()) {
      std::string text;
      for (const auto& block : piece->blocks()) text += static_cast<char>('0' + static_cast<int>(block->type()));
      std::sort(text.begin(), text.end());
      kinds.push_back(std::move(text));
    }
    return kinds;
  }

  struct PlacedBlock {
    stavo::Vector3 position;  // its cell's centre
    stavo::Color colour;
  };
  // The board's first block, row by row.
  std::optional<PlacedBlock> FirstBlockOnTheBoard() const {
    for (std::int32_t y = 0; y < GridSize; ++y) {
      for (std::int32_t x = 0; x < GridSize; ++x) {
        const auto& cell = *grid->GetGridBlockAtGridPosition({x, y});
        if (const auto block = BlockInCell(cell)) return PlacedBlock{cell.GetTransform().Position(), block->color()};
      }
    }
    return std::nullopt;
  }

  // The pixel that shows the world point in a frame (or window) `height` pixels high, counted from the top
  // left as frames and the window's mouse events count them.
  struct Pixel {
    int x;
    int y;
  };
  Pixel PixelOf(stavo::Vector3 world, int height) const {
    const stavo::Vector3 at = camera->WorldToScreenPoint(world);
    return {static_cast<int>(at.x), height - 1 - static_cast<int>(at.y)};
  }

  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.name + ":" + event.Parameter("type"));
    return names;
  }
  const TrackedEvent* LastEvent(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }

  std::vector<TrackedEvent> events;

  std::shared_ptr<::testing::NiceMock<MockAnalyticsService>> analytics;
  std::shared_ptr<::testing::NiceMock<MockFinance>> finance;
  std::shared_ptr<::testing::NiceMock<MockAudio>> audio;
  std::shared_ptr<::testing::NiceMock<MockAdManager>> ads;
  std::shared_ptr<::testing::NiceMock<MockAchievements>> achievements;
  std::shared_ptr<::testing::NiceMock<MockHighScore>> highScore;
  std::shared_ptr<::testing::NiceMock<MockGameConfig>> gameConfig;
  std::shared_ptr<::testing::NiceMock<MockRewardedVideoManager>> rewardedVideos;
  std::shared_ptr<::testing::NiceMock<MockStoreManager>> store;
  std::shared_ptr<Shell::Testing::CountedPurchases> purchases;
  std::shared_ptr<::testing::NiceMock<Testing::MockLocalization>> texts;
  std::shared_ptr<Shell::Testing::ScriptedStore> storeService;
  // The run's window, when it runs in one instead of the headless host.
  std::unique_ptr<stavo::DesktopHost> window_;

  Scenes::GameScene scene;
  stavo::Ref<stavo::Camera> camera;
  stavo::Ref<InputSystem::InputManager> input;
  stavo::Ref<GridSystem::Grid> grid;
  stavo::Ref<ConfigGameType> config;
  stavo::Ref<TrashCan> trashCan;
  stavo::Ref<Shell::MenuSystem::MenuManager> screens;
  stavo::Ref<Shell::MenuSystem::InGameMenu> hud;
  stavo::Ref<Shell::MenuSystem::GameOverMenu> gameOver;
  stavo::Ref<Shell::RewardedVideoMenu> coinsEarned;
  stavo::Ref<BoosterTutorialPopup> boosterPopup;
  stavo::Ref<MTutorialPopup> sevenPopup;
  stavo::Ref<stavo::SceneObject> booster;
  stavo::Ref<Shell::ITextElement> boosterLabel;
  stavo::Ref<Shell::IButton> boosterButton;
  stavo::Ref<stavo::SceneObject> questionMark;
  stavo::Ref<Game> game;
};

}  // namespace Plovix::Game::GameTesting
