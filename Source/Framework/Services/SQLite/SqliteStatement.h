#pragma once
// One prepared statement, finalized when it goes out of scope; Reset makes it ready to run again with
// new values, so a caller may prepare a text once and keep it. Engine errors throw SqliteException.

#include <string>
#include <string_view>

#include "Source/Framework/Services/SQLite/SqliteValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace TovelGames::Framework::Services::SQLite {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3& connection, std::string_view text);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Binds the placeholder "@" + name.
  void Bind(std::string_view name, const SqliteValue& value);
  // True while a row is available.
  bool Step();
  // Runs to the end and gives the number of rows changed.
  int Execute();
  // Back to before the first step, every placeholder unbound; ends the read a step may have begun.
  void Reset();

  int ColumnCount() const;
  std::string ColumnName(int column) const;
  // Empty when the column has no declared type.
  std::string ColumnDeclaredType(int column) const;
  SqliteValue ColumnValue(int column) const;

 private:
  [[noreturn]] void ThrowLastError(int resultCode) const;

  sqlite3& connection_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace TovelGames::Framework::Services::SQLite
