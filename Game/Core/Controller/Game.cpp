/*
 * Runs one game from scene load to the way out. Awake wires the services, configures the mode, and
 * restores the saved game or begins a new one; after that the object reacts to bus topics in
 * OnEvent and to the booster button. The game ends through EndGame, which pays the coins and picks
 * the closing screens, or is left through RestartGame or GoHome. The flags didGameFinish_,
 * isLeaving_ and isRestoring_ decide whether a spawned piece may write the save. Callbacks given
 * to other services hold a Ref to the game and check it, as the scene may be gone when they run.
 */
#include "Game/Core/Controller/Game.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Base/Saturated.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Core/Configuration/Cost.h"
#include "Game/Core/Controller/BoosterPrice.h"
#include "Game/Core/Controller/GameEvent.h"
#include "Game/Core/Controller/GameState.h"
#include "Game/Core/Controller/PlovixConfig.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Save/SaveManager.h"
#include "Game/Core/Save/SavedGameRestore.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Core/Trays/SpawnPieceController.h"
#include "Game/Core/Tutorial/BoosterTutorialPopup.h"
#include "Game/Shell/Achievements/IAchievementProvider.h"
#include "Game/Shell/Ads/IAdManager.h"
#include "Game/Shell/Ads/IRewardedVideoManager.h"
#include "Game/Shell/Ads/RewardedVideoMenu.h"
#include "Game/Core/Menus/GameOverMenu.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Core/Menus/PauseMenu.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/NetConfig/UpdateManager.h"
#include "Game/Shell/PauseFixer/PauseFixer.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Store/StarterPackController.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Game/Shell/SceneAttach/SceneAttachment.h"
#include "Source/Framework/Services/Finance/IFinance.h"

namespace Plovix::Game {
namespace {

using Shell::AchievementType;
using Shell::MenuSystem::MenuType;
using Topic = MessageBus::Topic;
using TovelGames::Framework::Services::Finance::IFinance;
using TovelGames::Framework::Services::Finance::Reason;
using TovelGames::Framework::Core::Logging::Logger;

// Subscribe and Unsubscribe both walk this list, so the two stay matched. A topic added here also
// needs a case in OnEvent, or it falls into the default and is ignored.
constexpr Topic GameTopics[] = {Topic::GAME_END,         Topic::GAME_PAUSE,   Topic::GAME_RESTART,
                                      Topic::GAME_GO_HOME,     Topic::TUTORIAL_END, Topic::M_TUTORIAL_CLICK,
                                      Topic::BLOCKS_MERGE,     Topic::PIECE_ROTATE, Topic::PIECE_SPAWN,
                                      Topic::STORE_REMOVE_ADS};

constexpr std::int32_t NoLevelPicked = -1;
constexpr BlockType DefaultMaxTileSeen = BlockType::TWO;
constexpr const char* ClickEffect = "CLICK";

// Outlives the scene, which lets a menu leave a level number for the next game scene's Awake to
// find.
std::int32_t gLoadLevelFromMenu = NoLevelPicked;

// The services of later start-up tiers, looked up when used; each throws TVException 60400003 when
// its service is not registered.
std::shared_ptr<IFinance> Finance() { return Shell::ServiceProvider::GetFinance(); }
std::shared_ptr<Shell::IAdManager> Ads() { return Shell::ServiceProvider::GetAdManager(); }
std::shared_ptr<Shell::IAchievementProvider> Achievements() { return Shell::ServiceProvider::GetAchievement(); }
// Bound by the main menu; none in a game scene started without it.
std::shared_ptr<Shell::IRewardedVideoManager> RewardedVideos() {
  return Shell::PlovixServiceProvider::GetService<Shell::IRewardedVideoManager>();
}

void AddToStoredInt(const char* key, std::int32_t amount) {
  const auto db = Shell::ServiceProvider::GetDB();
  // A missing key counts as 0, so the first call stores the amount itself.
  db->SetInt(key, db->GetInt(key, 0) + amount, true);
}

// No button of the scene being left may act any more.
void StopUIInput() {
  if (const stavo::Ref<stavo::EventSystem> events = stavo::EventSystem::current()) events->SetEnabled(false);
}

// The enumeration's name of a kind outside ONE to SEVEN, or its number when it has none.
std::string NameOfKindWithoutAchievement(BlockType kind) {
  return kind == BlockType::EIGHT ? "EIGHT" : std::to_string(static_cast<std::int32_t>(kind));
}

AchievementType MergeAchievementOf(BlockType kind) {
  if (kind < BlockType::ONE || kind > BlockType::SEVEN) {
    throw sys::Exception("Invalid block type to be converted to achievement type: " + NameOfKindWithoutAchievement(kind));
  }
  // The cast relies on both enumerations giving the seven kinds the same numbers; renumbering
  // either one would credit the wrong achievement.
  return static_cast<AchievementType>(static_cast<std::int32_t>(kind));
}

bool HasActiveVideoReward() {
  const auto rewardedVideos = RewardedVideos();
  return rewardedVideos && rewardedVideos->hasActiveRerward();
}

// Goes to the main menu, then shows the interstitial of an unfinished game over it.
stavo::Routine LoadMainMenu(bool showInterstitial) {
  // The flag is a by-value parameter and so is kept in the routine's own frame; nothing here
  // touches the Game object, which may be gone once the menu has loaded.
  co_yield stavo::SceneManager::LoadSceneAsync(Game::MainMenuScene);
  co_yield stavo::NextFrame{};
  if (showInterstitial && Ads()->CanShowInterstitial()) Ads()->ShowInterstitial();
}

}  // namespace

Game::Game(Settings settings) : settings_(std::move(settings)) {}

Game::~Game() = default;

std::int32_t Game::LoadLevelFromMenu() { return gLoadLevelFromMenu; }

void Game::SetLoadLevelFromMenu(std::int32_t level) { gLoadLevelFromMenu = level; }

std::int32_t Game::gameID() { return GameState::gameID(); }

// Throws until InitializeGameType has run, so Awake must not use the board before that step.
Board& Game::board() const { return settings_.configGameType->ConfiguredBoard(); }

// The main menu binds them first; a game scene running without it binds them itself. The update
// manager reads the configuration as it starts, so that comes first.
void Game::BindMissingNetConfiguration() {
  using Shell::PlovixServiceProvider;
  // An instance that is already registered is kept; binding again would replace the one the menu
  // set up.
  if (!PlovixServiceProvider::HasService<Shell::NetConfigManager>()) {
    PlovixServiceProvider::Bind<Shell::NetConfigManager>(std::make_shared<Shell::NetConfigManager>());
  }
  if (!PlovixServiceProvider::HasService<Shell::UpdateManager>()) {
    PlovixServiceProvider::Bind<Shell::UpdateManager>(std::make_shared<Shell::UpdateManager>());
  }
}

void Game::Awake() {
  stavo::Time::SetTimeScale(1);
  GameState::SetIsInGame(true);
  Shell::PlovixConfig::InitializeGame(settings_.storeManager);
  // Set only after InitializeGame has returned, so that OnDestroy undoes the registration only if
  // it took place.
  wired_ = true;
  stavo::Time::SetTargetFrameRate(60);
  BindMissingNetConfiguration();

  tracker_ = GetSceneObject().GetComponent<DataTracker>();
  if (!tracker_) throw sys::InvalidOperationException("The game controller's object has no statistics tracker");
  DataTracker::Bind(*tracker_);

  blockData_ = BlockData::Load();
  bus_ = Shell::PlovixServiceProvider::GetService<MessageBus>();
  scoreManager_ = Shell::PlovixServiceProvider::GetService<IScoreManager>();
  if (!bus_ || !scoreManager_) throw sys::InvalidOperationException("The scene registry holds no bus or no score keeper");
  blockGenerator_ = std::make_shared<BlockGenerator>(blockData_, *bus_);
  scoreManager_->SetScoreMultiplier(settings_.scoreMultiplier);

  // Subscribing precedes the restore below, so pieces re-created from a save are also announced to
  // OnEvent; isRestoring_ keeps those announcements from saving.
  Subscribe();

  ConfigGameType& config = *settings_.configGameType;
  config.InitializeGameType();
  // The game's unlocked kind is raised on this clone, which leaves the generator held by the
  // mode's record as it was.
  pieceGenerator_ = config.ConfiguredPieceGen()->Clone();
  pieceGenerator_->Init(blockGenerator_, bus_);

  board().Init(bus_, *blockGenerator_);
  board().pieceTray().Init(pieceGenerator_, bus_);

  SetUpTutorial();
  SetUpBoosterTray();
  // While the tutorial is unfinished the banner stays away; OnTutorialEnd shows it later.
  if (config.IsTutorialFinished()) Ads()->ShowBanner();
  StartNewOrSavedGame();

  if (const auto& weights = Configuration::DefaultConfiguration().pieceWeights) {
    config.ConfiguredPieceGen()->UpdateWithDictionary(*weights, true);
  }
  if (!Shell::PauseFixer::isInitialized()) {
    stavo::Engine::Current().CreateObject(std::string(Shell::PauseFixer::ObjectName))->AddComponent<Shell::PauseFixer>();
  }
  if (gLoadLevelFromMenu != NoLevelPicked) {
    // Cleared before the restart, because RestartGame loads this same scene again and its Awake
    // would otherwise find the level still set and restart without end.
    gLoadLevelFromMenu = NoLevelPicked;
    if (const auto levels = Shell::PlovixServiceProvider::GetService<LevelManager>()) levels->SetLocateRandomPiece(1);
    RestartGame(true);
  }
}

void Game::SetUpTutorial() {
  ConfigGameType& config = *settings_.configGameType;
  if (ConfigGameType::IsMode(Configuration::Mode::ThreePiece)) {
    // The three-piece tutorial is a scene component and may be absent; the other modes get a
    // TutorialEngine built here from the board and generator, which is why this runs after both
    // are initialised.
    if (MultiPieceTutorial* tutorial = config.multiPieceTutorial.Get()) tutorial->Init(bus_, board());
    return;
  }
  stavo::Ref<stavo::SceneObject> gameMenu;
  if (Shell::MenuSystem::InGameMenu* hud = settings_.inGameMenu.Get()) gameMenu = stavo::Ref<stavo::SceneObject>(hud->GetSceneObject());
  config.tutEngine = std::make_unique<TutorialEngine>(TutorialEngine::Settings{
      board(), bus_, blockGenerator_, settings_.maskComponent, std::move(gameMenu)});
}

void Game::SetUpBoosterTray() {
  const auto db = Shell::ServiceProvider::GetDB();
  const ConfigGameType& config = *settings_.configGameType;
  config.SetBoosterQuestionMarkStatus(db->GetBool(BOOSTER_TUTORIAL_FIRST_DISPLAY_KEY, true));
  const bool tutorialFinished = config.IsTutorialFinished();
  // A player who played before this count existed counts as having finished a game.
  if (db->GetInt(GAME_START_COUNT_KEY, 0) >= 1 && db->GetInt(GAME_END_COUNT_KEY, 0) == 0 && tutorialFinished) {
    // For example, a start count of 3 with an end count of 0 and a finished tutorial stores 1, so
    // the check below reads 1 and the player gets the regular spawn controller.
    db->SetInt(GAME_END_COUNT_KEY, 1, true);
  }
  if (db->GetInt(GAME_END_COUNT_KEY, 0) == 0 || !tutorialFinished) {
    // Returning here also skips ActivateBoosterInScene, so no booster is switched on before the
    // first finished game.
    board().pieceTray().SetSpawnPieceController(std::make_unique<TutorialSpawnPieceController>());
    return;
  }
  board().pieceTray().SetSpawnPieceController(std::make_unique<SpawnPieceController>());
  // A mode without a replacement action offers no booster at all.
  if (!config.HasBoosterAction()) return;
  config.ActivateBoosterInScene();
  if (!Configuration::DefaultConfiguration().isBoosterAvailable) config.DisableBooster();
}

void Game::StartNewOrSavedGame() {
  if (std::optional<Data::GameData> saved = SaveManager::GetSavedGameState()) {
    // Read before the record is moved into TryLoadSavedGame, since a moved-from record must not be
    // consulted afterwards.
    const bool restoredVideoReward = saved->isVideoRewardActive;
    // The pieces the restore re-creates are announced like new ones; the game is written once it is whole.
    isRestoring_ = true;
    const bool restored = TryLoadSavedGame(std::move(*saved));
    isRestoring_ = false;
    if (restored) {
      // The saves skipped during the restore are made up for by this single one, taken when board,
      // score and statistics are all in place.
      if (CanSave()) SaveGame();
      // LoadSavedGame has already taken over the saved flag, so this only adds a reward that
      // became active since: the result is true if either the save or the reward service says so.
      if (HasActiveVideoReward() && !restoredVideoReward) isVideoRewardActive_ = true;
      SendGameEvent("start", "midgame", scoreManager_->coins());
      return;
    }
  }
  // Reached without a save or after a refused one. A restored game returned above and therefore
  // does not raise the stored game number.
  AddToStoredInt(GameState::GAME_ID_KEY, 1);
  SendGameEvent("start", "newgame", scoreManager_->coins());
  // Assigned rather than merged, because a refused restore may already have copied the flag from
  // the discarded save.
  isVideoRewardActive_ = HasActiveVideoReward();
}

void Game::Start() {
  ShowBoosterPrice();
  stavo::Input::SetMultiTouchEnabled(false);
  if (const auto rewardedVideos = RewardedVideos(); rewardedVideos && !rewardedVideos->isVideoAvailable()) {
    rewardedVideos->PrepareRewardedVideo();
  }
  if (const auto ads = Ads(); !ads->CanShowInterstitial()) ads->PrepareInterstitial();
  // Records the balance that CloseSpendMeasurement later compares with; coins received or spent
  // before this point do not belong to the game.
  spend_.Open(Finance()->GetBalance());
}

void Game::Update() {
  // The back key is ignored while the loading circle is visible, so it cannot act on menus in the
  // middle of a load.
  if (!stavo::Input::GetKeyDown(stavo::KeyCode::Escape) || Shell::MenuSystem::LoadingCircle::isVisible()) return;
  if (Shell::MenuSystem::IMenuManager* menus = settings_.menuManager.Get()) menus->HandleBackButton();
}

void Game::OnDestroy() {
  // Awake can throw at several points, so each undo step here checks that its counterpart
  // happened: the subscription flag, the tracker and its binding, and wired_.
  Unsubscribe();
  if (tracker_ && Shell::PlovixServiceProvider::HasService<DataTracker>()) {
    Shell::PlovixServiceProvider::UnBind<DataTracker>();
  }
  if (wired_) Shell::PlovixConfig::DestroyGame();
  stavo::Time::SetTimeScale(1);
  GameState::SetIsInGame(false);
}

void Game::Subscribe() {
  for (const Topic topic : GameTopics) bus_->Subscribe(topic, *this);
  subscribed_ = true;
}

void Game::Unsubscribe() {
  // Besides making a second call harmless, this protects a game whose Awake stopped before bus_
  // was set.
  if (!subscribed_) return;
  for (const Topic topic : GameTopics) bus_->Unsubscribe(topic, *this);
  subscribed_ = false;
}

void Game::OnEvent(const MessageBus::Event& event) {
  switch (event.topic) {
    case Topic::BLOCKS_MERGE:
      OnBlocksMerge(event);
      break;
    case Topic::PIECE_SPAWN:
      // Saving on a spawn during the restore would overwrite the save with a half-rebuilt board.
      if (!isRestoring_ && CanSave()) {
        SaveGame();
        SubmitHighScore();
      }
      break;
    case Topic::PIECE_ROTATE:
      Achievements()->AddProgress(AchievementType::ROTATION, 1);
      break;
    case Topic::TUTORIAL_END:
      OnTutorialEnd();
      break;
    case Topic::GAME_END:
      EndGame();
      break;
    case Topic::GAME_PAUSE:
      Pause();
      break;
    case Topic::GAME_RESTART: {
      // The origin counts only when it holds a menu reference that is a pause menu. A restart from
      // elsewhere, such as after the game is over, sends no "restart" event.
      const auto* origin = event.origin.As<stavo::Ref<Shell::MenuSystem::Menu>>();
      RestartGame(origin && origin->As<Shell::MenuSystem::PauseMenu>());
      break;
    }
    case Topic::GAME_GO_HOME:
      GoHome();
      break;
    case Topic::M_TUTORIAL_CLICK: {
      Shell::MenuSystem::IMenuManager& menus = *settings_.menuManager;
      // The popup opens only over the in-game menu, so a tap that arrives while another menu is
      // active does nothing.
      if (menus.activeMenu().As<Shell::MenuSystem::InGameMenu>()) menus.PresentMenu(MenuType::MTutorialPopup);
      break;
    }
    case Topic::STORE_REMOVE_ADS:
      Ads()->HideBanner();
      break;
    default:
      break;
  }
}

void Game::OnBlocksMerge(const MessageBus::Event& event) {
  const auto* blocks = event.data ? event.data->at("blocks").As<std::vector<stavo::Ref<IBlock>>>() : nullptr;
  if (!blocks || blocks->empty()) throw sys::InvalidCastException("BLOCKS_MERGE carries no blocks");
  const auto size = static_cast<std::int32_t>(blocks->size());
  // Converted before any progress is added, so a kind without an achievement throws with nothing
  // half counted. The first block's kind stands for the whole merge: three blocks of kind TWO add
  // 3 to MERGE and 3 to TWO's achievement.
  const AchievementType kindAchievement = MergeAchievementOf(blocks->front()->type());
  const auto achievements = Achievements();
  achievements->AddProgress(AchievementType::MERGE, size);
  achievements->AddProgress(kindAchievement, size);
}

void Game::OnTutorialEnd() {
  // From here on the tray draws from this game's own generator, the one whose unlocked kind
  // SaveGame stores.
  board().pieceTray().SetPieceGenerator(pieceGenerator_);
  settings_.configGameType->SetBoosterButtonStatus(true);
  Ads()->ShowBanner();
}

bool Game::CanSave() const {
  // A finished game must not be resumed, a game being left must not write its save again, and
  // tutorial play is not stored.
  return !didGameFinish_ && !isLeaving_ && settings_.configGameType->IsTutorialFinished();
}

void Game::SaveGame() {
  Data::GameData gameData;
  board().SaveState(gameData);
  // The unlocked kind lives in the generator and not on the board, so it is passed in; without it
  // a restored game would hand out pieces as if nothing had been unlocked.
  board().SaveUnlockedBlock(gameData, static_cast<std::int32_t>(pieceGenerator_->maxUnlockedBlockType()));
  scoreManager_->SaveState(gameData);
  tracker_->SaveState(gameData);
  gameData.isVideoRewardActive = isVideoRewardActive_;
  SaveManager::SaveGame(gameData);
}

bool Game::TryLoadSavedGame(Data::GameData gameData) {
  // Remembered because LoadSavedGame raises the generator's kind before the board gets its chance
  // to refuse the save; the handler puts this value back for the new game that follows.
  const BlockType maxUnlockedBefore = pieceGenerator_->maxUnlockedBlockType();
  try {
    LoadSavedGame(std::move(gameData));
    return true;
  } catch (const sys::ArgumentException& error) {
    // The board refuses blocks off the grid or on a taken cell before it places any; such a save would
    // fail on every start.
    Logger::Factory::Create<Game>().Error("The saved game cannot be restored and is removed: {0}",
                                          std::string(error.what()));
    SaveManager::RemoveSavedGame();
    pieceGenerator_->SetMaxUnlockedBlockType(maxUnlockedBefore);
    return false;
  }
}

void Game::LoadSavedGame(Data::GameData gameData) {
  MirrorBoardRecords(gameData);
  isVideoRewardActive_ = gameData.isVideoRewardActive;
  const std::int32_t maxUnlocked = MaxUnlockedBlockFor(gameData, ConfigGameType::SelectedMode());
  if (maxUnlocked > static_cast<std::int32_t>(DefaultMaxTileSeen)) {
    // Play never unlocks beyond SEVEN; a larger stored kind would let the generator hand out EIGHTs.
    const std::int32_t highestKind = static_cast<std::int32_t>(BlockType::SEVEN);
    // A stored kind of EIGHT is lowered to SEVEN here, while kinds up to TWO never get this far
    // and leave the generator as it is.
    pieceGenerator_->SetMaxUnlockedBlockType(static_cast<BlockType>(std::min(maxUnlocked, highestKind)));
  }
  // The board loads first because it may reject the save; the score keeper and the tracker are
  // then still untouched and fit for a new game.
  board().LoadState(gameData);
  scoreManager_->LoadState(gameData);
  tracker_->LoadState(gameData);
}

void Game::SubmitHighScore() {
  const std::int32_t score = scoreManager_->finalScore();
  Shell::ServiceProvider::GetHighScore()->NewScore(score);
  Achievements()->SetProgress(AchievementType::SCORE, score);
}

std::int32_t Game::BoosterPrice() const {
  const Configuration& configuration = Configuration::DefaultConfiguration();
  // Computed anew on every call from the replacements used so far. With a base price of 250 and a
  // multiplier of 2, the first costs 250, the second 500 and the third 1000.
  return ReplacePieceBoosterPrice(Cost::GetCost(Item::REPLACE_PIECE_BOOSTER), configuration.boosterPriceMultiplier,
                            tracker_->usedReplacePieceBooster);
}

void Game::ShowBoosterPrice() { settings_.configGameType->SetBoosterPrice(std::to_string(BoosterPrice())); }

// Handles a press of the booster button. The checks go from free to costly: tray and menu state,
// whether the mode has an action, the one-time introduction, the balance, and only then the
// purchase.
void Game::OnReplacePieceBooster() {
  const ConfigGameType& config = *settings_.configGameType;
  if (board().pieceTray().IsTrayEmpty() || !RootMenuIsOnTop()) return;
  // Refused before anything is shown or spent: a mode without a replacement action sells nothing.
  if (!config.HasBoosterAction()) {
    config.HideBoosterInScene();
    return;
  }
  const auto db = Shell::ServiceProvider::GetDB();
  // Taken once, so the price shown in the popup, checked against the balance and charged is the
  // same number.
  const std::int32_t price = BoosterPrice();
  if (db->GetBool(BOOSTER_TUTORIAL_FIRST_DISPLAY_KEY, true)) {
    if (const auto popup = settings_.menuManager->PresentMenu(MenuType::BoosterTutorialPopup).As<BoosterTutorialPopup>()) {
      if (Shell::ITextElement* label = popup->boosterPriceText.Get()) label->SetText(std::to_string(price));
    }
    config.SetBoosterQuestionMarkStatus(false);
    Shell::ServiceProvider::GetAudio()->PlayEffect(ClickEffect);
    // The very first press only explains the booster and spends nothing; with the flag cleared,
    // the next press goes on to the purchase.
    db->SetBool(BOOSTER_TUTORIAL_FIRST_DISPLAY_KEY, false, true);
    return;
  }
  // Counts presses that get past the introduction, including those that end in the store for lack
  // of coins.
  ++tracker_->replacePieceBoosterClick;
  const auto finance = Finance();
  if (!finance->HasBalanceFor(price)) {
    Shell::ServiceProvider::GetAudio()->PlayEffect(ClickEffect);
    settings_.menuManager->PresentMenu(MenuType::InGameStore);
    return;
  }
  std::vector<BlockType> allKinds;
  for (const BlockTemplate& blockTemplate : blockData_.templates) allKinds.push_back(blockTemplate.type);
  // Built before the purchase, so the success callback has an action ready to run and the captured
  // pointer keeps it alive.
  const std::shared_ptr<ChangePieceAction> action = config.GetBoosterAction(
      board(), settings_.inGameMenu->trashCan, std::move(allKinds), pieceGenerator_->maxUnlockedBlockType());
  config.SetBoosterQuestionMarkStatus(false);
  // Disabled until the replacement has finished or the purchase has failed; a second press in
  // between could otherwise charge again.
  config.SetBoosterButtonStatus(false);
  const stavo::Ref<Game> self(*this);
  finance->Purchase(
      Item::REPLACE_PIECE_BOOSTER, price,
      [self, action] {
        Game* game = self.Get();
        if (!game) return;
        // The callback must be in place before Execute starts, as it is what re-enables the button
        // after a successful purchase.
        action->SetCallback([self] {
          Game* game = self.Get();
          if (!game) return;
          game->ShowBoosterPrice();
          game->settings_.configGameType->SetBoosterButtonStatus(true);
          Achievements()->AddProgress(AchievementType::SWAP_PIECE, 1);
        });
        game->StartRoutine(action->Execute());
      },
      [self] {
        if (Game* game = self.Get()) game->settings_.configGameType->SetBoosterButtonStatus(true);
      });
}

bool Game::RootMenuIsOnTop() const {
  const Shell::MenuSystem::IMenuManager& menus = *settings_.menuManager;
  // An open popup or store makes the two differ, which blocks both the booster and the pause.
  return menus.activeMenu() == menus.rootMenu();
}

bool Game::HasCoinDoubler() const {
  const auto store = Shell::PlovixServiceProvider::GetService<Shell::IStoreManager>();
  // A scene without a store counts as having no doubler.
  return store && store->hasCoinDoubler();
}

void Game::CloseSpendMeasurement() { spend_.Close(Finance()->GetBalance()); }

void Game::EndGame() {
  // One game pays out once, whoever announces its end again.
  if (didGameFinish_) return;
  // Closed before the reward is paid; coins added to the balance first would hide what the player
  // spent during the game.
  CloseSpendMeasurement();
  AddToStoredInt(GAME_END_COUNT_KEY, 1);
  Ads()->HideBanner();
  if (InputSystem::InputManager* input = settings_.inputManager.Get()) input->SetIsEnabled(false);
  board().pieceTray().GetSceneObject().SetActive(false);

  const std::int32_t rawCoins = scoreManager_->coins();
  // The product is formed in 64 bits: 1,500,000,000 coins doubled are 3,000,000,000, which is
  // beyond the 32-bit maximum of 2,147,483,647.
  const std::int32_t totalCoins = HasCoinDoubler() ? sys::SaturatedInt32(std::int64_t{rawCoins} * 2) : rawCoins;
  Finance()->Reward(Reason::SCORE_REWARD, totalCoins);
  SubmitHighScore();
  bus_->Publish(MessageBus::Event(Topic::UPDATE_DYNAMIC_WEIGHTS, stavo::Ref<Game>(*this)));
  // Reports the coins before doubling, since the event carries the doubler as a separate value.
  SendGameEvent("endgame", "endgame", rawCoins);

  const Configuration& configuration = Configuration::DefaultConfiguration();
  // This is the mode in the configuration record, a separate value from the one
  // ConfigGameType::SelectedMode returns.
  if (configuration.enableRewardedVideoMediation || configuration.gameMode == Configuration::Mode::Vanilla) {
    RunMediationFlow(totalCoins, rawCoins);
  } else {
    RunLegacyFlow(totalCoins, rawCoins);
  }
  didGameFinish_ = true;
  // With didGameFinish_ now set, CanSave refuses, so a piece announced later cannot bring back the
  // save removed here.
  if (SaveManager::HasSavedGame()) SaveManager::RemoveSavedGame();
}

void Game::RunMediationFlow(std::int32_t totalCoins, std::int32_t rawCoins) {
  const stavo::Ref<Game> self(*this);
  // Holds everything that follows the interstitial, so the same steps run whether an ad takes it
  // as its callback or it is called directly below.
  auto transition = [self, totalCoins, rawCoins] {
    Game* game = self.Get();
    if (!game) return;
    if (game->HasCoinDoubler() || game->isVideoRewardActive_) {
      // No follow-up is passed because the interstitial had its turn before this screen.
      game->PresentCoinsEarned(totalCoins, rawCoins, {});
      return;
    }
    Achievements()->AddProgress(AchievementType::COINS, totalCoins);
    game->PresentGameOver(totalCoins, true);
  };
  const auto ads = Ads();
  if (ads->CanShowInterstitial()) {
    ads->ShowInterstitial(std::move(transition));
  } else {
    transition();
  }
}

void Game::RunLegacyFlow(std::int32_t totalCoins, std::int32_t rawCoins) {
  const auto store = Shell::PlovixServiceProvider::GetService<Shell::IStoreManager>();
  const bool adsRemoved = store && store->hasRemoveAds();
  const auto rewardedVideos = RewardedVideos();
  const bool videoAvailable = rewardedVideos && rewardedVideos->isVideoAvailable();
  // An owner of the coin doubler sees the coins screen in any case; others see it only when a
  // video is available and ads have not been removed. Here the interstitial waits until that
  // screen closes.
  if (HasCoinDoubler() || (!adsRemoved && videoAvailable)) {
    PresentCoinsEarned(totalCoins, rawCoins, [] {
      if (const auto ads = Ads(); ads->CanShowInterstitial()) ads->ShowInterstitial();
    });
    return;
  }
  if (const auto ads = Ads(); ads->CanShowInterstitial()) ads->ShowInterstitial();
  Achievements()->AddProgress(AchievementType::COINS, totalCoins);
  PresentGameOver(totalCoins, true);
}

void Game::PresentCoinsEarned(std::int32_t totalCoins, std::int32_t rawCoins, std::function<void()> afterClose) {
  const auto screen = settings_.menuManager->PresentMenu(MenuType::RewardedVideo).As<Shell::RewardedVideoMenu>();
  // When the menu manager returns no such screen, the coins are still credited to the achievement
  // and the game-over screen still appears, so the game does not end in a dead state.
  if (!screen) {
    Achievements()->AddProgress(AchievementType::COINS, totalCoins);
    PresentGameOver(totalCoins, false);
    return;
  }
  screen->coinsEarnedRaw = rawCoins;
  screen->isVideoRewardActive = isVideoRewardActive_;
  screen->enableRewardedVideoMediation = Configuration::DefaultConfiguration().enableRewardedVideoMediation;
  const stavo::Ref<Game> self(*this);
  screen->onClose = [self, afterClose = std::move(afterClose)](Shell::RewardedVideoMenu& closed) {
    Game* game = self.Get();
    if (!game) return;
    // The game-over screen is presented before afterClose runs, so an interstitial started there
    // has the next screen already behind it.
    game->PresentGameOver(closed.coinsEarnedAccumulated, false);
    if (closed.coinsEarnedRewarded > 0) Achievements()->AddProgress(AchievementType::COINS, closed.coinsEarnedRewarded);
    if (afterClose) afterClose();
  };
}

void Game::PresentGameOver(std::int32_t coins, bool animateCircles) {
  const auto screen = settings_.menuManager->PresentMenu(MenuType::GameOver).As<Shell::MenuSystem::GameOverMenu>();
  if (!screen) return;
  screen->coin = coins;
  // The values are filled in after PresentMenu has returned, so the screen cannot rely on them
  // while it is being presented.
  screen->score = scoreManager_->finalScore();
  screen->merge = scoreManager_->merges();
  screen->animateCircles = animateCircles;
}

void Game::RestartGame(bool sendRestartEvent) {
  // Set first, so that a piece spawned during the remaining steps cannot write the save that is
  // removed below.
  isLeaving_ = true;
  // Matters when Awake itself restarts for a picked level: the components' Start has not run yet
  // and would still start this scene's board.
  settings_.configGameType->CancelBoardStart();
  CloseSpendMeasurement();
  if (const auto levels = Shell::PlovixServiceProvider::GetService<LevelManager>()) levels->RewardExperience();
  StopUIInput();
  AddToStoredInt(GAME_END_COUNT_KEY, 1);
  Shell::StarterPackController::IncreaseNumberCounter();
  SubmitHighScore();
  const auto ads = Ads();
  ads->HideBanner();
  if (SaveManager::HasSavedGame()) SaveManager::RemoveSavedGame();
  // A finished game is left out because EndGame's flows already had their chance to show an
  // interstitial.
  if (!didGameFinish_ && ads->CanShowInterstitial()) ads->ShowInterstitial();
  if (sendRestartEvent) SendGameEvent("restart", "", scoreManager_->coins());
  stavo::SceneManager::LoadScene(GameScene);
}

// Unlike RestartGame this keeps the save, so an unfinished game can be resumed from the menu
// later.
void Game::GoHome() {
  isLeaving_ = true;
  CloseSpendMeasurement();
  if (const auto levels = Shell::PlovixServiceProvider::GetService<LevelManager>()) levels->RewardExperience();
  StopUIInput();
  Ads()->HideBanner();
  // A finished game has already reported itself with "endgame".
  if (!didGameFinish_) SendGameEvent("backtomenu", "", scoreManager_->coins());
  // Attached to SceneAttachment instead of being started on this object, since the routine has to
  // carry on after the game scene is replaced.
  Assets::Scripts::Framework::SceneAttach::SceneAttachment::AttachCoroutine(LoadMainMenu(!didGameFinish_));
}

void Game::Pause() {
  if (!RootMenuIsOnTop()) return;
  if (const stavo::Ref<IPiece> piece = board().pieceTray().CurrentPiece()) {
    // The current piece's drop is cancelled before the menu opens, and input goes off with it, so
    // the piece cannot be placed behind the pause menu.
    piece->CancelDrop();
    if (InputSystem::InputManager* input = settings_.inputManager.Get()) input->SetIsEnabled(false);
  }
  settings_.menuManager->PresentMenu(MenuType::Pause);
}

void Game::SendGameEvent(const std::string& eventName, const std::string& type, std::int32_t coins) {
  GameEvent event;
  event.type = type;
  event.finalScore = scoreManager_->finalScore();
  event.merges = scoreManager_->merges();
  event.coinsWon = coins;
  event.videoRewardActive = isVideoRewardActive_;
  event.coinDoubler = HasCoinDoubler();
  // The tray may hold a generator of another type, in which case the cast gives null and the event
  // reports the default kind TWO.
  const auto trayGenerator = std::dynamic_pointer_cast<PieceGenerator>(board().pieceTray().pieceGenerator());
  event.maxTileSeen = static_cast<std::int32_t>(trayGenerator ? trayGenerator->maxUnlockedBlockType() : DefaultMaxTileSeen);
  // EndGame, RestartGame and GoHome close the measurement before they send their event, so this
  // figure covers the whole game.
  event.coinSpent = spend_.coinSpendDuringGame();
  Shell::ServiceProvider::GetAnalytics()->TrackEvent(eventName, event.ToParameters(*tracker_));
}

}  // namespace Plovix::Game
