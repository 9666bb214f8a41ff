#pragma once

#include <string>

#include "Source/Framework/Core/Logging/FormatOptions.h"
#include "Source/Framework/Core/Logging/LogData.h"

namespace TovelGames::Framework::Core::Logging {

// Turns a record into one line of text.
class IFormatter {
 public:
  virtual ~IFormatter() = default;
  virtual FormatOptions Options() const = 0;
  // A composite format with the record's time as argument 0; empty for no time field.
  virtual const std::string& TimeFormat() const = 0;
  virtual const std::string& Colorize() const = 0;
  virtual void SetColorize(std::string colorize) = 0;
  virtual std::string Build(const LogData& data) const = 0;
};

}  // namespace TovelGames::Framework::Core::Logging
