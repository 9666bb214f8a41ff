/*
 * Formats each record as text and writes it to an output stream. The complete record, exception
 * included, is built before the lock is taken, so threads wait only for the output itself. The
 * call stack text passed in is not printed.
 */
#include "Sdk/Core/QLogger/ConsoleAppender.h"

#include <iostream>
#include <string>

#include "Base/Exception.h"

namespace Qalvi::Core::QLogger {

ConsoleAppender::ConsoleAppender() : ConsoleAppender(std::cout) {}

ConsoleAppender::ConsoleAppender(std::ostream& output) : output_(output) {}

void ConsoleAppender::WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                                   const std::exception_ptr& exception, std::string_view /*stackText*/,
                                   sys::DateTime time) {
  std::string line = time.ToString("yyyy-MM-dd HH:mm:sszzz");
  line += " [";
  line += name;
  line += "] ";
  line += LevelIndicator(level);
  line += ": ";
  line += message;
  if (exception) {
    line += "\n  Exception: " + sys::ExceptionTypeName(exception) + ": " + sys::ExceptionMessage(exception) + "\n" +
            sys::ExceptionStackTrace(exception);
  }
  line += '\n';
  // Flushing under the lock puts each record out at once, so none waits in the stream's buffer if
  // the program ends abruptly.
  std::lock_guard lock(outputMutex_);
  output_ << line << std::flush;
}

}  // namespace Qalvi::Core::QLogger
