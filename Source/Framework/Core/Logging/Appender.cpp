/*
 * Builds the formatter for appenders constructed without one; each call makes a new object, so
 * appenders do not share it.
 */
#include "Source/Framework/Core/Logging/Appender.h"

#include "Source/Framework/Core/Logging/StavoFormatter.h"

namespace TovelGames::Framework::Core::Logging {

std::shared_ptr<IFormatter> Appender::DefaultStavoFormatter() {
  return std::make_shared<StavoFormatter>(FormatOptions::Default, std::string(DefaultFormatter::DefaultTimeFormat));
}

}  // namespace TovelGames::Framework::Core::Logging
