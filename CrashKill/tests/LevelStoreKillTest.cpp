/*
 * Kills a process while it persists a LevelStore and checks the state that the next start reads.
 * SetStep derives the stored values from a step number and StateText flattens a store into one
 * line, so the expected text can be rebuilt from the number alone. The test hands RunStepRounds
 * three closures: one to open and write, one to read at a start, and one to say what a step should
 * look like.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "CrashKill/tests/StepRounds.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Core/Levels/LevelStore.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::CrashKill {
namespace {

using Game::LevelStore;
using Game::LevelUpInfo;

struct LevelStart {
  explicit LevelStart(const std::filesystem::path& engineRoot) : host(stavo::testing::TestConfig(engineRoot)) {}

  // Declared before store, so the host is up when the persistence is made and is still there when
  // the store is destroyed.
  stavo::HeadlessHost host;
  LevelStore store{TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence()};
};

std::string StateText(const LevelStore& store) {
  const auto& pending = store.pendingLevelUp();
  return std::to_string(store.level()) + " " + std::to_string(store.experience()) + " " +
         std::to_string(store.locateRandomPiece()) + " " + std::to_string(store.levelLoaded()) + " " +
         std::to_string(store.experienceLoaded()) + " " + (pending ? pending->ToJson() : "no level-up");
}

// Step n moves every value the store keeps at once, the pending level-up every other step.
void SetStep(LevelStore& store, std::int64_t step) {
  // Step 3 gives level 4, experience 21, piece 0, loaded level 5, loaded experience 15 and a
  // pending level-up; step 4 clears the pending one.
  const auto n = static_cast<std::int32_t>(step);
  store.SetLevel(n + 1);
  store.SetExperience(n * 7);
  store.SetLocateRandomPiece(n % 3);
  store.SetLevelLoaded(n + 2);
  store.SetExperienceLoaded(n * 5);
  store.SetPendingLevelUp(n % 2 == 1 ? std::optional(LevelUpInfo{n, n + 1, n * 7, 0.5F}) : std::nullopt);
}

TEST(LevelStoreKillTest, AKilledPersistLeavesTheLevelBeforeOrAfterItWhole) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path engineRoot = folder / "engine";
  SteppedStore store{"level store"};
  store.open = [&] {
    auto start = std::make_shared<LevelStart>(engineRoot);
    // The lambda refers to the store inside start, so start travels along in OpenedStore to keep
    // it alive.
    return OpenedStore{start, [&store = start->store](std::int64_t step) {
                         SetStep(store, step);
                         store.Persist();
                       }};
  };
  store.readAtStart = [&] { return StateText(LevelStart(engineRoot).store); };
  store.stateAfter = [&](std::int64_t step) {
    // Step 0 stands for a store nobody has written, read from a folder of its own. Other steps are
    // set in memory without Persist(), so the expected text does not depend on the write under
    // test.
    if (step == 0) return StateText(LevelStart(folder / "fresh").store);
    LevelStart scratch(folder / "scratch");
    SetStep(scratch.store, step);
    return StateText(scratch.store);
  };
  EXPECT_TRUE(RunStepRounds(store, folder.Path()));
}

}  // namespace
}  // namespace Plovix::CrashKill
