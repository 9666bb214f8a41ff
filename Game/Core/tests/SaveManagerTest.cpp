/*
 * Follows a saved game from SaveManager through the preferences and back, across simulated
 * restarts of the process. Data that cannot be used is logged, removed and reported as no game.
 * The resume tests load the main menu scene, which creates the save manager; its first check in a
 * process may send the player on to the game scene. Two kinds of state matter here: the
 * preferences, which outlive a restart, and the static check flag, which the tests reset by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Core/Data/GameData.h"
#include "Game/Core/Data/GameDataJson.h"
#include "Game/Core/Save/SaveManager.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Utils/Json.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::Game {
namespace {

using TovelGames::Framework::Core::ServiceBatch;
using TovelGames::Framework::Core::ServiceLocator;
using TovelGames::Framework::Services::Persistence::IPersistencyService;
using TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence;

constexpr const char* kMainMenu = "MainMenu";

// A record with board, score and analytics all filled in, so that it can be restored and a field
// lost on the way shows up in the comparison. The duration 41.5 is exact in binary floating point,
// so it can be compared for equality after a round trip through text.
Data::GameData AGame() {
  Data::GameData game;
  Data::BoardData board;
  board.maxUnlockedBlock = 5;
  board.blockData = {{{1, 2}, BlockType::THREE}};
  board.activePiece = Data::PieceData{{BlockType::ONE, BlockType::TWO}, 270};
  board.previewPiece = board.activePiece;
  game.board = board;
  game.score = Data::ScoreData{3, 120, 9};
  game.analytics = Data::AnalyticsData{};
  game.analytics->duration = 41.5F;
  return game;
}

// The application's persistence service (one preferences adapter) over an engine whose scenes are the
// main menu, with the save manager, and the game.
class SaveManagerTest : public stavo::testing::EngineTest {
 protected:
  SaveManagerTest() {
    // This flag is static and would otherwise carry over from one test to the next within the test
    // process.
    SaveManager::SetDidCheckSaveGame(false);
    Restart();
  }
  ~SaveManagerTest() override {
    Shell::ServiceProvider::Destroy();
    SaveManager::SetDidCheckSaveGame(false);
  }

  // A new process on the same preferences.
  void Restart() {
    // The old provider goes before the new engine starts, and the services are loaded only once
    // that engine is running. The preferences are not cleared, which is what lets a saved game be
    // found again.
    Shell::ServiceProvider::Destroy();
    stavo::EngineConfig config = Config();
    config.scenes.Register(kMainMenu, [](stavo::Engine&) { SaveManager::CreateIfMissing(); });
    // The game scene stays empty because the tests look only at which scene is active; it has to
    // be registered so that it can be loaded.
    config.scenes.Register(std::string(SaveManager::GameScene), [](stavo::Engine&) {});
    StartHost(std::move(config));
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<IPersistencyService>(NewPreferencesPersistence()));
  }

  static std::shared_ptr<IPersistencyService> Db() { return Shell::ServiceProvider::GetDB(); }

  void VisitMainMenu() {
    stavo::SceneManager::LoadScene(kMainMenu);
    // One visit can cause two scene loads, the menu and then the game scene requested from it, so
    // a single frame is not relied on.
    Host().RunFrames(3);
  }
};

TEST_F(SaveManagerTest, WritesFlushesReadsAndRemovesTheSavedGame) {
  EXPECT_FALSE(SaveManager::HasSavedGame());
  EXPECT_FALSE(SaveManager::GetSavedGameState());

  SaveManager::SaveGame(AGame());
  // Restarting between writing and reading shows that the game comes from the preferences and not
  // from memory.
  Restart();

  ASSERT_TRUE(SaveManager::HasSavedGame());
  // The first 44 characters end with the bracket that opens blockData, which pins the stored key,
  // the field names and their order without fixing the whole text.
  EXPECT_EQ(Db()->GetString("gameState", std::nullopt)->substr(0, 44),
            R"({"board":{"maxUnlockedBlock":5,"blockData":[)");
  EXPECT_EQ(SaveManager::GetSavedGameState(), AGame());
  SaveManager::RemoveSavedGame();
  EXPECT_FALSE(SaveManager::HasSavedGame());
}

TEST_F(SaveManagerTest, ASavedGameThatCannotBeRestoredIsLoggedRemovedAndNotReturned) {
  // Serialized by the regular code, this record is well formed; the negative coin count alone
  // makes it unusable.
  Data::GameData owing = AGame();
  owing.score->coins = -1;
  // The cases range from text cut short, through records lacking a score or analytics, to a block
  // type of 12 and the negative coins.
  const std::string unusable[] = {
      R"({"board":null,"score":{"merges":1)",
      "",
      "null",
      R"({"board":null,"multiPieceBoard":null,"analytics":{},"isVideoRewardActive":false})",
      R"({"board":null,"multiPieceBoard":null,"score":{},"isVideoRewardActive":false})",
      R"({"score":{},"analytics":{},"board":{"blockData":[{"position":{"x":0,"y":0},"type":12}]}})",
      Shell::Json::Serialize(owing),
  };
  for (const std::string& text : unusable) {
    SCOPED_TRACE(text);
    Db()->SetString("gameState", text, true);
    // A new capture for each text keeps an error logged for an earlier one from satisfying the
    // check.
    stavo::ConsoleCapture console;

    // The order matters: reading is what finds the text unusable and removes it, so HasSavedGame
    // is asked afterwards.
    EXPECT_FALSE(SaveManager::GetSavedGameState());
    EXPECT_FALSE(SaveManager::HasSavedGame());
    const auto lines = console.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const stavo::ConsoleLine& line) {
      return line.type == stavo::LogType::Error && line.text.find("cannot be restored") != std::string::npos;
    }));
  }

  Db()->SetInt("gameState", 7, true);
  EXPECT_FALSE(SaveManager::GetSavedGameState()) << "a value that is not a text";
  EXPECT_FALSE(SaveManager::HasSavedGame());
}

TEST_F(SaveManagerTest, OnlyTheFirstMainMenuVisitOfAProcessResumesTheGame) {
  SaveManager::SaveGame(AGame());
  VisitMainMenu();
  EXPECT_EQ(stavo::SceneManager::ActiveSceneName(), SaveManager::GameScene);
  EXPECT_TRUE(SaveManager::isInitialized());
  EXPECT_TRUE(SaveManager::didCheckSaveGame());

  VisitMainMenu();
  EXPECT_EQ(stavo::SceneManager::ActiveSceneName(), kMainMenu) << "the game left for the menu stays saved";
  EXPECT_TRUE(SaveManager::HasSavedGame());

  // A real restart would clear the static flag with the process; here it is reset by hand to get
  // the same effect.
  SaveManager::SetDidCheckSaveGame(false);
  Restart();
  EXPECT_FALSE(SaveManager::isInitialized());
  VisitMainMenu();
  EXPECT_EQ(stavo::SceneManager::ActiveSceneName(), SaveManager::GameScene) << "the next start resumes it";
}

TEST_F(SaveManagerTest, TheFirstVisitStaysInTheMenuWithoutAUsableSavedGame) {
  Db()->SetString("gameState", std::string("{broken"), true);
  VisitMainMenu();
  EXPECT_EQ(stavo::SceneManager::ActiveSceneName(), kMainMenu);
  EXPECT_FALSE(SaveManager::HasSavedGame());
  // A failed attempt uses up the check as well, so later menu visits in this process do not try
  // again.
  EXPECT_TRUE(SaveManager::didCheckSaveGame());
}

}  // namespace
}  // namespace Plovix::Game
