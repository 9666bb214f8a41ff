// 10,000 key-value rows written through the SQLite key-value adapter (each write its own committed
// transaction, as the persistence service makes them) beside two bare loops over one prepared statement
// on a connection with the same journal settings: one commit per write, and all writes in one
// transaction. "commit_ratio" and "transaction_ratio" are adapter time over each bare loop's time.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Source/Framework/Services/Persistence/Adapters/SqlitePrefsAdapter.h"
#include "Source/Framework/Services/SQLite/SqliteDatabase.h"

namespace {

using TovelGames::Framework::Services::Persistence::Adapters::SqlitePrefsAdapter;
namespace SQLite = TovelGames::Framework::Services::SQLite;

constexpr int kRows = 10'000;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void WriteThroughAdapter(SqlitePrefsAdapter& adapter) {
  for (int i = 0; i < kRows; ++i) adapter.SetInt("key_" + std::to_string(i), i, false);
}

enum class Commits { EachWrite, OneTransaction };

void WriteBareLoop(sqlite3& connection, Commits commits) {
  if (commits == Commits::OneTransaction) sqlite3_exec(&connection, "BEGIN;", nullptr, nullptr, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(&connection,
                     "INSERT OR REPLACE INTO KeyValuePair (key, type, intValue, updatedAt, revision) "
                     "VALUES (@key, 0, @intValue, 0, 1);",
                     -1, &statement, nullptr);
  for (int i = 0; i < kRows; ++i) {
    const std::string key = "key_" + std::to_string(i);
    sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 2, i);
    sqlite3_step(statement);
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
  if (commits == Commits::OneTransaction) sqlite3_exec(&connection, "COMMIT;", nullptr, nullptr, nullptr);
}

void SqliteAdapterVersusBareLoops(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  SqlitePrefsAdapter adapter("");
  // The same table in a second file, opened by the same layer (so with the same journal settings), so
  // that the runs do not share pages.
  SQLite::SqliteSchema bareSchema(SQLite::SqliteDatabaseInfo::FromPath((folder.Path() / "bare.db").string()));
  SQLite::SqliteTable table("KeyValuePair", "key", SQLite::SqliteFieldType::String);
  table.AddField("type", SQLite::SqliteFieldType::Int, false);
  table.AddField("intValue", SQLite::SqliteFieldType::Int, true);
  table.AddField("updatedAt", SQLite::SqliteFieldType::Int, false);
  table.AddField("revision", SQLite::SqliteFieldType::Int, false);
  bareSchema.AddTable(table);
  SQLite::SqliteDatabase bare(bareSchema);

  double adapterSeconds = 0;
  double commitSeconds = 0;
  double transactionSeconds = 0;
  for (auto _ : state) {
    adapter.DeleteAll();
    bare.Query("DELETE FROM KeyValuePair;");
    const auto adapterStart = std::chrono::steady_clock::now();
    WriteThroughAdapter(adapter);
    adapterSeconds += SecondsSince(adapterStart);
    const auto commitStart = std::chrono::steady_clock::now();
    WriteBareLoop(*bare.Connection(), Commits::EachWrite);
    commitSeconds += SecondsSince(commitStart);
    bare.Query("DELETE FROM KeyValuePair;");
    const auto transactionStart = std::chrono::steady_clock::now();
    WriteBareLoop(*bare.Connection(), Commits::OneTransaction);
    transactionSeconds += SecondsSince(transactionStart);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["adapter_ms"] = adapterSeconds * 1000 / iterations;
  state.counters["bare_commit_ms"] = commitSeconds * 1000 / iterations;
  state.counters["bare_transaction_ms"] = transactionSeconds * 1000 / iterations;
  state.counters["commit_ratio"] = commitSeconds > 0 ? adapterSeconds / commitSeconds : 0;
  state.counters["transaction_ratio"] = transactionSeconds > 0 ? adapterSeconds / transactionSeconds : 0;
}
BENCHMARK(SqliteAdapterVersusBareLoops)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
