/*
 * Kills a process that saves a PreferencesStore over and over, then checks that the file loads
 * without console output and that its version and state belong together. Both values go into the
 * same save, so a mix of two saves shows as a mismatch. The writer continues from the version it
 * loads, while last carries the accepted version from one check to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "CrashKill/tests/KillTestSupport.h"
#include "Engine/Core/Console.h"
#include "Engine/Storage/PreferencesStore.h"
#include "Engine/Testing/KillRounds.h"
#include "Engine/Testing/TemporaryFolder.h"

namespace Plovix::CrashKill {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// StateOf adds up to six times 20,001 characters to this, so the bodies run from 60,000 to 180,006
// characters.
constexpr std::size_t kPreferencesStateSize = 60'000;

TEST(PreferencesKillTest, AKilledSaveLeavesTheOldOrTheNewStoreAndTheNextLoadReadsIt) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path file = folder / "stavo_prefs.json";
  std::int32_t last = 0;
  const auto result = stavo::testing::RunKillRounds(
      "preferences save", stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(3000)),
      [&](const std::function<void()>& wrote) {
        stavo::PreferencesStore store(file);
        store.Load();
        for (std::int32_t version = store.GetInt("version") + 1;; ++version) {
          store.SetInt("version", version);
          store.SetString("state", StateOf(version, kPreferencesStateSize));
          store.Save();
          wrote();
        }
      },
      [&]() -> ::testing::AssertionResult {
        stavo::ConsoleCapture console;
        stavo::PreferencesStore store(file);
        store.Load();
        if (!console.Texts().empty()) return ::testing::AssertionFailure() << console.Texts().front();
        const std::int32_t version = store.GetInt("version");
        // An equal version fails as well: a round must leave at least one new save in the file.
        if (version <= last) return ::testing::AssertionFailure() << "version " << version << " after " << last;
        // A missing state becomes "", for which VersionOf gives no number, and an empty optional
        // differs from any version.
        if (VersionOf(store.GetString("state").value_or(""), kPreferencesStateSize) != version) {
          return ::testing::AssertionFailure() << "version " << version << " without its state";
        }
        last = version;
        return ::testing::AssertionSuccess();
      });
  ASSERT_TRUE(result.outcome);

  EXPECT_THAT(FileNamesIn(folder.Path()), ElementsAre("stavo_prefs.json")) << "a load removes what killed saves left";
}

}  // namespace
}  // namespace Plovix::CrashKill
