/*
 * Formats a record into one text for the engine console, then reports an attached exception as a
 * second entry if the formatter's options ask for it.
 */
#include "Source/Framework/Core/Logging/StavoAppender.h"

#include "Base/Exception.h"
#include "Engine/Core/Console.h"

namespace TovelGames::Framework::Core::Logging {

void StavoAppender::Write(const LogData& data) {
  // Fetched once, so the text and the options come from the same formatter.
  const auto formatter = Formatter();
  const std::string line = formatter->Build(data);
  switch (data.logLevel) {
    case LogLevel::Fatal:
    case LogLevel::Error:
      stavo::Console::LogError(line);
      break;
    case LogLevel::Warn:
      stavo::Console::LogWarning(line);
      break;
    default:
      stavo::Console::Log(line);
      break;
  }
  // This entry is an error whatever the record's level.
  if (HasFlag(formatter->Options(), FormatOptions::PrintExceptionDetails) && data.exception) {
    stavo::Console::LogError("Exception caught but exposed via Logger: '" + sys::ExceptionMessage(data.exception) +
                             "' Trace: '" + sys::ExceptionStackTrace(data.exception) + "'");
  }
}

}  // namespace TovelGames::Framework::Core::Logging
