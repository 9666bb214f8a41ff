#pragma once
// A database file and the tables declared for it.

#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Services/SQLite/SqliteTable.h"

namespace TovelGames::Framework::Services::SQLite {

struct SqliteDatabaseInfo {
  // dbName is the file name without folder and extension.
  static SqliteDatabaseInfo FromPath(std::string path);
  // The file "<name>.db" in the engine's persistent data folder.
  static SqliteDatabaseInfo FromName(std::string name);

  std::string dbPath;
  std::string dbName;
};

class SqliteSchema {
 public:
  SqliteSchema() = default;
  explicit SqliteSchema(SqliteDatabaseInfo databaseInfo) : info(std::move(databaseInfo)) {}
  SqliteSchema(SqliteDatabaseInfo databaseInfo, SqliteTable table);
  // The info and a copy of each table (see SqliteTable::CopyOf).
  static SqliteSchema CopyOf(const SqliteSchema& copySchema);

  void AddTable(SqliteTable table) { tables.push_back(std::move(table)); }
  const SqliteTable* GetTable(std::string_view tableName) const;
  std::vector<std::string> GetCreateCommands() const;

  SqliteDatabaseInfo info;
  std::vector<SqliteTable> tables;
};

}  // namespace TovelGames::Framework::Services::SQLite
