#pragma once
// One SQLite database file opened for a schema. Construction and queries let the engine's errors
// (SqliteException) reach the caller; writes and deletes report failures as -1 with an "[SQLITE]"
// line. The file keeps a write-ahead log with normal synchronisation: a write is committed when its
// call returns and survives a killed process, though a power cut may take the last commits back. The
// statements of writes, deletes and parameterised queries are prepared once per connection and kept
// until it closes. One thread at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Services/SQLite/ISqliteCommandBuilder.h"
#include "Source/Framework/Services/SQLite/SqliteQueryResult.h"
#include "Source/Framework/Services/SQLite/SqliteSchema.h"
#include "Source/Framework/Services/SQLite/SqliteStatementCache.h"

struct sqlite3;

namespace TovelGames::Framework::Services::SQLite {

enum class SqliteConnectionState : std::int32_t {
  Closed = 0, Open = 1, Connecting = 2, Executing = 4, Fetching = 8, Broken = 16
};

class SqliteDatabase {
 public:
  // Read at every write and delete, by every database.
  static inline bool EnableSchemaValidation = false;

  // Opens (creating when missing) the file and creates every declared table that does not exist.
  explicit SqliteDatabase(const SqliteSchema& schema);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // The held connection, or null.
  sqlite3* Connection() const { return connection_.get(); }

  void OpenConnection();
  SqliteConnectionState GetConnectionState() const;
  bool IsConnectionOpen() const;
  bool TryCloseConnection();
  void CloseConnectionImmediately();

  // None while no connection is held.
  std::optional<SqliteQueryResult> Query(std::string_view query);
  // The same with values bound to the placeholders "@" + each field's name; the text is kept prepared.
  std::optional<SqliteQueryResult> Query(std::string_view query, const std::vector<SqliteField>& parameters);
  std::optional<SqliteQueryResult> Query(const ISqliteCommandBuilder& builder);
  std::optional<SqliteQueryResult> QueryTable(const ISqliteCommandBuilder& builder);

  // 1, or -1 on any failure.
  std::int32_t ReplaceRowInTable(std::string_view tableName, const std::vector<SqliteField>& row);
  // The number of rows, written in one transaction, or -1 with nothing written.
  std::int32_t ReplaceRowsInTable(std::string_view tableName, const std::vector<std::vector<SqliteField>>& rows);
  // 0 or 1, or -1.
  std::int32_t DeleteRowInTable(std::string_view tableName, const SqliteField& index);

 private:
  struct ConnectionCloser {
    void operator()(sqlite3* connection) const;
  };

  std::optional<std::string> ValidateSchemaTable(std::string_view tableName, const std::vector<SqliteField>& fields) const;
  std::optional<std::string> ValidateSchemaPrimaryKey(std::string_view tableName, const SqliteField& index) const;
  std::optional<std::string> FindTableProblem(std::string_view tableName) const;
  void RollBack();
  static SqliteQueryResult CollectRows(SqliteStatement& statement);

  std::string connectionString_;
  std::string dbPath_;
  std::unique_ptr<sqlite3, ConnectionCloser> connection_;
  // After the connection, so that its statements are finalized first.
  SqliteStatementCache statements_;
  SqliteSchema schema_;
};

}  // namespace TovelGames::Framework::Services::SQLite
