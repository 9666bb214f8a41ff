#pragma once
// The severities of QLogger records, lowest first.

#include <cstdint>
#include <optional>
#include <string_view>

#include "Base/TextForm.h"

namespace Qalvi::Core::QLogger {

enum class LogLevel : std::int32_t { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4 };

inline constexpr LogLevel kAllLevels[] = {LogLevel::Trace, LogLevel::Debug, LogLevel::Info, LogLevel::Warn,
                                          LogLevel::Error};

// The upper-case word appenders print for a level ("WARN"); empty for a value outside the five levels.
std::string_view LevelIndicator(LogLevel level);

// A level name in any letter case, or a decimal number taken as the level's value; white space around it is
// ignored. Nothing for any other text.
std::optional<LogLevel> ParseLogLevel(std::string_view text);

}  // namespace Qalvi::Core::QLogger

template <>
struct sys::EnumNames<Qalvi::Core::QLogger::LogLevel> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::QLogger::LogLevel level);
};
