/*
 * Works out where database files live and deletes them along with their write-ahead log
 * companions.
 */
#include "Source/Framework/Services/SQLite/SqliteUtilities.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"

namespace TovelGames::Framework::Services::SQLite::SqliteUtilities {

namespace {

// Call with no connection open on the file. The outcome is logged, not returned.
void DeleteFileAt(const std::string& path) {
  // Passing an error_code keeps the filesystem calls from throwing; each call overwrites it, so
  // the logged reason is that of the main file's removal.
  std::error_code error;
  // The log a killed process left would otherwise be replayed into the next file made at the path.
  for (const char* companion : {"-wal", "-shm"}) std::filesystem::remove(path + companion, error);
  // Reached after the companions are removed, so they go even when the main file is already
  // missing.
  if (!std::filesystem::exists(path, error)) {
    stavo::Console::Log("[SQLITE] database file does not exist: " + path);
    return;
  }
  if (!std::filesystem::remove(path, error)) {
    stavo::Console::LogError("[SQLITE] could not delete database file: " + path + ", reason=" + error.message());
    return;
  }
  stavo::Console::LogWarning("[SQLITE] deleted database file: " + path);
}

}  // namespace

std::string GetPathToDatabaseFile(std::string_view dbName) {
  std::string path = stavo::Application::persistentDataPath();
  // The separator is a wchar_t on Windows, hence the cast; a slash or backslash fits in a char.
  path += static_cast<char>(std::filesystem::path::preferred_separator);
  path += dbName;
  path += ".db";
  return path;
}

std::string GetConnectionString(const SqliteDatabaseInfo& info) { return "URI=file:" + info.dbPath; }

std::string GetSqliteVersion() { return sqlite3_libversion(); }

void DeleteDatabaseFile(std::string_view dbName) { DeleteFileAt(GetPathToDatabaseFile(dbName)); }

void DeleteDatabaseFile(const SqliteDatabaseInfo& info) { DeleteFileAt(info.dbPath); }

}  // namespace TovelGames::Framework::Services::SQLite::SqliteUtilities
