/*
 * Opens a SQLite database file, sets its journaling and lends the raw handle to the commands
 * prepared on it. Whether handle_ is set is the only record of the connection being open, and
 * State, Handle and Open all go by it. Execute and QueryText reach SQLite through Handle, so after
 * Close they throw instead of touching a released connection.
 */
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteConnection.h"

#include <sqlite3.h>

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteError.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Data {

namespace {

constexpr std::string_view FilePrefix = "URI=file:";

std::string PathOf(std::string_view connectionString) {
  // "URI=file:/data/a.db" becomes "/data/a.db"; text without the prefix is taken as the path
  // unchanged.
  if (connectionString.starts_with(FilePrefix)) connectionString.remove_prefix(FilePrefix.size());
  return std::string(connectionString);
}

}  // namespace

std::string_view ToString(ConnectionState state) {
  switch (state) {
    case ConnectionState::Closed: return "Closed";
    case ConnectionState::Open: return "Open";
    case ConnectionState::Connecting: return "Connecting";
    case ConnectionState::Executing: return "Executing";
    case ConnectionState::Fetching: return "Fetching";
    case ConnectionState::Broken: return "Broken";
  }
  return "Unknown";
}

// Plain sqlite3_close would refuse while statements remain; the v2 form postpones the release
// until the last one is finalised, so commands may outlive Close.
void SqliteConnection::Closer::operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }

SqliteConnection::SqliteConnection(std::string connectionString) : path_(PathOf(connectionString)) {}

SqliteConnection::~SqliteConnection() = default;

void SqliteConnection::Open() {
  if (handle_) return;
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a handle even when opening fails, so it is owned before the result
  // is checked. The throw below copies the message first and then closes it; raw is null only when
  // no handle could be allocated.
  std::unique_ptr<sqlite3, Closer> handle(raw);
  if (result != SQLITE_OK) {
    throw SqliteError(result, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(result));
  }
  // Keeps results to primary codes: SQLITE_IOERR_READ, for example, arrives as SQLITE_IOERR.
  sqlite3_extended_result_codes(raw, 0);
  handle_ = std::move(handle);
  // Another connection to the file (a second process, a tool) makes writes wait instead of fail. A
  // commit appends to the write-ahead log without waiting for the disk; the log reaches it at each
  // checkpoint.
  Execute("PRAGMA busy_timeout=2000; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
}

void SqliteConnection::Close() { handle_.reset(); }

sqlite3& SqliteConnection::Handle() const {
  if (!handle_) throw SqliteError::Misuse("The connection is closed.");
  return *handle_;
}

void SqliteConnection::Execute(std::string_view sql) {
  char* message = nullptr;
  const int result = sqlite3_exec(&Handle(), std::string(sql).c_str(), nullptr, nullptr, &message);
  if (result == SQLITE_OK) return;
  // The message is SQLite's own allocation, so it is copied before being freed.
  std::string text = message ? message : sqlite3_errstr(result);
  sqlite3_free(message);
  throw SqliteError(result, std::move(text));
}

std::string SqliteConnection::QueryText(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(&Handle(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
  if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(&Handle()));
  // Finalises the statement on every way out, including the throw below.
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owned(statement, &sqlite3_finalize);
  result = sqlite3_step(statement);
  if (result == SQLITE_DONE) return {};
  if (result != SQLITE_ROW) throw SqliteError(result, sqlite3_errmsg(&Handle()));
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  // The text belongs to the statement, so it is copied into the result before that is finalised. A
  // NULL column gives an empty string, just like a query without rows.
  return text ? text : "";
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Data
