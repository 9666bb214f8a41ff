#pragma once
// What a formatter writes into a line.

#include <cstdint>

namespace TovelGames::Framework::Core::Logging {

enum class FormatOptions : std::int32_t {
  None = 0,
  // The appender writes the exception on its own line, so the formatter leaves it out.
  PrintExceptionDetails = 1,
  HideCategoryNames = 2,
  HideTime = 4,
  // Kept for configuration compatibility; no formatter colours its line.
  UseColor = 8,
  HideLogLevel = 16,
  ShortLogLevel = 32,
  Default = PrintExceptionDetails | UseColor | ShortLogLevel,
};

constexpr FormatOptions operator|(FormatOptions a, FormatOptions b) {
  return static_cast<FormatOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(FormatOptions options, FormatOptions flag) {
  return (static_cast<std::int32_t>(options) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}

}  // namespace TovelGames::Framework::Core::Logging
