#pragma once
// One SQL statement, prepared once on a connection and run any number of times with its named
// parameters bound afresh each time; values are never pasted into the text. Held by std::shared_ptr
// (a reader keeps its command alive). A command whose connection was closed refuses to run. One thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqlParameterCollection.h"

struct sqlite3_stmt;

namespace TovelGames::Framework::Services::Analytics::SDK::Data {

class SqliteConnection;
class SqliteDataReader;

class SqliteCommand : public std::enable_shared_from_this<SqliteCommand> {
 public:
  // Throws SqliteError for a closed connection or text that does not compile.
  static std::shared_ptr<SqliteCommand> Create(std::shared_ptr<SqliteConnection> connection, std::string_view sql);
  SqliteCommand(const SqliteCommand&) = delete;
  SqliteCommand& operator=(const SqliteCommand&) = delete;
  ~SqliteCommand();

  const std::string& CommandText() const { return sql_; }
  SqlParameterCollection& Parameters() { return parameters_; }

  // The number of rows changed. Throws SqliteError, also for a parameter the text does not name.
  int ExecuteNonQuery();
  // Throws SqliteError.
  std::unique_ptr<SqliteDataReader> ExecuteReader();

 private:
  friend class SqliteDataReader;

  SqliteCommand(std::shared_ptr<SqliteConnection> connection, std::string_view sql);
  void BindParameters();
  // True while a row is available.
  bool Step();
  void Reset();
  [[noreturn]] void ThrowLastError(int resultCode) const;

  std::shared_ptr<SqliteConnection> connection_;
  std::string sql_;
  sqlite3_stmt* statement_ = nullptr;
  // The statement's parameter names by index less one (empty for a nameless one), read once: SQLite
  // finds each name by a walk through all of them.
  std::vector<std::string> parameterNames_;
  SqlParameterCollection parameters_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Data
