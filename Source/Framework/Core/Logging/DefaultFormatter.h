/*
 * Declares the formatter of the standard log line together with its default options and time
 * format.
 */
#pragma once

#include <string>
#include <string_view>

#include "Source/Framework/Core/Logging/Formatter.h"

namespace TovelGames::Framework::Core::Logging {

// Builds "[TV] [W] [2024-05-01 13:45:10] [A.B.C] message", each field subject to the options.
class DefaultFormatter : public Formatter {
 public:
  // A composite format whose argument 0 is the record's time.
  static constexpr std::string_view DefaultTimeFormat = "{0:yyyy-MM-dd HH:mm:ss}";

  // An empty timeFormat drops the time field. The default needs the explicit std::string, because
  // a string_view does not convert to one implicitly.
  explicit DefaultFormatter(FormatOptions options = FormatOptions::Default,
                            std::string timeFormat = std::string(DefaultTimeFormat), std::string colorize = {})
      : Formatter(options, std::move(timeFormat), std::move(colorize)) {}

  std::string Build(const LogData& data) const override;
};

}  // namespace TovelGames::Framework::Core::Logging
