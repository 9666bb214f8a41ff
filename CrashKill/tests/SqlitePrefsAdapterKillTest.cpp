/*
 * Kills a writer that stores a large state and its version number through the SQLite adapter, then
 * reads both back through a new adapter. The state text carries its own version, which VersionOf
 * recovers, so the checker can compare the two keys. The version key may trail the state by one
 * step but never lead it.
 */
#include <gtest/gtest.h>

#include "CrashKill/tests/KillTestSupport.h"
#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/KillRounds.h"
#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapter.h"

namespace Plovix::CrashKill {
namespace {

using TovelGames::Framework::Services::Persistence::Adapters::SqlitePrefsAdapter;

constexpr std::size_t kSqliteStateSize = 20'000;

class SqlitePrefsAdapterKillTest : public stavo::testing::EngineTest {
 protected:
  // Every connection logs; the writing children inherit the capture.
  stavo::ConsoleCapture console_;
};

// Each set is its own transaction: the state goes first, so the version key never runs ahead of it.
TEST_F(SqlitePrefsAdapterKillTest, AKilledWriterLeavesCompleteValuesAndTheNextStartReadsThem) {
  std::int64_t last = 0;
  const auto result = stavo::testing::RunKillRounds(
      "SQLite key-value adapter", stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(5000)),
      [&](const std::function<void()>& wrote) {
        SqlitePrefsAdapter adapter("kill_");
        // If the kill fell between the two sets, the store holds state 8 with version 7, and this
        // writer starts by storing state 8 again.
        for (std::int64_t version = adapter.GetLong("version", 0) + 1;; ++version) {
          adapter.SetString("state", StateOf(version, kSqliteStateSize), true);
          adapter.SetLong("version", version, true);
          wrote();
        }
      },
      [&]() -> ::testing::AssertionResult {
        SqlitePrefsAdapter adapter("kill_");
        // The default of -1 is below any value of last, so a missing version key fails the check
        // for progress.
        const std::int64_t version = adapter.GetLong("version", -1);
        // A missing state turns into an empty text here and takes the same path as a damaged one.
        const std::optional<std::int64_t> state = VersionOf(adapter.GetString("state", "").value_or(""), kSqliteStateSize);
        if (!state) return ::testing::AssertionFailure() << "the state is torn or lost";
        if (version <= last) return ::testing::AssertionFailure() << "version " << version << " after " << last;
        // With version 7, state 7 means both sets landed and state 8 means only the first did.
        // State 6 would mean that an acknowledged state was lost.
        if (*state != version && *state != version + 1) {
          return ::testing::AssertionFailure() << "state " << *state << " with version " << version;
        }
        last = version;
        return ::testing::AssertionSuccess();
      });
  ASSERT_TRUE(result.outcome);
}

}  // namespace
}  // namespace Plovix::CrashKill
