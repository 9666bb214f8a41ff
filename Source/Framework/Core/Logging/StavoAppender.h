#pragma once

#include "Source/Framework/Core/Logging/Appender.h"

namespace TovelGames::Framework::Core::Logging {

// Writes to the engine's console: Fatal and Error to its error log, Warn to its warning log,
// everything else to its plain log.
class StavoAppender : public Appender {
 public:
  explicit StavoAppender(std::shared_ptr<IFormatter> formatter = nullptr)
      : Appender(formatter ? std::move(formatter) : DefaultStavoFormatter()) {}

  void Write(const LogData& data) override;
};

}  // namespace TovelGames::Framework::Core::Logging
