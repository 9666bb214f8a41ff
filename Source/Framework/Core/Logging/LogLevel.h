/*
 * Sets the scale on which a record's level is compared with a logger's threshold, and gives each
 * level a printable name. The sys::EnumNames specialization at the end passes those names on to
 * code that works with enums in general.
 */
#pragma once
// Record severities; a smaller number is more severe.

#include <cstdint>
#include <string_view>

#include "Base/TextForm.h"

namespace TovelGames::Framework::Core::Logging {

enum class LogLevel : std::int32_t {
  Off = 0,
  Fatal = 10,
  Error = 20,
  Warn = 30,
  Info = 40,
  Debug = 50,
  Trace = 60,
  Custom = 70,
  All = 100,
};

constexpr std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Off: return "Off";
    case LogLevel::Fatal: return "Fatal";
    case LogLevel::Error: return "Error";
    case LogLevel::Warn: return "Warn";
    case LogLevel::Info: return "Info";
    case LogLevel::Debug: return "Debug";
    case LogLevel::Trace: return "Trace";
    case LogLevel::Custom: return "Custom";
    case LogLevel::All: return "All";
  }
  // Reached only by a number cast to LogLevel that matches no enumerator; its name is empty.
  return {};
}

struct LogLevelExtensions {
  // The threshold comes first and the record's level second. Threshold Warn (30) lets Error (20)
  // pass, as 30 >= 20, but not Info (40); equal levels pass.
  static constexpr bool IsHigherThan(LogLevel level, LogLevel other) {
    return static_cast<std::int32_t>(level) >= static_cast<std::int32_t>(other);
  }
};

}  // namespace TovelGames::Framework::Core::Logging

template <>
struct sys::EnumNames<TovelGames::Framework::Core::Logging::LogLevel> {
  static constexpr bool defined = true;
  static constexpr std::string_view Name(TovelGames::Framework::Core::Logging::LogLevel level) {
    return TovelGames::Framework::Core::Logging::LogLevelName(level);
  }
};
