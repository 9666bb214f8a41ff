#include "Source/Framework/Services/SQLite/SqliteDatabase.h"

#include <sqlite3.h>

#include <exception>
#include <utility>

#include "Base/Format.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Services/SQLite/SqliteException.h"
#include "Source/Framework/Services/SQLite/SqliteIdentifier.h"
#include "Source/Framework/Services/SQLite/SqliteStatement.h"
#include "Source/Framework/Services/SQLite/SqliteUtilities.h"

namespace TovelGames::Framework::Services::SQLite {

namespace {

void LogError(const std::string& line) { stavo::Console::LogError(line); }

// Names go into the text verbatim, so a name outside [A-Za-z0-9_]+ is refused before any text is built.
std::optional<std::string> FindUnsafeName(std::string_view tableName, const std::vector<SqliteField>& fields) {
  if (!IsSafeIdentifier(tableName)) return std::string(tableName);
  for (const SqliteField& field : fields) {
    if (!IsSafeIdentifier(field.name)) return field.name;
  }
  return std::nullopt;
}

std::string InsertOrReplaceText(std::string_view tableName, const std::vector<SqliteField>& row) {
  std::string names = row.front().name;
  std::string placeholders = "@" + row.front().name;
  for (std::size_t i = 1; i < row.size(); ++i) {
    names += ", " + row[i].name;
    placeholders += ", @" + row[i].name;
  }
  return sys::Format("INSERT OR REPLACE INTO {0} (", tableName) + names + ") VALUES (" + placeholders + ");";
}

// A commit appends to the log without waiting for the disk, which is what makes one commit per write
// cheap; the log reaches the disk at each checkpoint. A file that cannot keep a log (a read-only or
// in-memory one) stays in its own mode.
void UseWriteAheadLog(sqlite3& connection, const std::string& connectionString) {
  SqliteStatement journal(connection, "PRAGMA journal_mode=WAL;");
  const std::string mode = journal.Step() ? ToText(journal.ColumnValue(0)) : "";
  if (mode != "wal") {
    stavo::Console::LogWarning("[SQLITE] database keeps journal mode '" + mode + "': " + connectionString);
  }
  SqliteStatement(connection, "PRAGMA synchronous=NORMAL;").Execute();
}

}  // namespace

void SqliteDatabase::ConnectionCloser::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

SqliteDatabase::SqliteDatabase(const SqliteSchema& schema)
    : connectionString_(SqliteUtilities::GetConnectionString(schema.info)),
      dbPath_(schema.info.dbPath),
      schema_(SqliteSchema::CopyOf(schema)) {
  OpenConnection();
  for (const std::string& command : schema.GetCreateCommands()) {
    SqliteStatement(*connection_, command).Execute();
  }
}

SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::OpenConnection() {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(dbPath_.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<sqlite3, ConnectionCloser> connection(opened);
  if (result != SQLITE_OK) {
    throw SqliteException(result, opened ? sqlite3_errmsg(opened) : sqlite3_errstr(result));
  }
  UseWriteAheadLog(*connection, connectionString_);
  // The kept statements belong to the connection they were prepared on, which goes now.
  statements_.Clear();
  connection_ = std::move(connection);
  stavo::Console::Log("[SQLITE] opened connection to database: " + connectionString_);
}

SqliteConnectionState SqliteDatabase::GetConnectionState() const {
  return connection_ ? SqliteConnectionState::Open : SqliteConnectionState::Closed;
}

bool SqliteDatabase::IsConnectionOpen() const { return GetConnectionState() != SqliteConnectionState::Closed; }

bool SqliteDatabase::TryCloseConnection() {
  const SqliteConnectionState state = GetConnectionState();
  if (state != SqliteConnectionState::Open && state != SqliteConnectionState::Broken) return false;
  CloseConnectionImmediately();
  return true;
}

void SqliteDatabase::CloseConnectionImmediately() {
  statements_.Clear();
  connection_.reset();
}

std::optional<SqliteQueryResult> SqliteDatabase::Query(std::string_view query) { return Query(query, {}); }

std::optional<SqliteQueryResult> SqliteDatabase::Query(std::string_view query,
                                                       const std::vector<SqliteField>& parameters) {
  if (!IsConnectionOpen()) return std::nullopt;
  // A text without parameters may carry its values, so it is not kept.
  if (parameters.empty()) {
    SqliteStatement statement(*connection_, query);
    return CollectRows(statement);
  }
  const SqliteStatementCache::Lease statement = statements_.Acquire(*connection_, query);
  for (const SqliteField& parameter : parameters) statement->Bind(parameter.name, parameter.value);
  return CollectRows(*statement);
}

SqliteQueryResult SqliteDatabase::CollectRows(SqliteStatement& statement) {
  SqliteQueryResult result;
  while (statement.Step()) {
    SqliteQueryResultRow row;
    for (int column = 0; column < statement.ColumnCount(); ++column) {
      row.Set(SqliteField(statement.ColumnName(column), std::string_view(statement.ColumnDeclaredType(column))),
              statement.ColumnValue(column));
    }
    result.rows.push_back(std::move(row));
  }
  return result;
}

std::optional<SqliteQueryResult> SqliteDatabase::Query(const ISqliteCommandBuilder& builder) {
  return Query(builder.GetCommandText());
}

std::optional<SqliteQueryResult> SqliteDatabase::QueryTable(const ISqliteCommandBuilder& builder) {
  return Query(builder.GetCommandText());
}

std::int32_t SqliteDatabase::ReplaceRowInTable(std::string_view tableName, const std::vector<SqliteField>& row) {
  if (!IsConnectionOpen()) {
    LogError(sys::Format("[SQLITE] tried to replace row in table {0} but database connection is closed", tableName));
    return -1;
  }
  if (row.empty()) {
    LogError(sys::Format("[SQLITE] tried to replace row in table {0} but no data was provided", tableName));
    return -1;
  }
  if (EnableSchemaValidation) {
    if (const auto message = ValidateSchemaTable(tableName, row)) {
      LogError("[SQLITE] INSERT OR REPLACE single row failed -- validation error: " + *message);
      return -1;
    }
  }
  if (const auto unsafe = FindUnsafeName(tableName, row)) {
    LogError("[SQLITE] INSERT OR REPLACE single row failed -- invalid name: " + *unsafe);
    return -1;
  }
  const std::string command = InsertOrReplaceText(tableName, row);
  try {
    const SqliteStatementCache::Lease statement = statements_.Acquire(*connection_, command);
    for (const SqliteField& field : row) statement->Bind(field.name, field.value);
    const int changed = statement->Execute();
    if (changed == 1) return 1;
    LogError(sys::Format("[SQLITE] Tried to update a row in table {0} but got unexpected result={1}", tableName,
                         changed));
  } catch (const std::exception& e) {
    stavo::Console::LogException(std::current_exception());
    LogError("[SQLITE] INSERT command failed, reason=" + std::string(e.what()) + ", command=" + command);
  }
  return -1;
}

std::int32_t SqliteDatabase::ReplaceRowsInTable(std::string_view tableName,
                                                const std::vector<std::vector<SqliteField>>& rows) {
  if (!IsConnectionOpen()) {
    LogError(sys::Format("[SQLITE] tried to replace rows in table {0} but database connection is closed", tableName));
    return -1;
  }
  if (rows.size() == 1) return ReplaceRowInTable(tableName, rows.front());
  if (rows.empty()) {
    LogError(sys::Format("[SQLITE] tried to replace rows in table {0} but no data was provided", tableName));
    return -1;
  }
  if (EnableSchemaValidation) {
    for (const auto& row : rows) {
      if (const auto message = ValidateSchemaTable(tableName, row)) {
        LogError("[SQLITE] INSERT OR REPLACE multiple rows failed -- validation error: " + *message);
        return -1;
      }
    }
  }
  try {
    statements_.Acquire(*connection_, "BEGIN TRANSACTION;")->Execute();
  } catch (const std::exception& e) {
    stavo::Console::LogException(std::current_exception());
    LogError("SQLITE] INSERT OR REPLACE multiple rows failed with exception: " + std::string(e.what()));
    return -1;
  }
  try {
    bool allWritten = true;
    for (const auto& row : rows) {
      if (ReplaceRowInTable(tableName, row) != 1) {
        allWritten = false;
        break;
      }
    }
    if (allWritten) {
      statements_.Acquire(*connection_, "COMMIT;")->Execute();
      return static_cast<std::int32_t>(rows.size());
    }
  } catch (const std::exception& e) {
    stavo::Console::LogException(std::current_exception());
    LogError("SQLITE] INSERT OR REPLACE multiple rows failed with exception: " + std::string(e.what()));
  }
  RollBack();
  return -1;
}

void SqliteDatabase::RollBack() {
  LogError("[SQLITE] Transaction failed -- rolling back");
  try {
    statements_.Acquire(*connection_, "ROLLBACK;")->Execute();
  } catch (const std::exception& e) {
    stavo::Console::LogException(std::current_exception());
    LogError("[SQLITE] Rollback failed with exception: " + std::string(e.what()));
  }
}

std::int32_t SqliteDatabase::DeleteRowInTable(std::string_view tableName, const SqliteField& index) {
  if (!IsConnectionOpen()) {
    LogError(sys::Format("[SQLITE] tried to delete rows in table {0} but database connection is closed", tableName));
    return -1;
  }
  if (IsNull(index.value)) {
    stavo::Console::LogWarning(
        sys::Format("[SQLITE]  tried to delete rows in table {0} but no data was provided", tableName));
    return -1;
  }
  if (EnableSchemaValidation) {
    if (const auto message = ValidateSchemaPrimaryKey(tableName, index)) {
      LogError("[SQLITE] DELETE command failed -- validation error: " + *message);
      return -1;
    }
  }
  if (const auto unsafe = FindUnsafeName(tableName, {index})) {
    LogError("[SQLITE] DELETE command failed -- invalid name: " + *unsafe);
    return -1;
  }
  const std::string command = sys::Format("DELETE FROM {0} WHERE {1} = @{2};", tableName, index.name, index.name);
  try {
    const SqliteStatementCache::Lease statement = statements_.Acquire(*connection_, command);
    statement->Bind(index.name, index.value);
    const int changed = statement->Execute();
    if (changed == 0 || changed == 1) return changed;
    LogError(sys::Format("[SQLITE] Tried to DELETE a row in table {0} but got unexpected result={1}", tableName,
                         changed));
  } catch (const std::exception& e) {
    stavo::Console::LogException(std::current_exception());
    LogError("[SQLITE] DELETE command failed, reason='" + std::string(e.what()) + "', command=" + command);
  }
  return -1;
}

std::optional<std::string> SqliteDatabase::FindTableProblem(std::string_view tableName) const {
  if (schema_.GetTable(tableName) != nullptr) return std::nullopt;
  return sys::Format("[SQLITE] schema validation failed: table {0} not found in database {1}", tableName,
                     schema_.info.dbName);
}

std::optional<std::string> SqliteDatabase::ValidateSchemaTable(std::string_view tableName,
                                                               const std::vector<SqliteField>& fields) const {
  if (auto problem = FindTableProblem(tableName)) return problem;
  return schema_.GetTable(tableName)->ValidateSchema(fields);
}

std::optional<std::string> SqliteDatabase::ValidateSchemaPrimaryKey(std::string_view tableName,
                                                                    const SqliteField& index) const {
  if (auto problem = FindTableProblem(tableName)) return problem;
  return schema_.GetTable(tableName)->ValidatePrimaryKey(index);
}

}  // namespace TovelGames::Framework::Services::SQLite
