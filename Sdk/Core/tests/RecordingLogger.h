#pragma once
// A parent-company logger that keeps every record it is given, formatted, for the task tests.

#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Sdk/Core/QLogger/LoggerBase.h"

namespace Qalvi::Core::Tasks::testing {

struct LoggedLine {
  QLogger::LogLevel level;
  std::string text;
  std::string exceptionMessage;  // empty without an exception
};

class RecordingLogger : public QLogger::LoggerBase {
 public:
  bool IsEnabled(QLogger::LogLevel) const override { return true; }
  void Log(QLogger::LogLevel level, const std::exception_ptr& e, std::string_view message,
           std::span<sys::Object> substitutions) override {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, sys::Format(message, std::span<const sys::Object>(substitutions)),
                      e ? sys::ExceptionMessage(e) : std::string()});
  }
  using QLogger::LoggerBase::Log;

  std::vector<LoggedLine> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<LoggedLine> lines_;
};

}  // namespace Qalvi::Core::Tasks::testing
