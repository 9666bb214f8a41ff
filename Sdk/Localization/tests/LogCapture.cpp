/*
 * Collects log records in memory by putting its own appender into the global QLogger
 * configuration. Construction installs a capturing configuration and the sink, and destruction
 * installs an empty configuration with no appender. Appenders registered earlier are cleared and
 * not brought back.
 */
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <mutex>

#include "Sdk/Core/QLogger/Appender.h"
#include "Sdk/Core/QLogger/Config.h"

namespace Qalvi::Content::QLocalization::Testing {

class LogCapture::Sink : public Core::QLogger::AppenderBase {
 public:
  using AppenderBase::WriteMessage;
  void WriteMessage(Core::QLogger::LogLevel level, std::string_view name, std::string_view message,
                    const std::exception_ptr&, std::string_view, sys::DateTime) override {
    // Records can arrive from several threads while a test reads; the views are copied because
    // they need not outlive the call.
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

void Install(const std::vector<std::string>& lines, const std::shared_ptr<Core::QLogger::IAppender>& appender) {
  const auto loaded = Core::QLogger::Config::Load(lines);
  // A failed ASSERT returns here, which leaves the current configuration and its appenders
  // untouched.
  ASSERT_TRUE(loaded.IsSuccessful);
  Core::QLogger::Config::SetCurrent(loaded.Config);
  Core::QLogger::Config::ClearAppenders();
  if (appender) Core::QLogger::Config::RegisterAppender("capture", appender);
}

}  // namespace

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { Install({"/enable/trace/.*/capture"}, sink_); }

LogCapture::~LogCapture() { Install({}, nullptr); }

std::vector<LogLine> LogCapture::Lines() const { return sink_->Lines(); }

}  // namespace Qalvi::Content::QLocalization::Testing
