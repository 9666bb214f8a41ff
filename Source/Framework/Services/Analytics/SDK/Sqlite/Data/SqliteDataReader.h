#pragma once
// The rows of one run of a command, read forwards. Closing (or dropping) the reader ends the run.

#include <memory>
#include <string_view>

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqlValue.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Data {

class SqliteCommand;

class SqliteDataReader {
 public:
  explicit SqliteDataReader(std::shared_ptr<SqliteCommand> command);
  SqliteDataReader(const SqliteDataReader&) = delete;
  SqliteDataReader& operator=(const SqliteDataReader&) = delete;
  ~SqliteDataReader();

  // Moves to the next row; false at the end. Throws SqliteError.
  bool Read();
  // The current row's value of a column; SqliteError for an unknown column.
  SqlValue GetValue(std::string_view columnName) const;
  // A query changes no rows.
  int RecordsAffected() const { return -1; }
  void Close();

 private:
  std::shared_ptr<SqliteCommand> command_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Data
