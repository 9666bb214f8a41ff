/*
 * Hands a record to the listed appenders in order, on the caller's thread, skipping null entries.
 */
#include "Source/Framework/Core/Logging/AppenderArray.h"

namespace TovelGames::Framework::Core::Logging {

void AppenderArray::Write(const LogData& data) {
  for (const auto& appender : appenders_) {
    if (appender) appender->Write(data);
  }
}

}  // namespace TovelGames::Framework::Core::Logging
