#include "Source/Framework/Core/Logging/ConsoleAppender.h"

#include <iostream>

#include "Base/Exception.h"

namespace TovelGames::Framework::Core::Logging {

void ConsoleAppender::Write(const LogData& data) {
  const auto formatter = Formatter();
  // One write per record, so lines from several threads do not interleave.
  std::string text = formatter->Build(data) + "\n";
  if (HasFlag(formatter->Options(), FormatOptions::PrintExceptionDetails) && data.exception) {
    text += sys::ExceptionText(data.exception);
    const std::string trace = sys::ExceptionStackTrace(data.exception);
    if (!trace.empty()) text += "\n" + trace;
    text += "\n";
  }
  std::cout << text << std::flush;
}

}  // namespace TovelGames::Framework::Core::Logging
