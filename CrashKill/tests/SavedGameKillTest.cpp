/*
 * Kills a process that saves games in an endless loop and checks what the next start loads. GameOf
 * derives a whole game from one number, so the checker needs only the loaded raw score to rebuild
 * the game it should equal. Writer and checker each open their own ShellStart on the same engine
 * folder, and the saved game there is all that the writer hands over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "CrashKill/tests/ShellStart.h"
#include "Engine/Core/Console.h"
#include "Engine/Testing/KillRounds.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Game/Core/Data/GameData.h"
#include "Game/Core/Save/SaveManager.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::CrashKill {
namespace {

using Game::SaveManager;
using Game::Data::GameData;

// Game n: its number as the raw score, and a board whose history grows and shrinks with n, so that
// kills land in saves of every length.
GameData GameOf(std::int32_t version) {
  GameData game;
  game.board.emplace();
  game.board->maxUnlockedBlock = 2 + version % 6;
  // Version 27 gives 5 + 27 % 20 = 12 blocks, the first of type 1 + 27 % 8 = 4. The count stays
  // within 5 to 24, and each block has its own coordinates.
  for (std::int32_t i = 0; i < 5 + version % 20; ++i) {
    game.board->blockData.push_back({{i % 5, i / 5}, static_cast<Game::BlockType>(1 + (i + version) % 8)});
  }
  game.board->activePiece = Game::Data::PieceData{{Game::BlockType::ONE, Game::BlockType::TWO}, 90 * (version % 4)};
  game.score = Game::Data::ScoreData{version % 50, version, version % 7};
  game.analytics.emplace();
  game.analytics->moveCount = version;
  // Quarters are exact in a float while the version is below 2^24, so this division adds no
  // rounding that could upset the equality check.
  game.analytics->duration = static_cast<float>(version) / 4;
  return game;
}

// The services a start registers for this store, as the application registers them.
TovelGames::Framework::Core::ServiceBatch SavedGameStoreServices() {
  return TovelGames::Framework::Core::ServiceBatch().Add<TovelGames::Framework::Services::Persistence::IPersistencyService>(
      TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence());
}

TEST(SavedGameKillTest, AKilledSaveOnSpawnLeavesTheOldOrTheNewGameAndTheNextStartResumesIt) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path engineRoot = folder / "engine";
  std::int32_t last = 0;
  const auto result = stavo::testing::RunKillRounds(
      "saved game on spawn", stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(3000)),
      [&](const std::function<void()>& wrote) {
        const ShellStart start(engineRoot, SavedGameStoreServices);
        const std::optional<GameData> saved = SaveManager::GetSavedGameState();
        // Numbering goes on from the game found on disk, or from 1 on an empty store, so a later
        // round never reuses a number that was already saved.
        for (std::int32_t version = saved ? saved->score->rawScore + 1 : 1;; ++version) {
          SaveManager::SaveGame(GameOf(version));
          wrote();
        }
      },
      [&]() -> ::testing::AssertionResult {
        // The capture opens before the start, so a message logged while the engine comes up or the
        // game loads fails the round too.
        stavo::ConsoleCapture console;
        const ShellStart start(engineRoot, SavedGameStoreServices);
        const std::optional<GameData> saved = SaveManager::GetSavedGameState();
        if (!console.Texts().empty()) return ::testing::AssertionFailure() << console.Texts().front();
        if (!saved) return ::testing::AssertionFailure() << "no saved game to resume";
        const std::int32_t version = saved->score->rawScore;
        // The number must rise in every round: after a round that ended at 41, finding 41 again
        // means that no newer save landed.
        if (version <= last) return ::testing::AssertionFailure() << "game " << version << " after " << last;
        // A mix of two saves would differ from the game rebuilt from its own raw score.
        if (*saved != GameOf(version)) return ::testing::AssertionFailure() << "game " << version << " is torn";
        last = version;
        return ::testing::AssertionSuccess();
      });
  ASSERT_TRUE(result.outcome);
}

}  // namespace
}  // namespace Plovix::CrashKill
