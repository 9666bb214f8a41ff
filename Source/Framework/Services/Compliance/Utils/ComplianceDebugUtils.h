#pragma once
// "Now" for compliance code that may run against a debugging clock. No clock is installed unless a
// developer or a test installs one. Main thread.

#include <memory>

#include "Base/DateTime.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Time/IDateTimeProvider.h"

namespace TovelGames::Framework::Services::Compliance {

class ComplianceDebugUtils {
 public:
  // The installed clock, or none.
  static const std::shared_ptr<Core::Time::IDateTimeProvider>& DateTimeProvider();
  // None removes the clock.
  static void SetDateTimeProvider(std::shared_ptr<Core::Time::IDateTimeProvider> provider);

  // The installed clock's UTC time, logged at Debug; else the system's UTC time, with no log.
  static sys::DateTime GetDebuggableDateTimeUtc(const Core::Logging::Logger& logger);

 private:
  static std::shared_ptr<Core::Time::IDateTimeProvider>& dateTimeProvider();
};

}  // namespace TovelGames::Framework::Services::Compliance
