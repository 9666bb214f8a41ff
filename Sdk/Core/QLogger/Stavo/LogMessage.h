/*
 * Holds one log record with its own copies of the texts, so that it can outlive the logging call
 * and be written later on another thread.
 */
#pragma once
// One record waiting for the main thread.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "Base/DateTime.h"
#include "Sdk/Core/QLogger/LogLevel.h"

namespace Qalvi::Core::QLogger {

class LogMessage {
 public:
  // The views are copied into strings here, so the caller's buffers need to last only for this
  // call.
  LogMessage(LogLevel level, std::string_view name, std::string_view message, std::exception_ptr exception,
             std::string_view stackText, sys::DateTime timeOccurred)
      : Level(level),
        Name(name),
        Message(message),
        Exception(std::move(exception)),
        TimeOccurred(timeOccurred),
        logStackTraceString(stackText) {}

  // The call-stack text; none when the record carries none.
  std::optional<std::string> LogStackTraceAsString() const {
    // Empty text is how a missing stack is stored, so the two cannot be told apart.
    return logStackTraceString.empty() ? std::nullopt : std::optional<std::string>(logStackTraceString);
  }

  LogLevel Level;
  std::string Name;
  std::string Message;
  std::exception_ptr Exception;
  sys::DateTime TimeOccurred;  // UTC

 private:
  std::string logStackTraceString;
};

}  // namespace Qalvi::Core::QLogger
