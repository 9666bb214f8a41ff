#pragma once

#include <cstdint>

namespace TovelGames::Framework::Services::Analytics {

// How an adapter reads one setting of the analytics context.
enum class ConfigOptions : std::int32_t { None = 0, Required = 1, Nullable = 2 };

constexpr ConfigOptions operator|(ConfigOptions a, ConfigOptions b) {
  return static_cast<ConfigOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace TovelGames::Framework::Services::Analytics
