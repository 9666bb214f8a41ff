/*
 * Writes an encrypted and signed save in the old layout, kills a process that migrates it, then
 * runs the migration again under a new host and compares the result with what was saved.
 * WriteLegacySave builds the files from kSaved, and StoredValue reads the same keys back as text,
 * so both depend on how that table spells its values. One set of secrets serves the writing and
 * the migration. Each check ends by setting up a new install, so a round does not start from the
 * result of the one before.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/KillRounds.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Shell/Migration/BeforeOxetDataMigration.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalWriter.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::CrashKill {
namespace {

using Shell::BeforeOxetDataMigration;
using Shell::LegacySaveSecrets;
using TovelGames::Framework::Services::Persistence::IPersistencyService;

LegacySaveSecrets Secrets() {
  LegacySaveSecrets secrets;
  secrets.keyHex = "009e604a6e419cd6a010ed980eea3d8a";
  for (std::uint8_t i = 0; i < 16; ++i) secrets.iv[i] = static_cast<std::uint8_t>(0xB0 + i);
  secrets.salt = "salt-of-the-earlier-version";
  return secrets;
}

// The earlier version's save, one value of each kind the migration restores, and what each reads as.
const std::vector<std::pair<std::string, std::string>> kSaved = {
    {"gameState", R"({"score":5,"board":[1,2,3]})"}, {"userService_UserId", "0123456789abcdef0123456789abcdef"},
    {"purchaseDbKey", "purchases"}, {"level_key", "12"}, {"experience_key", "345"}, {"game_end_count", "77"},
    {"has_remove_ads", "true"}, {"has_coin_doubler", "true"}, {"initial_tutorial_finished", "true"},
    {"highscore", "9876543210"}, {"last_session_time_key", "1700000000"}, {"NetCfg_interstitialDelay", "2.5"}};

// Reads a key through the getter of its kind and spells the value as kSaved does. The fallbacks
// (-1, false, 0, "absent") match no saved value, so a key that was not migrated cannot pass. A new
// key that is not a string needs its own branch here.
std::string StoredValue(IPersistencyService& persistence, const std::string& key) {
  if (key == "level_key" || key == "experience_key" || key == "game_end_count") {
    return std::to_string(persistence.GetInt(key, -1));
  }
  if (key.starts_with("has_") || key == "initial_tutorial_finished") return persistence.GetBool(key, false) ? "true" : "false";
  if (key == "highscore" || key == "last_session_time_key") return std::to_string(persistence.GetLong(key, -1));
  // 2.5 has an exact binary form, so comparing floats with == is reliable here.
  if (key == "NetCfg_interstitialDelay") return persistence.GetFloat(key, 0) == 2.5F ? "2.5" : "another float";
  return persistence.GetString(key, std::string("absent")).value_or("absent");
}

// The save is one line holding a JSON object in which numbers and booleans are strings too. The
// folder comes from the application, so newInstall keeps a host alive during the call.
void WriteLegacySave(const LegacySaveSecrets& secrets) {
  const std::string folder = stavo::Application::persistentDataPath();
  std::string line = "{";
  for (const auto& [key, value] : kSaved) {
    std::string quoted;
    // Quotes inside a value are escaped, so {"score":5} is written as {\"score\":5}. Nothing else
    // is, so the values in kSaved must hold no backslashes or control characters.
    for (const char c : value) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    // The line starts as "{", of size 1, so the first pair gets no comma and the later ones do.
    line += (line.size() > 1 ? "," : "") + ("\"" + key + "\":\"" + quoted + "\"");
  }
  line += "}";
  TovelGames::Framework::Core::File::EncryptedLocalWriter(folder + "/persist", secrets.keyHex, secrets.iv).WriteLine(line);
  // The signature covers the plain line with the salt on both sides, not the encrypted file, and
  // is stored in upper case. The line must therefore be complete before this point.
  std::string signature = TovelGames::Framework::Core::Crypto::CryptoExtensions::ToMD5(secrets.salt + line + secrets.salt);
  std::transform(signature.begin(), signature.end(), signature.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  TovelGames::Framework::Core::File::EncryptedLocalWriter(folder + "/persign", secrets.keyHex, secrets.iv).WriteLine(signature);
}

// Every round is the first start of the new version over the earlier version's save, killed while
// the migration copies it; the next start must finish it with every value as it was saved.
TEST(LegacySaveMigrationKillTest, AMigrationKilledMidwayIsFinishedWholeByTheNextStart) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path engineRoot = folder / "engine";
  const LegacySaveSecrets secrets = Secrets();
  const auto newInstall = [&] {
    // The folder is emptied before a host opens on it, and that host is gone when the lambda
    // returns, so the next one finds the folder free.
    std::filesystem::remove_all(engineRoot);
    const stavo::HeadlessHost host(stavo::testing::TestConfig(engineRoot));
    WriteLegacySave(secrets);
  };
  // The first round needs a save before its writer starts; later rounds get theirs at the end of
  // the check.
  newInstall();
  const auto result = stavo::testing::RunKillRounds(
      "legacy save migration", stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(8000)),
      [&](const std::function<void()>& wrote) {
        const stavo::HeadlessHost host(stavo::testing::TestConfig(engineRoot));
        // Reported once the host is up but before the migration begins, so the whole migration
        // lies after the report.
        wrote();
        BeforeOxetDataMigration(TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence(),
                                secrets);
        // A finished migration waits here for the kill. Returning would destroy the host, and the
        // round would then test an orderly exit.
        for (;;) ::pause();
      },
      [&]() -> ::testing::AssertionResult {
        ::testing::AssertionResult outcome = ::testing::AssertionSuccess();
        {
          // The inner scope closes this host before newInstall() deletes its folder. For the same
          // reason a failure is kept in outcome instead of being returned at once: the next round
          // needs its new install either way.
          const stavo::HeadlessHost host(stavo::testing::TestConfig(engineRoot));
          const auto persistence = TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence();
          BeforeOxetDataMigration(persistence, secrets);
          if (!persistence->GetBool(BeforeOxetDataMigration::MigratedFlag, false)) {
            outcome = ::testing::AssertionFailure() << "the migration is not marked done";
          }
          for (const auto& [key, value] : kSaved) {
            // Testing outcome first keeps the earliest failure, so a missing flag is not
            // overwritten by the values that are missing along with it.
            if (outcome && StoredValue(*persistence, key) != value) {
              outcome = ::testing::AssertionFailure() << key << " is " << StoredValue(*persistence, key) << ", saved "
                                                      << value;
            }
          }
        }
        newInstall();
        return outcome;
      });
  EXPECT_TRUE(result.outcome);
}

}  // namespace
}  // namespace Plovix::CrashKill
