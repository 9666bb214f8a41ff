#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "CrashKill/tests/StepRounds.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Sdk/Ads/Engine/ConsentManagementStorage.h"
#include "Sdk/Ads/StavoQade/PendingCreditStorage.h"
#include "Sdk/Ads/StavoQade/QADEDatabase.h"

namespace Plovix::CrashKill {
namespace {

using Qalvi::QADE::ConsentManagementStorage;
using Qalvi::QADE::PendingCreditStorage;
using Qalvi::QADE::StavoQadeCredit;

// One start of the engine whose preferences the ad engine's stores use, with the credit storage of a
// new run.
std::shared_ptr<stavo::HeadlessHost> StartEngine(const std::filesystem::path& engineRoot) {
  auto host = std::make_shared<stavo::HeadlessHost>(stavo::testing::TestConfig(engineRoot));
  PendingCreditStorage::ResetForNewRun();
  return host;
}

std::shared_ptr<StavoQadeCredit> CreditOf(std::int64_t claim) {
  const std::string n = std::to_string(claim);
  return std::make_shared<StavoQadeCredit>("slot", "claim" + n, "claim-signature" + n, "payload" + n,
                                           "payload-signature" + n);
}

// Step 2k-1 stores the credit of claim k, as the queue does when the SDK hands it one; step 2k removes
// claim k-1, as once the game has granted it: a claim that comes back would be granted twice.
TEST(AdEngineStoresKillTest, APendingCreditIsKeptUntilItsRemovalReturnedAndNeverComesBack) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path engineRoot = folder / "engine";
  SteppedStore store{"pending reward credits"};
  store.open = [&] {
    return OpenedStore{StartEngine(engineRoot), [](std::int64_t step) {
                         PendingCreditStorage& storage = *PendingCreditStorage::SharedStorage();
                         if (step % 2 == 1) {
                           storage.SaveCredit(CreditOf((step + 1) / 2));
                         } else {
                           storage.RemoveCredit(CreditOf(step / 2 - 1));
                         }
                       }};
  };
  store.readAtStart = [&] {
    const auto host = StartEngine(engineRoot);
    std::string claims;
    for (const auto& [claim, credit] : PendingCreditStorage::SharedStorage()->GetPendingCredits()) {
      claims += claim + (credit->IsValid() && credit->ProviderPayload() == "payload" + claim.substr(5) ? " " : "? ");
    }
    return claims;
  };
  store.stateAfter = [](std::int64_t step) -> std::string {
    const std::int64_t newest = (step + 1) / 2;
    if (newest == 0) return "";
    const std::string last = "claim" + std::to_string(newest) + " ";
    return step % 2 == 1 && newest > 1 ? "claim" + std::to_string(newest - 1) + " " + last : last;
  };
  EXPECT_TRUE(RunStepRounds(store, folder.Path()));
}

sys::DateTime ConsentTimeOf(std::int64_t step) { return sys::DateTime::FromUnixMilliseconds(1'700'000'000'000 + step); }

// Each step gives the consent session to another player, with that player's consent time.
TEST(AdEngineStoresKillTest, TheConsentSessionsPlayerAndTimeAreStoredTogether) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path engineRoot = folder / "engine";
  SteppedStore store{"consent session"};
  store.open = [&] {
    return OpenedStore{StartEngine(engineRoot), [](std::int64_t step) {
                         ConsentManagementStorage().Flush("player" + std::to_string(step), ConsentTimeOf(step));
                       }};
  };
  store.readAtStart = [&] {
    const auto host = StartEngine(engineRoot);
    const ConsentManagementStorage storage;
    const auto time = storage.LastUpdated();
    return storage.PlayerId().value_or("none") + " at " +
           (time ? std::to_string(time->ToUnixMilliseconds()) : std::string("none"));
  };
  store.stateAfter = [](std::int64_t step) -> std::string {
    if (step == 0) return "none at none";
    return "player" + std::to_string(step) + " at " + std::to_string(ConsentTimeOf(step).ToUnixMilliseconds());
  };
  EXPECT_TRUE(RunStepRounds(store, folder.Path()));
}

// Step 2k-1 stores report event k, as the report service stores what it reports; step 2k deletes event
// k-1, as once its batch was uploaded: an event that comes back would be reported twice.
TEST(AdEngineStoresKillTest, AReportEventIsKeptUntilItsDeletionReturnedAndNeverComesBack) {
  stavo::testing::TemporaryFolder folder;
  const Qalvi::QADE::QADEDatabase database(folder / "qap_database.db");
  const auto numberOf = [](const Qalvi::QADE::ReportEvent& event) { return event.CustomFields.substr(5); };
  SteppedStore store{"ad report events"};
  store.open = [&] {
    return OpenedStore{nullptr, [&](std::int64_t step) {
                         if (step % 2 == 1) {
                           Qalvi::QADE::ReportEvent event;
                           event.CustomFields = R"({"n":)" + std::to_string((step + 1) / 2) + "}";
                           database.InsertEvent(event);
                           return;
                         }
                         Qalvi::QADE::ReportEvents uploaded;
                         for (const auto& event : database.GetAllReportEvents()) {
                           if (numberOf(*event) == std::to_string(step / 2 - 1) + "}") uploaded.push_back(event);
                         }
                         database.DeleteEvents(uploaded);
                       }};
  };
  store.readAtStart = [&] {
    std::string numbers;
    for (const auto& event : database.GetAllReportEvents()) numbers += numberOf(*event) + " ";
    return numbers;
  };
  store.stateAfter = [](std::int64_t step) -> std::string {
    const std::int64_t newest = (step + 1) / 2;
    if (newest == 0) return "";
    const std::string last = std::to_string(newest) + "} ";
    return step % 2 == 1 && newest > 1 ? std::to_string(newest - 1) + "} " + last : last;
  };
  EXPECT_TRUE(RunStepRounds(store, folder.Path()));
}

}  // namespace
}  // namespace Plovix::CrashKill
