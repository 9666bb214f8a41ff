/*
 * Stores the formatter an appender was constructed with and hands it out as a shared pointer,
 * leaving Write to the derived class.
 */
#pragma once

#include <memory>
#include <utility>

#include "Source/Framework/Core/Logging/IAppender.h"

namespace TovelGames::Framework::Core::Logging {

class Appender : public IAppender {
 public:
  std::shared_ptr<IFormatter> Formatter() const override { return formatter_; }

 protected:
  explicit Appender(std::shared_ptr<IFormatter> formatter) : formatter_(std::move(formatter)) {}

  // The formatter's default for appenders constructed without one.
  static std::shared_ptr<IFormatter> DefaultStavoFormatter();

 private:
  // Null when the derived class passes null, as AppenderArray does.
  std::shared_ptr<IFormatter> formatter_;
};

}  // namespace TovelGames::Framework::Core::Logging
