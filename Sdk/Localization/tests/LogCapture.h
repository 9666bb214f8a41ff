#pragma once
// While alive, every QLogger record of every category and level is kept here and goes nowhere else.

#include <memory>
#include <string>
#include <vector>

#include "Sdk/Core/QLogger/LogLevel.h"

namespace Qalvi::Content::QLocalization::Testing {

struct LogLine {
  Core::QLogger::LogLevel level;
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

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace Qalvi::Content::QLocalization::Testing
