#pragma once
// Test help: while it lives, every logger of the process writes at its most verbose level (the
// framework's loggers from the root down, the parent company's QLogger in every category, the ad
// engine's logger at Trace), and the lines they write are collected.

#include <string>
#include <vector>

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Core/QLogger/Testing/LogCapture.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"

namespace TovelGames::Framework::Core::Testing {

class VerboseLogs {
 public:
  VerboseLogs() : adLevel_(Qalvi::QADE::AdLogger::AdLogLevel()) {
    Qalvi::QADE::AdLogger::SetAdLogLevel(Qalvi::QADE::AdLogger::LogLevel::Trace);
  }
  ~VerboseLogs() { Qalvi::QADE::AdLogger::SetAdLogLevel(adLevel_); }
  VerboseLogs(const VerboseLogs&) = delete;
  VerboseLogs& operator=(const VerboseLogs&) = delete;

  // The console's lines, then each QLogger record as its category and message.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines = framework_.All();
    for (const auto& line : qLogger_.Lines()) lines.push_back(line.category + " " + line.message);
    return lines;
  }

 private:
  LogCapture framework_{&Logging::Logger::Global()};
  Qalvi::Core::QLogger::testing::LogCapture qLogger_;
  Qalvi::QADE::AdLogger::LogLevel adLevel_;
};

}  // namespace TovelGames::Framework::Core::Testing
