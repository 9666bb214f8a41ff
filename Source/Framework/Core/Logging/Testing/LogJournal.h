#pragma once
// For tests: the formatted records one logger (and the loggers below it) writes from Debug up, kept
// while the journal lives; the logger's own level and appender come back at its end.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Format.h"
#include "Source/Framework/Core/Logging/IAppender.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::Logging::Testing {

class LogJournal {
 public:
  explicit LogJournal(Logger& logger) : logger_(logger), appender_(std::make_shared<JournalAppender>()) {
    logger_.SetLevel(LogLevel::Debug);
    logger_.SetAppender(appender_);
  }
  ~LogJournal() {
    logger_.SetAppender(nullptr);
    logger_.SetLevel(std::nullopt);
  }
  LogJournal(const LogJournal&) = delete;
  LogJournal& operator=(const LogJournal&) = delete;

  const std::vector<std::string>& Lines() const { return appender_->lines; }
  // How many records hold `text`.
  std::size_t Count(std::string_view text) const {
    std::size_t count = 0;
    for (const auto& line : Lines()) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
  bool Has(std::string_view text) const { return Count(text) > 0; }

 private:
  struct JournalAppender : IAppender {
    std::shared_ptr<IFormatter> Formatter() const override { return nullptr; }
    void Write(const LogData& data) override {
      const std::string message = data.message.ToString();
      lines.push_back(data.args.empty() ? message : sys::Format(message, std::span<const sys::Object>(data.args)));
    }
    std::vector<std::string> lines;
  };

  Logger& logger_;
  std::shared_ptr<JournalAppender> appender_;
};

}  // namespace TovelGames::Framework::Core::Logging::Testing
