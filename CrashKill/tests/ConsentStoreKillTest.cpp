/*
 * Alternates a player's answer with its acceptance by the back end, kills the process along the
 * way and compares what a new start reads. The reader and the expected state both go through
 * StateText, so a right status with a wrong mark still shows as a difference. Step numbers alone
 * decide which answer and which marks are due.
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
#include "Source/Framework/Services/Compliance/Adapters/ConsentStore.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::CrashKill {
namespace {

namespace Compliance = TovelGames::Framework::Services::Compliance;
using Compliance::Adapter::ConsentStatus;
using Compliance::Adapter::ConsentStore;
using Consts = Compliance::ComplianceServiceConsts;

// The engine and the GDPR regime's consent store over the application's persistence service.
struct ConsentStart {
  explicit ConsentStart(const std::filesystem::path& engineRoot) : host(stavo::testing::TestConfig(engineRoot)) {}

  // Declared before the store, so the engine is up when the store's persistence is created and
  // goes away after it.
  stavo::HeadlessHost host;
  ConsentStore store{{Consts::PersistencyGDPRConsentStatus, Consts::PersistencyGDPRConsentStatusChanged,
                      Consts::PersistencyGDPRConsentStatusSynced, Consts::PersistencyGDPRConsentApplicable,
                      Consts::PersistencyGDPRConsentWasApplicable},
                     TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence(), "GDPR",
                     TovelGames::Framework::Core::Logging::Logger::Factory::Create("ConsentStoreKillTest")};
};

// Odd answers accept and even ones deny, so neighbouring answers differ and a lost one cannot hide
// behind its predecessor.
ConsentStatus AnswerOf(std::int64_t answer) { return answer % 2 == 1 ? ConsentStatus::Accept : ConsentStatus::Deny; }

std::string StateText(ConsentStatus status, bool changed, bool synced) {
  return std::to_string(static_cast<int>(status)) + (changed ? " changed" : "") + (synced ? " synced" : "");
}

// Step 2k-1 is the player's k-th answer, step 2k the back end's acceptance of it. An answer stored
// without its mark of change would never reach the back end.
TEST(ConsentStoreKillTest, AnAnswerIsNeverStoredWithoutItsMarkOfChange) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path engineRoot = folder / "engine";
  SteppedStore store{"consent answer"};
  store.open = [&] {
    auto start = std::make_shared<ConsentStart>(engineRoot);
    // The step holds just a reference into start, which is handed over with it to stay alive.
    return OpenedStore{start, [&store = start->store](std::int64_t step) {
                         if (step % 2 == 1) {
                           store.StoreChangedStatus(AnswerOf((step + 1) / 2));
                         } else {
                           store.StoreSynced();
                         }
                       }};
  };
  store.readAtStart = [&] {
    // A new engine and store on the same root, so the values read are the stored ones.
    const ConsentStart start(engineRoot);
    return StateText(start.store.Status(), start.store.IsChanged(), start.store.IsSynced());
  };
  store.stateAfter = [](std::int64_t step) {
    // Step 0 needs its own case: the formula below would give answer 0, a synced Deny, although
    // nobody has answered.
    if (step == 0) return StateText(ConsentStatus::NoResponse, false, false);
    // Integer division gives an answer and its acceptance the same number: steps 3 and 4 both
    // yield answer 2, so Deny is expected first as changed, then as synced.
    return StateText(AnswerOf((step + 1) / 2), step % 2 == 1, step % 2 == 0);
  };
  EXPECT_TRUE(RunStepRounds(store, folder.Path()));
}

}  // namespace
}  // namespace Plovix::CrashKill
