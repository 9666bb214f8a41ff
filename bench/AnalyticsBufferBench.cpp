// The analytics event buffer's SQLite work for 500 events: a batch insert as the buffer's worker makes
// it (each event serialised and encrypted, one INSERT per event in one transaction), then the read-back
// an upload makes (the oldest rows selected, decoded and marked as handed out). Beside each, a bare loop
// on a second file opened by the same connection class (so with the same journal settings) doing the
// same work with statements of its own: the same serialising and encrypting before a prepared INSERT in
// one transaction; a prepared SELECT whose rows are decoded the same way, then one prepared UPDATE per
// row in one transaction. "insert_ratio" and "read_ratio" are buffer time over bare time.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"
#include "Source/Framework/Services/Analytics/SDK/Event.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/AnalyticsCipher.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteConnection.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/TBufferStorageSqlite.h"

namespace {

namespace SDK = TovelGames::Framework::Services::Analytics::SDK;
using Clock = std::chrono::steady_clock;

constexpr int kEvents = 500;
constexpr std::int64_t kStoredAt = 1'700'000'000;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A custom event of the size the game sends.
SDK::Event GameEvent(int index) {
  SDK::Event event;
  event.t = kStoredAt + index;
  event.u = "3f2a9c4e-6b1d-4e8f-9a7c-2d5b8e1f0a36";
  event.a = "plovix";
  event.e = "c";
  event.s = SDK::EventMap{};
  event.s->Set("i", std::to_string(index / 50));
  event.d = SDK::EventMap{};
  event.d->Set("ev", "block_merged");
  event.d->Set("block", std::to_string(index % 9));
  event.d->Set("chain", std::to_string(index % 4));
  event.p = SDK::EventMap{};
  event.p->Set("level", "12");
  return event;
}

class Statement {
 public:
  Statement(sqlite3& connection, const char* text) { sqlite3_prepare_v2(&connection, text, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* operator*() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

void BareInsert(sqlite3& connection, SDK::TBufferStorageSqlite& codec, const std::vector<SDK::Event>& events) {
  sqlite3_exec(&connection, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
  const Statement insert(connection, "INSERT INTO tevent (data, dateline_utc) VALUES (?, ?);");
  for (const SDK::Event& event : events) {
    const std::string data = codec.SerializeEvent(event).value_or("");
    sqlite3_bind_text(*insert, 1, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(*insert, 2, kStoredAt);
    sqlite3_step(*insert);
    sqlite3_reset(*insert);
  }
  sqlite3_exec(&connection, "COMMIT;", nullptr, nullptr, nullptr);
}

// The number of rows decoded.
std::size_t BareReadBack(sqlite3& connection, SDK::TBufferStorageSqlite& codec) {
  std::vector<std::int64_t> ids;
  {
    const Statement select(connection, "SELECT tevent_id, data, in_progress, dateline_utc FROM tevent "
                                       "ORDER BY tevent_id ASC LIMIT ?;");
    sqlite3_bind_int(*select, 1, kEvents);
    while (sqlite3_step(*select) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*select, 1));
      const std::string_view data(text, static_cast<std::size_t>(sqlite3_column_bytes(*select, 1)));
      if (codec.UnserializeEvent(data)) ids.push_back(sqlite3_column_int64(*select, 0));
    }
  }
  sqlite3_exec(&connection, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
  const Statement mark(connection, "UPDATE tevent SET in_progress = 1 WHERE tevent_id = ?;");
  for (const std::int64_t id : ids) {
    sqlite3_bind_int64(*mark, 1, id);
    sqlite3_step(*mark);
    sqlite3_reset(*mark);
  }
  sqlite3_exec(&connection, "COMMIT;", nullptr, nullptr, nullptr);
  return ids.size();
}

void AnalyticsBufferVersusBareLoops(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  // The deployed key and IV come from the deployment settings at start-up; the benchmark brings its own.
  const TovelGames::Framework::Core::Testing::ScopedDeploymentSecrets secrets(
      {{"analyticsFileKey", "00112233445566778899aabbccddeeff"}, {"analyticsFileIv", "0f0e0d0c0b0a09080706050403020100"}});
  const auto& cipher = SDK::Libraries::AnalyticsCipher::Default();
  SDK::TBufferStorageSqlite storage((folder.Path() / "buffer.db").string(), cipher.HexKey, cipher.IV);
  if (!storage.Initialize()) {
    state.SkipWithError("The buffer database did not open.");
    return;
  }
  SDK::Data::SqliteConnection bare("URI=file:" + (folder.Path() / "bare.db").string());
  bare.Open();
  bare.Execute(SDK::TBufferStorageSqliteConsts::SchemaEvent);
  std::vector<SDK::Event> events;
  for (int i = 0; i < kEvents; ++i) events.push_back(GameEvent(i));

  double insertSeconds = 0;
  double bareInsertSeconds = 0;
  double readSeconds = 0;
  double bareReadSeconds = 0;
  for (auto _ : state) {
    storage.QueryWrite("DELETE FROM tevent");
    bare.Execute("DELETE FROM tevent");

    const auto insertStart = Clock::now();
    const auto batch = storage.PrepareEventBatchInsert();
    batch->BeginTransaction();
    for (const SDK::Event& event : events) {
      batch->SetEvent(event, kStoredAt);
      batch->Execute();
    }
    batch->CommitTransaction();
    insertSeconds += SecondsSince(insertStart);
    const auto bareInsertStart = Clock::now();
    BareInsert(bare.Handle(), storage, events);
    bareInsertSeconds += SecondsSince(bareInsertStart);

    const auto readStart = Clock::now();
    const std::size_t read = storage.PrepareNextEventsForSending(kEvents).size();
    readSeconds += SecondsSince(readStart);
    const auto bareReadStart = Clock::now();
    const std::size_t bareRead = BareReadBack(bare.Handle(), storage);
    bareReadSeconds += SecondsSince(bareReadStart);
    if (read != kEvents || bareRead != kEvents) {
      state.SkipWithError("Not every stored event was read back.");
      return;
    }
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["insert_ms"] = insertSeconds * 1000 / iterations;
  state.counters["bare_insert_ms"] = bareInsertSeconds * 1000 / iterations;
  state.counters["read_ms"] = readSeconds * 1000 / iterations;
  state.counters["bare_read_ms"] = bareReadSeconds * 1000 / iterations;
  state.counters["insert_ratio"] = bareInsertSeconds > 0 ? insertSeconds / bareInsertSeconds : 0;
  state.counters["read_ratio"] = bareReadSeconds > 0 ? readSeconds / bareReadSeconds : 0;
  state.counters["read_ratio_goal"] = 1.5;
}
BENCHMARK(AnalyticsBufferVersusBareLoops)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
