/*
 * Builds errors for this layer with SQLite's own primary codes and tells whether an error means a
 * damaged file.
 */
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteError.h"

#include <sqlite3.h>

namespace TovelGames::Framework::Services::Analytics::SDK::Data {

SqliteError SqliteError::Corrupt(std::string message) { return {SQLITE_CORRUPT, std::move(message)}; }

SqliteError SqliteError::Mismatch(std::string message) { return {SQLITE_MISMATCH, std::move(message)}; }

SqliteError SqliteError::Misuse(std::string message) { return {SQLITE_MISUSE, std::move(message)}; }

// Other codes, such as SQLITE_BUSY, answer false, so Initialize rethrows them and keeps the file.
bool SqliteError::IsCorruption() const { return ResultCode() == SQLITE_CORRUPT || ResultCode() == SQLITE_NOTADB; }

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Data
