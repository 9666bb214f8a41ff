#pragma once

#include <memory>

#include "Source/Framework/Core/Logging/IFormatter.h"
#include "Source/Framework/Core/Logging/LogData.h"

namespace TovelGames::Framework::Core::Logging {

// Writes records somewhere.
class IAppender {
 public:
  virtual ~IAppender() = default;
  // None for appenders that only pass records on.
  virtual std::shared_ptr<IFormatter> Formatter() const = 0;
  virtual void Write(const LogData& data) = 0;
};

}  // namespace TovelGames::Framework::Core::Logging
