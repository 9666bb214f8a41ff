#pragma once
// Where records go. An appender is registered under a name (Config::RegisterAppender) and receives the
// records whose category and level the configuration routes to that name. Appenders are called on the
// logging thread, from any thread.

#include <exception>
#include <string_view>

#include "Base/DateTime.h"
#include "Sdk/Core/QLogger/LogLevel.h"

namespace Qalvi::Core::QLogger {

class IAppender {
 public:
  virtual ~IAppender() = default;
  virtual void WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                            const std::exception_ptr& exception) = 0;
};

class AppenderBase : public IAppender {
 public:
  // The record with no stack text, at the current UTC time.
  void WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                    const std::exception_ptr& exception) override;
  virtual bool UsesStackTrace() const { return false; }
  virtual bool UsesStackTraceForLevel(LogLevel /*level*/) const { return false; }
  // Writes what the appender holds back, for appenders that buffer.
  virtual void ProcessLoggedMessages() {}
  // `stackText` is empty when the record carries none; `time` is UTC.
  virtual void WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                            const std::exception_ptr& exception, std::string_view stackText, sys::DateTime time) = 0;
};

}  // namespace Qalvi::Core::QLogger
