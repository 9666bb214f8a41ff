/*
 * Starts the game's own services on top of a small set of framework services, then drives the main
 * menu and game scenes on a hosted engine. The fixture builds the lower tier in a fixed order:
 * clean statics, scenes and host, context, services. Most tests then call
 * Shell::Config::InitTVAppCallback, which loads the game-level batch, and only after that open a
 * scene or fetch a service. The service locator, the context, the game's service provider and
 * several flags are process-wide, so they are torn down before and after each test. The tests look
 * at which services started, what the ads setting does, what remains after the player's data is
 * deleted, and how scenes bind, rebind and resume a saved game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Core/Console.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Controller/ConfigGameType.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Core/Controller/GameState.h"
#include "Game/Core/Controller/PlovixConfig.h"
#include "Game/Core/Data/GameData.h"
#include "Game/Core/Statistics/DataTracker.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Score/IScoreManager.h"
#include "Game/Core/Trays/PieceTray.h"
#include "Game/Core/Levels/LevelManager.h"
#include "Game/Core/Menus/GameOverMenu.h"
#include "Game/Core/Menus/ShareImageFile.h"
#include "Game/Core/Save/SaveManager.h"
#include "Game/Shell/Ads/AdManager.h"
#include "Game/Shell/Achievements/IAchievementProvider.h"
#include "Game/Shell/Ads/IRewardedVideoManager.h"
#include "Game/Shell/Challenge/IChallenge.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/Localization/ILocalization.h"
#include "Game/Shell/Menus/LoadingCircle.h"
#include "Game/Shell/Menus/MenuManager.h"
#include "Game/Shell/Menus/MenuType.h"
#include "Game/Shell/Notifications/INotificationProvider.h"
#include "Game/Shell/PauseFixer/PauseFixer.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Retention/RetentionBehaviour.h"
#include "Game/Shell/Settings/SettingsProvider.h"
#include "Game/Shell/Startup/Config.h"
#include "Game/Shell/Startup/ContextInitializer.h"
#include "Game/Shell/Startup/GameScenes.h"
#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/GameServices/IGameService.h"
#include "Source/Framework/Core/Infra/Language.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Advertising/IAdvertisingService.h"
#include "Source/Framework/Services/Advertising/Testing/AdvertisingTestServices.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Brisquel/BrisquelService.h"
#include "Source/Framework/Services/CRM/CRMService.h"
#include "Source/Framework/Services/CRM/CRMStateListenerService.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/Finance/IFinance.h"
#include "Source/Framework/Services/GameConfig/IGameConfig.h"
#include "Source/Framework/Services/HiScore/IHighScore.h"
#include "Source/Framework/Services/CoreCompliance/Testing/MockCoreComplianceService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QWebStore/QWebStoreService.h"
#include "Source/Framework/Services/Notifications/INotificationService.h"
#include "Source/Framework/Services/Social/Facebook/IFacebookService.h"
#include "Source/Framework/Services/Store/IPurchaseHandlerService.h"
#include "Source/Framework/Services/Store/IStore.h"
#include "Source/Framework/Services/Store/IStoreService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace Plovix::Shell {
namespace {

namespace Core = TovelGames::Framework::Core;
namespace Svc = TovelGames::Framework::Services;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::NiceMock;

// The framework's tiers as the game-level services find them: persistence, analytics, core
// compliance, a known player and a compliance service with nothing to ask.
class GameServicesTest : public stavo::testing::EngineTest {
 protected:
  // The order matters. The scenes have to be in the configuration before it is moved into the
  // host, and the context has to be filled before the services load, because services read their
  // settings from it as they start.
  GameServicesTest() {
    // Clears what an earlier test in the same process may have left; a leftover context value
    // would be kept by the initialiser below.
    Clean();
    stavo::EngineConfig config = Config();
    RegisterGameScenes(config.scenes);
    StartHost(std::move(config));
    ContextInitializer(DeploymentSettings::Load()).Initialize();
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch()
            .Add<Svc::Persistence::IPersistencyService>(persistence_)
            .Add<Svc::User::IUserService>(std::make_shared<Svc::User::Testing::FixedUserService>())
            .Add<Svc::Analytics::IAnalyticsService>(analytics_)
            .Add<Svc::CoreCompliance::ITRVNCoreComplianceService>(
                std::make_shared<NiceMock<Svc::CoreCompliance::Testing::MockCoreComplianceService>>())
            .Add<Svc::QId::IQidService>(std::make_shared<Svc::Advertising::Testing::FixedQidService>())
            .Add<Svc::Compliance::IComplianceService>(std::make_shared<Svc::Advertising::Testing::ResolvedComplianceService>()));
  }
  // Clean does not touch the game type, which is static as well, so it is set back to ThreePiece
  // here for the next test.
  ~GameServicesTest() override {
    Clean();
    Game::ConfigGameType::SetGameType(Game::Configuration::Mode::ThreePiece);
  }

  // Each test is a new run of the application. An ended engine destroys no objects one by one: what a
  // game scene bound is taken out here.
  static void Clean() {
    // The tracker is unbound only if a game scene has bound it. This has to happen before the
    // provider itself is destroyed at the end of this method.
    if (PlovixServiceProvider::HasService<Game::DataTracker>()) PlovixServiceProvider::UnBind<Game::DataTracker>();
    PlovixConfig::DestroyGame();
    Game::GameState::SetIsInGame(false);
    // The flag that the saved game has been looked for is static. Left set, it would carry over
    // into the next test, where the main menu is expected to find and resume a saved game.
    Game::SaveManager::SetDidCheckSaveGame(false);
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    PlovixServiceProvider::Destroy();
  }
  // Asks the locator whether the service registered under exactly the type T has started. Tests
  // name the type used in Add, usually the interface; asking for the implementing class would look
  // for another registration.
  template <class T>
  static bool Loaded() {
    return Core::ServiceLocator::Instance().IsServiceStarted(&typeid(T));
  }

  // Members are constructed before the constructor's body runs, so the state without a sunset is
  // already in place when the services load. It lasts until the fixture is gone.
  Svc::Compliance::Testing::SunsetActivationTesting noSunset_{Svc::Compliance::SunsetState::None};
  std::shared_ptr<Svc::Persistence::PersistencyService> persistence_ = Svc::Persistence::Testing::NewPreferencesPersistence();
  // A NiceMock stays quiet about calls without an expectation, so the services can report
  // analytics freely. The pointer is kept so that a test can add an expectation later.
  std::shared_ptr<NiceMock<Svc::Analytics::Testing::MockAnalyticsService>> analytics_ =
      std::make_shared<NiceMock<Svc::Analytics::Testing::MockAnalyticsService>>();
  // Captures the lines of Shell::Config's logger alone, from before the host starts. The ads test
  // finds the lines written during InitTVAppCallback here.
  Core::Testing::LogCapture log_{&Core::Logging::Logger::Factory::Create<Shell::Config>()};
};

// Checks the whole game-level batch. A service added to that batch should get a line of its own
// below, since the error scan only notices services that tried to start and failed.
TEST_F(GameServicesTest, TheGameLevelBatchStartsEveryServiceOfTheGame) {
  // A service whose start throws is only logged by the locator: its error line fails the test with its reason.
  Core::Testing::LogCapture locatorLog{&Core::Logging::Logger::Factory::Create<Core::ServiceLocator>()};

  Shell::Config::InitTVAppCallback();

  for (const std::string& error : locatorLog.Errors()) {
    // Only failed starts count; other error lines from the locator are ignored. ADD_FAILURE does
    // not end the test, so several failed services are reported in one run.
    if (error.starts_with("Unable to initialize service")) ADD_FAILURE() << error;
  }
  EXPECT_TRUE(Loaded<Svc::Social::Facebook::IFacebookService>());
  EXPECT_TRUE((Loaded<Svc::Settings::ISettings<Svc::Settings::SettingsType>>()));
  EXPECT_TRUE(Loaded<IChallenge>());
  EXPECT_TRUE(Loaded<Core::Audio::IAudio>());
  EXPECT_TRUE((Loaded<Svc::Localization::ILocalization<Core::Infra::Language>>()));
  EXPECT_TRUE(Loaded<Svc::HiScore::IHighScore>());
  EXPECT_TRUE(Loaded<Svc::Advertising::IAdvertisingService>());
  EXPECT_TRUE(Loaded<Svc::GameConfig::IGameConfig>());
  EXPECT_TRUE(Loaded<Svc::Finance::IFinance>());
  EXPECT_TRUE(Loaded<Svc::Store::IStoreService>());
  EXPECT_TRUE(Loaded<Svc::Store::IPurchaseHandlerService>());
  EXPECT_TRUE(Loaded<Svc::Store::IStore>());
  EXPECT_TRUE(Loaded<IAdManager>());
  EXPECT_TRUE(Loaded<Svc::Notifications::INotificationService>());
  EXPECT_TRUE(Loaded<INotificationProvider>());
  EXPECT_TRUE(Loaded<Core::IGameService>());
  EXPECT_TRUE(Loaded<IAchievementProvider>());
}

// A game without player data for the web shop: enough to start its client.
class NoShopPlayer final : public Svc::QWebStore::IPlayerDataProvider {
 public:
  // Null stands for a game that has no player data to offer; the service still has to start with
  // it.
  std::shared_ptr<const Svc::QWebStore::PlayerData> GetPlayerData() override { return nullptr; }
};

// The CRM, web store and moderation clients, which the game does not register, start on the product's
// own settings when a game does.
TEST_F(GameServicesTest, TheCRMAndWebStoreFamilyStartsOnTheProductsOwnSettings) {
  // These three clients are added straight to the locator without InitTVAppCallback. What they
  // need therefore comes from the fixture's lower tier and from the context filled from the
  // shipped deployment.
  Core::Testing::LogCapture locatorLog{&Core::Logging::Logger::Factory::Create<Core::ServiceLocator>()};
  Core::ServiceLocator::Instance().LoadServices(
      Core::ServiceBatch()
          .Add<Svc::CRM::ICRMService>(std::make_shared<Svc::CRM::CRMService>())
          .Add<Svc::QWebStore::IQWebStoreService>(std::make_shared<Svc::QWebStore::QWebStoreService>(std::make_shared<NoShopPlayer>()))
          .Add<Svc::Brisquel::IBrisquelService>(std::make_shared<Svc::Brisquel::BrisquelService>()));
  for (const std::string& error : locatorLog.Errors()) {
    if (error.starts_with("Unable to initialize service")) ADD_FAILURE() << error;
  }
  EXPECT_TRUE(Loaded<Svc::CRM::ICRMService>());
  // This service is not in the batch above or in the fixture's. It can only be running because
  // loading the CRM client brought it in.
  EXPECT_TRUE(Loaded<Svc::CRM::CRMStateListenerService>());
  EXPECT_TRUE(Loaded<Svc::QWebStore::IQWebStoreService>());
  EXPECT_TRUE(Loaded<Svc::Brisquel::IBrisquelService>());
  EXPECT_EQ(Svc::Brisquel::BrisquelServiceConsts::Api::UrlMappings().size(), 4U) << "every environment has its host";
}

// Covers both moments at which the setting is applied: once while the game-level services are
// being set up, and again on a change made afterwards.
TEST_F(GameServicesTest, TheAdsSettingSwitchesTheAdvertisingServiceAtOnceAndOnEveryChange) {
  Shell::Config::InitTVAppCallback();
  const auto settings = Core::ServiceLocator::Instance().GetService<Svc::Settings::ISettings<Svc::Settings::SettingsType>>();
  const auto advertising = Core::ServiceLocator::Instance().GetService<Svc::Advertising::IAdvertisingService>();
  // No setting has been changed yet, so this line must come from the start-up itself.
  EXPECT_THAT(log_.All(), Contains(HasSubstr("[SettingChange] Ads enabled status: ACTIVE")));

  // The sense is reversed between the two sides: false for ADS_ENABLED makes IsDisabled true and
  // is logged as PASSIVE.
  settings->SetSetting(Svc::Settings::SettingsType::ADS_ENABLED, sys::Object(false));
  EXPECT_TRUE(advertising->IsDisabled());
  EXPECT_THAT(log_.All(), Contains(HasSubstr("[SettingChange] Ads enabled status: PASSIVE")));
}

// Each store the game writes holds something of the player's, as after a while of playing; the
// deletion runs as the privacy settings run it (the file cache, then the game's callback).
TEST_F(GameServicesTest, DeletingThePlayersDataLeavesNoStoreOnTheDeviceHoldingIt) {
  // The stores are filled one after another and then deleted together. A new store of player data
  // should be written to here as well, or the check at the end proves nothing about it.
  Shell::Config::InitTVAppCallback();
  const std::filesystem::path folder = stavo::Application::persistentDataPath();
  persistence_->SetString("score", std::string("12"), true);
  stavo::Valstash::SetString("anything", "kept until now");
  Game::Data::GameData saved;
  saved.score = Game::Data::ScoreData{4, 120, 7};
  Game::SaveManager::SaveGame(saved);
  const auto finance = Core::ServiceLocator::Instance().GetService<Svc::Finance::IFinance>();
  // The first reward makes the ledger write its files. Overwriting the signature file next leaves
  // a pair that no longer matches, so the second reward sets the old ledger aside as a .corrupt
  // file, which still holds the player's transactions.
  finance->Reward(Svc::Finance::Reason::SCORE_REWARD, 40);
  stavo::testing::WriteFile(folder / "trxsign", "damaged\n");
  finance->Reward(Svc::Finance::Reason::SCORE_REWARD, 25);  // the damaged pair is kept aside first
  // Makes sure the set-aside copy really exists before the deletion. Otherwise its absence
  // afterwards would say nothing.
  ASSERT_TRUE(std::filesystem::exists(folder / "trxpers.corrupt"));
  // A set-aside preferences file is written by hand. It still holds a score, so deletion has to
  // remove it along with the live values.
  stavo::testing::WriteFile(folder / "stavo_prefs.json.corrupt", R"({"score": {"t": "s", "v": "9"}})");
  MenuSystem::ShareImageFile::Write(std::vector<std::uint8_t>{1, 2, 3});
  // gMock needs the expectation before the call is made. With no count given, the deletion must
  // ask analytics to destroy its data exactly once.
  EXPECT_CALL(*analytics_, DestroyAnalyticsData());

  Core::Caching::Cache::DeleteAll();
  Shell::Config::DeleteDataFromDevice();

  EXPECT_FALSE(persistence_->HasKey("score"));
  EXPECT_FALSE(stavo::Valstash::HasKey("anything"));
  // Lists what is left instead of looking for known names, so a forgotten file shows up by its
  // relative path. Directories are skipped, so empty folders may stay. The subset check allows the
  // named files to be absent but permits no others.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) left.push_back(std::filesystem::relative(entry.path(), folder).string());
  }
  // What stays: the preferences file, emptied, and the game settings' dictionary, which its provider
  // writes with no entry at start-up.
  EXPECT_THAT(left, ::testing::IsSubsetOf({std::string("stavo_prefs.json"), std::string("gameConfig"),
                                           std::string("gameConfig.signature")}));
}

// Guards against double binding: providers and persistent objects outlive a scene change, so a
// second visit to the main menu must reuse them.
TEST_F(GameServicesTest, TheMainMenuBindsItsManagersAndPersistentObjectsOnceAcrossVisits) {
  Shell::Config::InitTVAppCallback();
  // Two rounds of main menu and game. The first shows that things get bound, the second that
  // coming back from a game neither fails nor adds copies.
  for (int visit = 0; visit < 2; ++visit) {
    stavo::SceneManager::LoadScene(Game::Game::MainMenuScene);
    Host().RunFrames(2);
    EXPECT_TRUE(PlovixServiceProvider::isBooted());
    EXPECT_TRUE(PlovixServiceProvider::HasService<Game::LevelManager>());
    EXPECT_TRUE(PlovixServiceProvider::HasService<IRewardedVideoManager>());
    EXPECT_TRUE(PlovixServiceProvider::HasService<NetConfigManager>());
    stavo::SceneManager::LoadScene(Game::Game::GameScene);
    Host().RunFrames(1);
    EXPECT_TRUE(PlovixServiceProvider::HasService<Game::MessageBus>()) << "the game scene wired its own providers";
  }
  // Counted after both rounds: an object created on each visit and kept across scenes would be
  // found twice here.
  EXPECT_EQ(GetEngine().FindObjectsOfType<Game::SaveManager>().size(), 1U);
  EXPECT_EQ(GetEngine().FindObjectsOfType<PauseFixer>().size(), 1U);
  EXPECT_EQ(GetEngine().FindObjectsOfType<RetentionBehaviour>().size(), 1U) << "one tracker of the app's days";
}

// The busy flag and its visible indicator are separate. The test removes the indicator and expects
// the flag alone to block the back key.
TEST_F(GameServicesTest, WithoutAnIndicatorInTheSceneTheBusyFlagStillHoldsTheMainMenusBackKeyOff) {
  Shell::Config::InitTVAppCallback();
  stavo::SceneManager::LoadScene(Game::Game::MainMenuScene);
  Host().RunFrames(2);
  const stavo::Ref<stavo::SceneObject> indicator = GetEngine().Find("LoadingCanvas");
  ASSERT_TRUE(indicator);
  // Destroyed at once instead of at the end of a frame, so the indicator is gone before the menus
  // are used below.
  GetEngine().DestroyImmediate(*indicator);
  const auto menus = GetEngine().FindObjectOfType<MenuSystem::MenuManager>();
  ASSERT_TRUE(menus);
  // True once no menu is being presented and the active one has stopped animating; false if that
  // does not happen within the limit of 120. Waiting for this first rules out a running transition
  // as the reason for an ignored key.
  const auto Settled = [&] {
    return Host().RunUntil([&] { return !menus->isPresenting() && !menus->activeMenu()->isAnimating(); }, 120);
  };
  ASSERT_TRUE(Settled());
  // Back needs somewhere to go: from Settings it leads to Main, so an ignored key and a handled
  // one end on different menus.
  menus->PresentMenu(MenuSystem::MenuType::Settings);
  ASSERT_TRUE(Settled());
  // The key press is only queued, so frames have to run before the menus can react to it.
  const auto PressBack = [this] {
    Host().Input().QueueKeyPress(stavo::KeyCode::Escape);
    Host().RunFrames(2);
  };

  // The frames that handle the key run inside PressBack, between Show and Hide. Lowering the flag
  // before the press would let the menu close.
  MenuSystem::LoadingCircle::Show();
  PressBack();
  MenuSystem::LoadingCircle::Hide();
  EXPECT_EQ(menus->activeMenu()->type(), MenuSystem::MenuType::Settings) << "ignored while the busy flag is up";

  // The counterpart to the ignored press: the same key with the flag down closes Settings. Without
  // it, a back key that never worked would pass the check above.
  PressBack();
  EXPECT_TRUE(Settled());
  EXPECT_EQ(menus->activeMenu()->type(), MenuSystem::MenuType::Main);
}

// The game scene the start-up registers, over the game-level services the start-up loads.
class ProductGameSceneTest : public GameServicesTest {
 protected:
  // The scene's controller once its pieces are in the tray.
  stavo::Ref<Game::Game> PlayableGame() {
    // The controller may not exist yet when the wait begins, so it is tested before its board is
    // touched. The result of the wait is dropped: when the limit is reached, the caller gets an
    // empty reference or a game whose tray is still empty and has to check for both.
    Host().RunUntil([this] {
      const auto game = GetEngine().FindObjectOfType<Game::Game>();
      return game && !game->board().pieceTray().IsTrayEmpty();
    }, 120);
    return GetEngine().FindObjectOfType<Game::Game>();
  }
};

// Follows the way from the main menu into a new game and checks that the scene is wired
// completely, down to an address taken from the deployment.
TEST_F(ProductGameSceneTest, PlayFromTheMainMenuLoadsAPlayableGame) {
  Shell::Config::InitTVAppCallback();
  stavo::SceneManager::LoadScene(Game::Game::MainMenuScene);
  Host().RunFrames(2);
  // Started only after the main menu has run, so the lines examined at the end belong to loading
  // and starting the game scene.
  stavo::ConsoleCapture console;

  stavo::SceneManager::LoadScene(Game::Game::GameScene);
  const stavo::Ref<Game::Game> game = PlayableGame();

  ASSERT_TRUE(game);
  EXPECT_EQ(stavo::SceneManager::ActiveSceneName(), Game::Game::GameScene);
  // Needed besides the check on the reference, because PlayableGame also returns a game when its
  // wait ran out with the tray empty.
  EXPECT_FALSE(game->board().pieceTray().IsTrayEmpty());
  EXPECT_TRUE(PauseFixer::isInitialized());
  const auto menus = GetEngine().FindObjectOfType<MenuSystem::MenuManager>();
  ASSERT_TRUE(menus);
  const auto gameOver = menus->GetSceneObject().GetComponentsInChildren<MenuSystem::GameOverMenu>(true);
  // Exactly one game-over menu, asserted before the first element is used: with none, the index
  // would be out of range, and with two, only one address would be checked.
  ASSERT_EQ(gameOver.size(), 1U);
  EXPECT_EQ(gameOver[0]->gameWebAddress, "https://plovix.tovelgames.com") << "the deployment's address ends the share text";
  // Errors and exceptions fail the test with their text; warnings and plain messages are let
  // through.
  for (const stavo::ConsoleLine& line : console.Lines()) {
    EXPECT_NE(line.type, stavo::LogType::Error) << line.text;
    EXPECT_NE(line.type, stavo::LogType::Exception) << line.text;
  }
}

// The save is written before the main menu opens, and Clean has reset the flag of the save check,
// so the menu treats it as left by an earlier run.
TEST_F(ProductGameSceneTest, AGameSavedOnAnEarlierRunIsResumedWhenTheMainMenuOpens) {
  Shell::Config::InitTVAppCallback();
  Game::Data::GameData saved;
  // Both kinds of board are filled in, each with a single TWO block at {0, 0}. The multi-piece one
  // has a piece in the first of its three places and none in the others, which is enough for a
  // tray that is not empty.
  saved.board = Game::Data::BoardData{2, {{{0, 0}, Game::BlockType::TWO}}, Game::Data::PieceData{{Game::BlockType::ONE}, 0},
                                      Game::Data::PieceData{{Game::BlockType::ONE}, 0}};
  saved.multiPieceBoard = Game::Data::MultiPieceBoardData{2, {{{0, 0}, Game::BlockType::TWO}},
                                                          {Game::Data::PieceData{{Game::BlockType::ONE}, 0}, std::nullopt,
                                                           std::nullopt}};
  saved.score = Game::Data::ScoreData{4, 120, 7};
  saved.analytics = Game::Data::AnalyticsData{};
  Game::SaveManager::SaveGame(saved);

  // Only the main menu is loaded here. The game scene checked below can therefore only have been
  // opened by the menu resuming the save.
  stavo::SceneManager::LoadScene(Game::Game::MainMenuScene);
  const stavo::Ref<Game::Game> game = PlayableGame();

  ASSERT_TRUE(game);
  EXPECT_EQ(stavo::SceneManager::ActiveSceneName(), Game::Game::GameScene);
  // The score is the middle value of the saved ScoreData{4, 120, 7}, which shows that the saved
  // state was restored and not just a new game opened.
  EXPECT_EQ(Shell::PlovixServiceProvider::GetService<Game::IScoreManager>()->rawScore(), 120);
}

}  // namespace
}  // namespace Plovix::Shell
