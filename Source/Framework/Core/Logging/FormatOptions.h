#pragma once
// What a formatter writes into a line.

#include <cstdint>

#include "Base/Flags.h"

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

SYS_FLAGS(FormatOptions)

}  // namespace TovelGames::Framework::Core::Logging
