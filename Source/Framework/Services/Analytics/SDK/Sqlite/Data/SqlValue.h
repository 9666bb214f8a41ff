#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace TovelGames::Framework::Services::Analytics::SDK::Data {

using SqlBlob = std::vector<std::uint8_t>;
// A bound parameter or a column value.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, SqlBlob>;

// Culture-invariant text of a value, for logs; blobs as their byte count.
std::string ToText(const SqlValue& value);

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Data
