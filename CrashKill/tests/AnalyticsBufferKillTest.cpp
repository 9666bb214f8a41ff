/*
 * Kills a process while it stores analytics events and checks what the next read finds, for the
 * legacy buffer file, the SQLite buffer and the move from the one to the other. The events are
 * told apart by numbered names, so a list of stored names shrinks to a range that can be compared
 * as text. The first two tests hand RunStepRounds a way to open, a way to read back and the text
 * expected after a step. The migration test drives RunKillRounds itself, and its check must
 * restore the starting files for the round that follows.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CrashKill/tests/AnalyticsFilesTest.h"
#include "CrashKill/tests/StepRounds.h"
#include "Engine/Testing/KillRounds.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Services/Analytics/SDK/BufferFile.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"
#include "Source/Framework/Services/Analytics/SDK/tests/Sqlite/SqliteBufferTestSupport.h"

namespace Plovix::CrashKill {
namespace {

namespace Sdk = TovelGames::Framework::Services::Analytics::SDK;
using Sdk::Testing::NamedEvent;
using Sdk::Testing::NameOf;

// Overloads the NameOf that takes an event. The single leading letter matters: Described cuts it
// off with substr(1) to get the number back.
std::string NameOf(std::int64_t number) { return "e" + std::to_string(number); }

using AnalyticsBufferKillTest = AnalyticsFilesTest;

// "events a to b" for the names e<a> … e<b> in that order, else the names themselves.
std::string Described(const std::vector<std::string>& names) {
  if (names.empty()) return "no events";
  const std::int64_t first = std::stoll(names.front().substr(1));
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A gap, a repeat or a swap breaks the run. With e4, e5, e7 the third name should be e6, so
    // the result is "e4 e5 e7 ", which matches no expected text.
    if (names[i] != NameOf(first + static_cast<std::int64_t>(i))) {
      std::string all;
      for (const std::string& name : names) all += name + " ";
      return all;
    }
  }
  return "events " + names.front().substr(1) + " to " + names.back().substr(1);
}

// The queue of the last four events, oldest first, as the legacy buffers rewrite it.
TEST_F(AnalyticsBufferKillTest, TheLegacyBufferFileHoldsTheQueueBeforeOrAfterARewrite) {
  stavo::testing::TemporaryFolder folder;
  const Sdk::BufferFile file((folder / "tovel_analytics_buffer").string());
  // The oldest number still queued: step 2 gives 1, so e1 and e2 are written; step 6 gives 3, so
  // e3 to e6. The writer and the expected text share it and cannot drift apart.
  const auto window = [](std::int64_t step) { return std::max<std::int64_t>(1, step - 3); };
  SteppedStore store{"legacy event buffer file"};
  store.open = [&] {
    return OpenedStore{nullptr, [&](std::int64_t step) {
                         std::vector<Sdk::Event> queue;
                         for (std::int64_t n = window(step); n <= step; ++n) queue.push_back(NamedEvent(NameOf(n)));
                         file.Write(queue);
                       }};
  };
  store.readAtStart = [&] {
    std::vector<std::string> names;
    for (const Sdk::Event& event : file.Read()) names.push_back(NameOf(event));
    return Described(names);
  };
  store.stateAfter = [&](std::int64_t step) -> std::string {
    // The state before any write; the text must equal what Described returns for an empty list.
    if (step == 0) return "no events";
    return "events " + std::to_string(window(step)) + " to " + std::to_string(step);
  };
  EXPECT_TRUE(RunStepRounds(store, folder.Path()));
}

// The names of the stored events in the order of their ids; "?" for a row that does not decode.
std::vector<std::string> StoredNames(const std::filesystem::path& database) {
  const auto storage = Sdk::Testing::OpenStorage(database);
  std::vector<std::string> names;
  // An empty result would pass for a database without events, so a failed open yields a text that
  // is no event's name.
  if (!storage->Initialize()) return {"(the database does not open)"};
  for (const auto& row : Sdk::Testing::StoredRows(database)) {
    const auto event = storage->UnserializeEvent(row.data);
    // An undecodable row keeps its place, so the migration test sees it as a name too many.
    names.push_back(event ? NameOf(*event) : "?");
  }
  return names;
}

// Each step stores one event, as the buffer's worker stores what the game tracks.
TEST_F(AnalyticsBufferKillTest, AnEventStoredBeforeTheKillIsInTheDatabaseAtTheNextStart) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path database = folder / "tovel_analytics_buffer.db";
  SteppedStore store{"analytics SQLite buffer"};
  store.open = [&] {
    std::shared_ptr<Sdk::TBufferStorageSqlite> storage = Sdk::Testing::OpenStorage(database);
    // Throwing keeps a step that stored nothing from returning as if it were done; the insert
    // below does the same.
    if (!storage->Initialize()) throw std::runtime_error("the buffer does not open");
    // The step captures a plain reference, so the shared pointer travels with it to keep the
    // storage alive.
    return OpenedStore{storage, [&storage = *storage](std::int64_t step) {
                         if (!storage.InsertEvent(NamedEvent(NameOf(step)))) throw std::runtime_error("not stored");
                       }};
  };
  store.readAtStart = [&] { return Described(StoredNames(database)); };
  store.stateAfter = [](std::int64_t step) -> std::string {
    return step == 0 ? "no events" : "events 1 to " + std::to_string(step);
  };
  EXPECT_TRUE(RunStepRounds(store, folder.Path()));
}

constexpr int kLegacyEvents = 1500;

// Writes e1 to e1500, one encrypted line per event. It runs before the first round and again in
// each check, because a migration consumes the file.
void WriteLegacyBuffer(const std::filesystem::path& file) {
  std::string content;
  for (int n = 1; n <= kLegacyEvents; ++n) {
    content += Sdk::Testing::EncryptedLine(Sdk::EventJson::Serialize(NamedEvent(NameOf(n)))) + "\n";
  }
  Sdk::Testing::WriteFile(file, content);
}

// The one-time move of the legacy file's events into the database, killed while it runs and finished
// by the next start: every event arrives; the move commits a checkpoint before it cuts the file behind
// it, so the lines of one checkpoint may arrive twice, never more.
TEST_F(AnalyticsBufferKillTest, AMigrationKilledMidwayLosesNoLegacyEvent) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path database = folder / "tovel_analytics_buffer.db";
  const std::filesystem::path legacy = folder / "tovel_analytics_buffer";
  // Used by both the killed process and the check, with a new storage object per call, as at a
  // start. The legacy path is set before the migration runs, and the state is returned by value
  // because the storage ends with the call.
  const auto migrate = [&] {
    const auto storage = Sdk::Testing::OpenStorage(database);
    storage->SetLegacyBufferFilePath(legacy.string());
    if (storage->Initialize()) storage->RunMigrationIfNecessary();
    return storage->MigrationState;
  };
  WriteLegacyBuffer(legacy);
  const auto result = stavo::testing::RunKillRounds(
      "analytics legacy buffer migration",
      stavo::testing::KillSchedule::FromEnvironment(20, std::chrono::microseconds(150'000)),
      [&](const std::function<void()>& wrote) {
        // Reported ahead of the work, unlike in a writer that loops, because the move runs once
        // and the kill is meant to land inside it.
        wrote();
        migrate();
        // Keeps a process that has finished the move alive until it is killed; pause returns after
        // a handled signal, hence the loop.
        for (;;) ::pause();
      },
      [&]() -> ::testing::AssertionResult {
        // Finishes the interrupted move, so it has to come before the rows are counted.
        const auto state = migrate();
        std::map<std::string, int> counts;
        for (const std::string& name : StoredNames(database)) ++counts[name];
        // The reset comes before the first return, so a failed check also leaves a fresh start
        // behind. SQLite's side files go with the database, since a leftover journal or log could
        // be applied to the new one.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix);
        WriteLegacyBuffer(legacy);
        // AlreadyMigrated is accepted as well, because the kill may come after the move was
        // complete.
        if (state != Sdk::TBufferSqliteMigrationState::Success &&
            state != Sdk::TBufferSqliteMigrationState::AlreadyMigrated) {
          return ::testing::AssertionFailure() << "the next start's migration did not succeed";
        }
        int twice = 0;
        for (int n = 1; n <= kLegacyEvents; ++n) {
          // Indexing adds a missing name with count 0, but the loop then returns at once. Past the
          // loop all 1500 names are present, so a different map size means foreign rows.
          const int count = counts[NameOf(n)];
          if (count == 0) return ::testing::AssertionFailure() << NameOf(n) << " was lost";
          // Counts surplus copies: an event stored once adds 0, one stored three times adds 2.
          twice += count - 1;
        }
        if (counts.size() != kLegacyEvents) return ::testing::AssertionFailure() << "rows that are no legacy event";
        if (twice > 100) return ::testing::AssertionFailure() << twice << " events arrived twice";
        return ::testing::AssertionSuccess();
      });
  EXPECT_TRUE(result.outcome);
}

}  // namespace
}  // namespace Plovix::CrashKill
