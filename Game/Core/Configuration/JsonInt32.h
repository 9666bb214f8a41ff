#pragma once
// A JSON value read as a 32-bit integer only when it is an integer within that range (no truncated
// fractions, booleans or wrapped large numbers).

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace Plovix::Game {

inline std::optional<std::int32_t> AsInt32(const nlohmann::ordered_json& value) {
  constexpr auto min = std::numeric_limits<std::int32_t>::min();
  constexpr auto max = std::numeric_limits<std::int32_t>::max();
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(max)) return static_cast<std::int32_t>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= min && number <= max) return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

}  // namespace Plovix::Game
