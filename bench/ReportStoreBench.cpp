// The report store's attempt count of 500 stored events (one transaction, every record written back
// whole) beside a bare loop of one prepared statement over the same rows in one transaction on a copy
// of the file ("ratio" is store time over bare time), and the main-thread cost of one report
// operation: building its fields, writing its text and handing it on.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Testing/TemporaryFolder.h"
#include "Sdk/Ads/StavoQade/LocalStorageService.h"
#include "Sdk/Ads/StavoQade/QADEDatabase.h"
#include "Sdk/Ads/StavoQade/ReportService.h"

namespace {

using namespace Qalvi::QADE;

constexpr int kRows = 500;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

ReportEvents StoredRows(const QADEDatabase& database) {
  for (int i = 0; i < kRows; ++i) {
    ReportEvent event;
    event.CustomFields = R"({"type":"impression","adSlotName":"slot_)" + std::to_string(i) + R"(","cachedMs":120})";
    database.InsertEvent(event);
  }
  return database.GetAllReportEvents();
}

void BareAttemptCount(sqlite3& connection, const ReportEvents& rows) {
  sqlite3_exec(&connection, "BEGIN;", nullptr, nullptr, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(&connection, "UPDATE ReportEvents SET attempts = attempts + 1 WHERE id = ?", -1, &statement, nullptr);
  for (const auto& row : rows) {
    sqlite3_bind_int(statement, 1, row->Id);
    sqlite3_step(statement);
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
  sqlite3_exec(&connection, "COMMIT;", nullptr, nullptr, nullptr);
}

void ReportStoreAttemptCountVersusBareLoop(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  const QADEDatabase store(folder / "qap_database.db");
  const ReportEvents rows = StoredRows(store);
  const QADEDatabase copy(folder / "bare.db");
  const ReportEvents bareRows = StoredRows(copy);
  sqlite3* bare = nullptr;
  sqlite3_open((folder / "bare.db").c_str(), &bare);

  double storeSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    const auto storeStart = std::chrono::steady_clock::now();
    store.UpdateEventsAttemptCount(rows);
    storeSeconds += SecondsSince(storeStart);
    const auto bareStart = std::chrono::steady_clock::now();
    BareAttemptCount(*bare, bareRows);
    bareSeconds += SecondsSince(bareStart);
  }
  sqlite3_close(bare);
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["store_ms"] = storeSeconds * 1000 / iterations;
  state.counters["bare_ms"] = bareSeconds * 1000 / iterations;
  state.counters["ratio"] = bareSeconds > 0 ? storeSeconds / bareSeconds : 0;
}
BENCHMARK(ReportStoreAttemptCountVersusBareLoop)->Unit(benchmark::kMillisecond)->Iterations(20);

// Before its start the service keeps each event in memory, so this is the operation's own cost on the
// main thread without the store's background write.
void ReportOperationOnTheMainThread(benchmark::State& state) {
  const stavo::testing::TemporaryFolder folder;
  auto config = std::make_shared<InitializationConfiguration>("bench", InitializationConfiguration::Implementation::StavoQade,
                                                              std::make_shared<Qalvi::Core::Util::LooseMap>());
  LineItem lineItem;
  lineItem.AdSlotName = "slot";
  lineItem.ImpressionId = "impression";
  lineItem.RequestId = "request";
  lineItem.CreativeId = 12;
  lineItem.LineItemId = 34;
  for (auto _ : state) {
    state.PauseTiming();
    auto service = std::make_shared<ReportService>(config, std::make_shared<LocalStorageService>(folder / "qap_database.db"),
                                                   [](double, std::function<void()>) { return nullptr; });
    state.ResumeTiming();
    service->ReportDisplayedAd(&lineItem, 120, 40, 1);
    state.PauseTiming();
    service.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(ReportOperationOnTheMainThread)->Unit(benchmark::kMicrosecond);

}  // namespace
