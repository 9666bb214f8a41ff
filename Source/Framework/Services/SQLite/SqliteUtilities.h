#pragma once

#include <string>
#include <string_view>

#include "Source/Framework/Services/SQLite/SqliteSchema.h"

namespace TovelGames::Framework::Services::SQLite::SqliteUtilities {

std::string GetPathToDatabaseFile(std::string_view dbName);
std::string GetConnectionString(const SqliteDatabaseInfo& info);
std::string GetSqliteVersion();
// With the file go its write-ahead log and shared-memory index. Does not close a connection open on
// the file; the caller does.
void DeleteDatabaseFile(std::string_view dbName);
void DeleteDatabaseFile(const SqliteDatabaseInfo& info);

}  // namespace TovelGames::Framework::Services::SQLite::SqliteUtilities
