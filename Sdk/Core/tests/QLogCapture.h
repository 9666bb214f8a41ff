/*
 * Collects log records in memory so that a test can read back what was logged. The appender adds
 * each record under a lock, and readers get a copy.
 */
#pragma once
// While alive, every QLogger record of every category and level goes to this capture and nowhere else.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Sdk/Core/QLogger/Appender.h"
#include "Sdk/Core/QLogger/Config.h"

namespace Qalvi::Core::testing {

struct LogRecord {
  QLogger::LogLevel level;
  std::string name;
  std::string message;
};

// The destructor leaves an empty configuration without appenders and doesn't bring back the
// earlier one, so two captures must not overlap.
class QLogCapture {
 public:
  QLogCapture();
  ~QLogCapture();
  QLogCapture(const QLogCapture&) = delete;
  QLogCapture& operator=(const QLogCapture&) = delete;

  std::vector<LogRecord> Records() const { return appender_->Records(); }

 private:
  class Appender : public QLogger::AppenderBase {
   public:
    using AppenderBase::WriteMessage;
    void WriteMessage(QLogger::LogLevel level, std::string_view name, std::string_view message,
                      const std::exception_ptr&, std::string_view, sys::DateTime) override {
      std::lock_guard lock(mutex_);
      // The views may end with the call, so their text is copied into strings.
      records_.push_back({level, std::string(name), std::string(message)});
    }
    // Returns a copy made under the lock, so a caller can loop over it while other threads still
    // log.
    std::vector<LogRecord> Records() const {
      std::lock_guard lock(mutex_);
      return records_;
    }

   private:
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
  };

  std::shared_ptr<Appender> appender_ = std::make_shared<Appender>();
};

}  // namespace Qalvi::Core::testing
