#pragma once
// While alive, every QLogger record of every category and level is kept here and goes nowhere else.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Sdk/Core/QLogger/Appender.h"
#include "Sdk/Core/QLogger/LogLevel.h"

namespace Qalvi::Core::QLogger::testing {

struct LogLine {
  LogLevel level;
  std::string category;
  std::string message;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  // The lines whose message contains `part`.
  std::vector<LogLine> Containing(const std::string& part) const;

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace Qalvi::Core::QLogger::testing
