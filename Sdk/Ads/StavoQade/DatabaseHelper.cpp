#include "Sdk/Ads/StavoQade/DatabaseHelper.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Core/Application.h"

namespace Qalvi::QADE {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS ReportEvents (id integer PRIMARY KEY AUTOINCREMENT NOT NULL, "
    "attempts integer NOT NULL, customFields varchar NOT NULL, pending integer NOT NULL)";
constexpr const char* kInsert = "INSERT INTO ReportEvents (attempts, customFields, pending) VALUES (?, ?, ?)";
constexpr const char* kSelectNonPending = "SELECT id, attempts, customFields, pending FROM ReportEvents WHERE pending = 0";
constexpr const char* kSelectAll = "SELECT id, attempts, customFields, pending FROM ReportEvents";
constexpr const char* kUpdate = "UPDATE ReportEvents SET attempts = ?, customFields = ?, pending = ? WHERE id = ?";
constexpr const char* kDeleteOne = "DELETE FROM ReportEvents WHERE id = ?";
constexpr const char* kDeletePending = "DELETE FROM ReportEvents\nWHERE pending = 1;";
constexpr const char* kDeleteExpired = "DELETE FROM ReportEvents\nWHERE attempts >= 5;";
constexpr const char* kResetPending = "UPDATE ReportEvents SET pending = 0";
constexpr const char* kDeleteAll = "DELETE FROM ReportEvents";

struct ConnectionCloser {
  void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// One connection, open for one operation; whatever leaves the scope closes it.
class Connection {
 public:
  explicit Connection(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    handle_.reset(opened);
    if (result != SQLITE_OK) Fail(result);
  }

  StatementHandle Prepare(const char* text) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(handle_.get(), text, -1, &statement, nullptr);
    StatementHandle prepared(statement);
    if (result != SQLITE_OK) Fail(result);
    return prepared;
  }

  void Execute(const char* text) {
    StatementHandle statement = Prepare(text);
    Step(statement.get());
  }

  // One step that yields no row; true when it yields one.
  bool Step(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Fail(result);
    return false;
  }

  void Bind(sqlite3_stmt* statement, int index, std::int32_t value) {
    Check(sqlite3_bind_int(statement, index, value));
  }
  void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    Check(sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
  }

  std::int64_t LastInsertRowId() const { return sqlite3_last_insert_rowid(handle_.get()); }

  // Runs `work` inside one transaction, rolled back when it raises.
  template <class Work>
  void InTransaction(Work&& work) {
    Execute("BEGIN IMMEDIATE");
    try {
      work();
      Execute("COMMIT");
    } catch (...) {
      sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  void Check(int result) {
    if (result != SQLITE_OK) Fail(result);
  }
  [[noreturn]] void Fail(int result) {
    const char* message = handle_ ? sqlite3_errmsg(handle_.get()) : sqlite3_errstr(result);
    throw sys::Exception(std::string("SQLite error: ") + (message != nullptr ? message : sqlite3_errstr(result)));
  }

  std::unique_ptr<sqlite3, ConnectionCloser> handle_;
};

std::shared_ptr<ReportEvent> ReadRow(sqlite3_stmt* statement) {
  auto row = std::make_shared<ReportEvent>();
  row->Id = sqlite3_column_int(statement, 0);
  row->Attempts = sqlite3_column_int(statement, 1);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
  row->CustomFields = text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 2)))
                                      : std::string();
  row->Pending = sqlite3_column_int(statement, 3) != 0;
  return row;
}

ReportEvents Select(const std::filesystem::path& file, const char* text) {
  Connection connection(file);
  StatementHandle statement = connection.Prepare(text);
  ReportEvents rows;
  while (connection.Step(statement.get())) rows.push_back(ReadRow(statement.get()));
  return rows;
}

void ExecuteOnce(const std::filesystem::path& file, const char* text) {
  Connection connection(file);
  connection.Execute(text);
}

}  // namespace

DatabaseHelper::DatabaseHelper() : DatabaseHelper(std::filesystem::path(stavo::Application::persistentDataPath()) / DATABASE_NAME) {}

DatabaseHelper::DatabaseHelper(std::filesystem::path file) : connectionString(std::move(file)) { CreateTables(); }

void DatabaseHelper::CreateTables() const { ExecuteOnce(connectionString, kCreateTable); }

void DatabaseHelper::InsertReportEvent(ReportEvent& reportEvent) const {
  Connection connection(connectionString);
  StatementHandle statement = connection.Prepare(kInsert);
  connection.Bind(statement.get(), 1, reportEvent.Attempts);
  connection.Bind(statement.get(), 2, reportEvent.CustomFields);
  connection.Bind(statement.get(), 3, reportEvent.Pending ? 1 : 0);
  connection.Step(statement.get());
  reportEvent.Id = static_cast<std::int32_t>(connection.LastInsertRowId());
}

ReportEvents DatabaseHelper::GetNonPendingReportEvents() const { return Select(connectionString, kSelectNonPending); }

ReportEvents DatabaseHelper::GetAllReportEvents() const { return Select(connectionString, kSelectAll); }

void DatabaseHelper::UpdateEvents(const ReportEvents& reportEvents) const {
  Connection connection(connectionString);
  StatementHandle statement = connection.Prepare(kUpdate);
  connection.InTransaction([&] {
    for (const auto& reportEvent : reportEvents) {
      if (!reportEvent) continue;
      sqlite3_reset(statement.get());
      connection.Bind(statement.get(), 1, reportEvent->Attempts);
      connection.Bind(statement.get(), 2, reportEvent->CustomFields);
      connection.Bind(statement.get(), 3, reportEvent->Pending ? 1 : 0);
      connection.Bind(statement.get(), 4, reportEvent->Id);
      connection.Step(statement.get());
    }
  });
}

void DatabaseHelper::DeleteEvents(const ReportEvents& reportEvents) const {
  Connection connection(connectionString);
  StatementHandle statement = connection.Prepare(kDeleteOne);
  connection.InTransaction([&] {
    for (const auto& reportEvent : reportEvents) {
      if (!reportEvent) continue;
      sqlite3_reset(statement.get());
      connection.Bind(statement.get(), 1, reportEvent->Id);
      connection.Step(statement.get());
    }
  });
}

void DatabaseHelper::DeletePendingEvents() const { ExecuteOnce(connectionString, kDeletePending); }

void DatabaseHelper::DeleteExpiredEvents() const { ExecuteOnce(connectionString, kDeleteExpired); }

void DatabaseHelper::ResetPendingForAllEvents() const { ExecuteOnce(connectionString, kResetPending); }

void DatabaseHelper::DeleteAllRecords() const { ExecuteOnce(connectionString, kDeleteAll); }

}  // namespace Qalvi::QADE
