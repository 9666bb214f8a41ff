#pragma once
// Writes each record as one line to standard output (or the stream it was given):
// "2024-01-02 03:04:05+00:00 [Category] WARN: message", then the exception, if any, on the next lines.

#include <mutex>
#include <ostream>

#include "Sdk/Core/QLogger/Appender.h"

namespace Qalvi::Core::QLogger {

class ConsoleAppender : public AppenderBase {
 public:
  ConsoleAppender();
  // Writes to `output`, which must outlive the appender.
  explicit ConsoleAppender(std::ostream& output);

  using AppenderBase::WriteMessage;
  void WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                    const std::exception_ptr& exception, std::string_view stackText, sys::DateTime time) override;

 private:
  std::ostream& output_;
  std::mutex outputMutex_;  // keeps lines from several threads whole
};

}  // namespace Qalvi::Core::QLogger
