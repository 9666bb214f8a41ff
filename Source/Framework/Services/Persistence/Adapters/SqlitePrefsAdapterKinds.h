#pragma once
// The value kinds of the SQLite key-value table: which column holds each kind and how a column
// value reads back as that kind.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Services/SQLite/SqliteFieldType.h"
#include "Source/Framework/Services/SQLite/SqliteValue.h"

namespace TovelGames::Framework::Services::Persistence::Adapters {

enum class SqlitePrefsDataType : std::int32_t { Int = 0, Float = 1, String = 2, Bool = 3, Long = 4, Object = 5 };

namespace SqlitePrefsKinds {

// "Int", "Float", ...; the decimal number outside the enumeration.
std::string Name(SqlitePrefsDataType dataType);
// Object and unknown numbers use the text column, with a log line.
std::string GetFieldName(SqlitePrefsDataType dataType);
SQLite::SqliteFieldType ConvertDataTypeToSqliteFieldType(SqlitePrefsDataType dataType);
// Full name of the kind's value type ("System.Int32", ...).
std::string GetFieldTypeName(SqlitePrefsDataType dataType);
// A column value as the kind reads it; Bool gives the integer 1 or 0. Throws sys::FormatException or
// sys::InvalidCastException for a value the kind cannot take.
SQLite::SqliteValue GetSqliteBoxedValue(const SQLite::SqliteValue& value, SqlitePrefsDataType dataType);
// The full name of the held value's type, or none for NULL.
std::optional<std::string> TypeNameOf(const SQLite::SqliteValue& value);

}  // namespace SqlitePrefsKinds
}  // namespace TovelGames::Framework::Services::Persistence::Adapters
