/*
 * Walks the rows of a command's run and converts the current row's columns to SqlValue. It holds
 * no row data: Read advances the command's own statement and GetValue looks into it, so values
 * must be fetched before the next Read. Close rewinds the statement and gives up the share in the
 * command.
 */
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteDataReader.h"

#include <sqlite3.h>

#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteCommand.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/Data/SqliteError.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Data {

SqliteDataReader::SqliteDataReader(std::shared_ptr<SqliteCommand> command) : command_(std::move(command)) {}

SqliteDataReader::~SqliteDataReader() { Close(); }

// A closed reader reports the end of the rows instead of failing.
bool SqliteDataReader::Read() { return command_ && command_->Step(); }

SqlValue SqliteDataReader::GetValue(std::string_view columnName) const {
  sqlite3_stmt* statement = command_ ? command_->statement_ : nullptr;
  const int columns = statement ? sqlite3_column_count(statement) : 0;
  for (int column = 0; column < columns; ++column) {
    // The comparison is case-sensitive, and the first of several columns with the same name wins.
    if (columnName != sqlite3_column_name(statement, column)) continue;
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
      case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The byte count is asked for after the text, so it measures the UTF-8 form; passing it
        // keeps text with embedded zero bytes whole.
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
      }
      case SQLITE_BLOB: {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
        // An empty blob comes back as a null pointer with length 0, which makes an empty vector.
        return SqlBlob(bytes, bytes + sqlite3_column_bytes(statement, column));
      }
      default: return std::monostate{};
    }
  }
  throw SqliteError(SQLITE_RANGE, "No column named " + std::string(columnName) + ".");
}

void SqliteDataReader::Close() {
  if (!command_) return;
  // Resetting ends the run and its hold on the database even if rows remain unread. Dropping the
  // pointer afterwards makes a second Close, such as the destructor's, do nothing.
  command_->Reset();
  command_.reset();
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Data
