#pragma once
// One column: its name, its type and, in rows to write, its value.

#include <cstdint>
#include <string>
#include <string_view>

#include "Source/Framework/Services/SQLite/SqliteFieldType.h"
#include "Source/Framework/Services/SQLite/SqliteValue.h"

namespace TovelGames::Framework::Services::SQLite {

class SqliteField {
 public:
  SqliteField(std::string n, SqliteFieldType t, SqliteValue v = {});
  // The type is read from a declared SQL type name.
  SqliteField(std::string n, std::string_view nativeType, SqliteValue v = {});

  // "INTEGER", "REAL", "TEXT"; "UNDEFINED" (with an error line) otherwise.
  static std::string GetNativeTypeFromFieldType(SqliteFieldType type);
  // Exact names only; anything else is Undefined, with an error line.
  static SqliteFieldType GetFieldTypeFromNativeType(std::string_view nativeType);

  std::string sqliteNativeType() const { return GetNativeTypeFromFieldType(type); }

  std::string GetStringValue() const;
  // Throw sys::InvalidOperationException without a value and sys::InvalidCastException for any other kind.
  std::int32_t GetIntValue() const;
  float GetFloatValue() const;

  bool operator==(const SqliteField& other) const = default;
  std::int32_t GetHashCode() const;

  std::string name;
  SqliteFieldType type;
  SqliteValue value;
};

}  // namespace TovelGames::Framework::Services::SQLite
