#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "Source/Framework/Services/SQLite/SqliteField.h"

namespace TovelGames::Framework::Services::SQLite {

// One returned row: column (name and declared type, no value) to value, in column order.
class SqliteQueryResultRow {
 public:
  using Entry = std::pair<SqliteField, SqliteValue>;

  // A later column with an equal key replaces the earlier one's value in place.
  void Set(SqliteField key, SqliteValue value);
  // The value of the first column with that name, or none.
  const SqliteValue* Find(std::string_view columnName) const;

  std::vector<Entry> fields;
};

struct SqliteQueryResult {
  std::vector<SqliteQueryResultRow> rows;
};

}  // namespace TovelGames::Framework::Services::SQLite
