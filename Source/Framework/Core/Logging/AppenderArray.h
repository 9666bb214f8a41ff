#pragma once

#include <memory>
#include <vector>

#include "Source/Framework/Core/Logging/Appender.h"

namespace TovelGames::Framework::Core::Logging {

// Passes each record to several appenders in list order.
class AppenderArray : public Appender {
 public:
  explicit AppenderArray(std::vector<std::shared_ptr<IAppender>> appenders = {})
      : Appender(nullptr), appenders_(std::move(appenders)) {}

  const std::vector<std::shared_ptr<IAppender>>& Appenders() const { return appenders_; }

  // An exception from one appender ends the pass and reaches the caller.
  void Write(const LogData& data) override;

 private:
  std::vector<std::shared_ptr<IAppender>> appenders_;
};

}  // namespace TovelGames::Framework::Core::Logging
