/*
 * Replaces the process-wide logging setup with a single appender that keeps records in memory, so
 * a test can read back what was logged. The constructor routes trace and above to "capture"; the
 * destructor installs a configuration without lines and leaves no appender registered. The setup
 * in force before is not restored.
 */
#include "Sdk/Core/QLogger/Testing/LogCapture.h"

#include <gtest/gtest.h>

#include "Sdk/Core/QLogger/Config.h"

namespace Qalvi::Core::QLogger::testing {

class LogCapture::Sink : public AppenderBase {
 public:
  using AppenderBase::WriteMessage;
  void WriteMessage(LogLevel level, std::string_view name, std::string_view message,
                    const std::exception_ptr&, std::string_view, sys::DateTime) override {
    // Records may arrive on several threads while a test reads, so both sides take the mutex and
    // readers get a copy.
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(name), std::string(message)});
  }
  std::vector<LogLine> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

namespace {

void Install(const std::vector<std::string>& lines, const std::shared_ptr<IAppender>& appender) {
  const auto loaded = Config::Load(lines);
  ASSERT_TRUE(loaded.IsSuccessful);
  Config::SetCurrent(loaded.Config);
  // Comes after SetCurrent, because setting a configuration while no appender is registered adds a
  // default one, which this removes too.
  Config::ClearAppenders();
  if (appender) Config::RegisterAppender("capture", appender);
}

}  // namespace

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { Install({"/enable/trace/.*/capture"}, sink_); }

LogCapture::~LogCapture() { Install({}, nullptr); }

std::vector<LogLine> LogCapture::Lines() const { return sink_->Lines(); }

std::vector<LogLine> LogCapture::Containing(const std::string& part) const {
  std::vector<LogLine> found;
  for (const LogLine& line : Lines()) {
    if (line.message.find(part) != std::string::npos) found.push_back(line);
  }
  return found;
}

}  // namespace Qalvi::Core::QLogger::testing
