/*
 * Describes a database file and the tables declared for it, kept in the order they were added.
 * Lookup and command creation both walk that list, so a repeated table name is found at its first
 * declaration.
 */
#include "Source/Framework/Services/SQLite/SqliteSchema.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "Source/Framework/Services/SQLite/SqliteUtilities.h"

namespace TovelGames::Framework::Services::SQLite {

SqliteDatabaseInfo SqliteDatabaseInfo::FromPath(std::string path) {
  // Must come before path is moved from; "saves/player.db" gives "player".
  std::string name = std::filesystem::path(path).stem().string();
  return {std::move(path), std::move(name)};
}

SqliteDatabaseInfo SqliteDatabaseInfo::FromName(std::string name) {
  // Braced initialisers are evaluated left to right, so the path is built before name is moved
  // away.
  return {SqliteUtilities::GetPathToDatabaseFile(name), std::move(name)};
}

SqliteSchema::SqliteSchema(SqliteDatabaseInfo databaseInfo, SqliteTable table) : info(std::move(databaseInfo)) {
  AddTable(std::move(table));
}

SqliteSchema SqliteSchema::CopyOf(const SqliteSchema& copySchema) {
  SqliteSchema copy(copySchema.info);
  for (const SqliteTable& table : copySchema.tables) copy.AddTable(SqliteTable::CopyOf(table));
  return copy;
}

const SqliteTable* SqliteSchema::GetTable(std::string_view tableName) const {
  const auto found =
      std::find_if(tables.begin(), tables.end(), [&](const SqliteTable& t) { return t.name == tableName; });
  // Points into tables, so a later AddTable may invalidate it.
  return found == tables.end() ? nullptr : &*found;
}

std::vector<std::string> SqliteSchema::GetCreateCommands() const {
  std::vector<std::string> commands;
  for (const SqliteTable& table : tables) commands.push_back(table.GetCreateCommand());
  return commands;
}

}  // namespace TovelGames::Framework::Services::SQLite
