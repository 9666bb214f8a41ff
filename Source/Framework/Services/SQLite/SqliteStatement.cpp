/*
 * Wraps one prepared statement of the SQLite C interface: text is compiled on construction, values
 * are bound by name, and each step exposes a row whose columns are copied out. Reset must come
 * between a run and the next binding, since SQLite refuses to bind to a statement stepped since
 * its last reset. Text holding only blanks or comments compiles to a null statement, which steps
 * straight to the end and changes nothing.
 */
#include "Source/Framework/Services/SQLite/SqliteStatement.h"

#include <sqlite3.h>

#include "Source/Framework/Services/SQLite/SqliteException.h"

namespace TovelGames::Framework::Services::SQLite {

SqliteStatement::SqliteStatement(sqlite3& connection, std::string_view text) : connection_(connection) {
  // The length is passed because a string_view need not end in a zero byte.
  const int result =
      sqlite3_prepare_v2(&connection_, text.data(), static_cast<int>(text.size()), &statement_, nullptr);
  // A failed prepare leaves statement_ null, so nothing leaks although the destructor does not run
  // after a throwing constructor.
  if (result != SQLITE_OK) ThrowLastError(result);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::Bind(std::string_view name, const SqliteValue& value) {
  const std::string placeholder = "@" + std::string(name);
  // SQLite numbers parameters from 1 and returns 0 for an unknown name.
  const int index = statement_ ? sqlite3_bind_parameter_index(statement_, placeholder.c_str()) : 0;
  if (index == 0) throw SqliteException(SQLITE_RANGE, "no parameter named " + placeholder);
  const int result = std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return sqlite3_bind_null(statement_, index);
        } else if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, bool>) {
          return sqlite3_bind_int(statement_, index, static_cast<int>(v));
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
          return sqlite3_bind_int64(statement_, index, v);
        } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
          return sqlite3_bind_double(statement_, index, static_cast<double>(v));
        } else if constexpr (std::is_same_v<V, std::string>) {
          // SQLITE_TRANSIENT makes SQLite copy the bytes, so the value need not outlive this call.
          return sqlite3_bind_text64(statement_, index, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        } else if (v.empty()) {
          // An empty vector's data may be null, which SQLite binds as NULL instead of an empty blob.
          return sqlite3_bind_zeroblob(statement_, index, 0);
        } else {
          return sqlite3_bind_blob64(statement_, index, v.data(), v.size(), SQLITE_TRANSIENT);
        }
      },
      value);
  if (result != SQLITE_OK) ThrowLastError(result);
}

bool SqliteStatement::Step() {
  if (statement_ == nullptr) return false;
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  ThrowLastError(result);
}

int SqliteStatement::Execute() {
  while (Step()) {
  }
  // Counts the rows of the connection's latest INSERT, UPDATE or DELETE, so it must be read before
  // another write runs.
  return statement_ ? sqlite3_changes(&connection_) : 0;
}

void SqliteStatement::Reset() {
  if (statement_ == nullptr) return;
  // The error a failed step left is the step's, already thrown; reset only repeats it.
  sqlite3_reset(statement_);
  // sqlite3_reset keeps bound values; without this a placeholder left unbound in the next run
  // would reuse the old one.
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(statement_); }

std::string SqliteStatement::ColumnName(int column) const {
  const char* name = sqlite3_column_name(statement_, column);
  return name ? name : "";
}

std::string SqliteStatement::ColumnDeclaredType(int column) const {
  const char* type = sqlite3_column_decltype(statement_, column);
  return type ? type : "";
}

SqliteValue SqliteStatement::ColumnValue(int column) const {
  // The stored value's own kind decides, not the declared column type. Integers arrive as
  // std::int64_t and reals as double, even if a narrower type was bound.
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement_, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
    case SQLITE_TEXT: {
      // The text is fetched before its byte count, because fetching may convert the encoding and
      // change the length.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
      return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
      return SqliteBlob(bytes, bytes + sqlite3_column_bytes(statement_, column));
    }
    default: return std::monostate{};
  }
}

void SqliteStatement::ThrowLastError(int resultCode) const {
  // The message belongs to the connection's latest failed call, so no other engine call may come
  // in between.
  throw SqliteException(resultCode, sqlite3_errmsg(&connection_));
}

}  // namespace TovelGames::Framework::Services::SQLite
