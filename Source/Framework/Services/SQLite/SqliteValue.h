#pragma once
// A value written to or read from a column. Reads give Null, Integer (64-bit), Real (double), Text
// or Blob; writes may also carry the narrower kinds, which bind as their wider column kinds.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace TovelGames::Framework::Services::SQLite {

using SqliteBlob = std::vector<std::uint8_t>;
using SqliteValue =
    std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string, SqliteBlob>;

inline bool IsNull(const SqliteValue& value) { return std::holds_alternative<std::monostate>(value); }

// Culture-invariant text form; empty for none.
std::string ToText(const SqliteValue& value);

}  // namespace TovelGames::Framework::Services::SQLite
