#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Services::SQLite {

enum class SqliteFieldType : std::int32_t { Undefined = 0, Int = 1, Float = 2, String = 3 };

enum class SqliteOrderType : std::int32_t { Ascending = 0, Descending = 1 };

// "Undefined", "Int", "Float", "String"; the decimal number for any other value.
std::string ToString(SqliteFieldType type);

}  // namespace TovelGames::Framework::Services::SQLite
