#pragma once
// One log record, as the logger hands it to an appender.

#include <exception>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Object.h"
#include "Source/Framework/Core/Logging/LogLevel.h"

namespace TovelGames::Framework::Core::Logging {

struct LogData {
  LogLevel logLevel = LogLevel::Off;
  // The text, or the composite format when args is not empty.
  sys::Object message;
  std::vector<sys::Object> args;
  // Local time when the record was made.
  sys::DateTime time;
  // The logger's last path element.
  std::string category;
  // The logger's whole path.
  std::string fullCategoryName;
  std::exception_ptr exception;

  // Writes the record's fields to standard output; always true.
  bool Dump() const;
};

}  // namespace TovelGames::Framework::Core::Logging
