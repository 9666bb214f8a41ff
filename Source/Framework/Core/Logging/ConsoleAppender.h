/*
 * Sends formatted records to standard output. A null formatter is replaced at construction, so
 * Write has one to build with.
 */
#pragma once

#include "Source/Framework/Core/Logging/Appender.h"

namespace TovelGames::Framework::Core::Logging {

// Writes to the process's standard output.
class ConsoleAppender : public Appender {
 public:
  explicit ConsoleAppender(std::shared_ptr<IFormatter> formatter = nullptr)
      : Appender(formatter ? std::move(formatter) : DefaultStavoFormatter()) {}

  void Write(const LogData& data) override;
};

}  // namespace TovelGames::Framework::Core::Logging
