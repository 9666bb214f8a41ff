/*
 * Holds one process-wide clock slot that the getter, the setter and the time query share, and
 * falls back to the system clock while the slot is empty.
 */
#include "Source/Framework/Services/Compliance/Utils/ComplianceDebugUtils.h"

namespace TovelGames::Framework::Services::Compliance {

std::shared_ptr<Core::Time::IDateTimeProvider>& ComplianceDebugUtils::dateTimeProvider() {
  // Built empty on the first call; returning it by mutable reference lets the setter replace it in
  // place.
  static std::shared_ptr<Core::Time::IDateTimeProvider> provider;
  return provider;
}

const std::shared_ptr<Core::Time::IDateTimeProvider>& ComplianceDebugUtils::DateTimeProvider() {
  return dateTimeProvider();
}

void ComplianceDebugUtils::SetDateTimeProvider(std::shared_ptr<Core::Time::IDateTimeProvider> provider) {
  dateTimeProvider() = std::move(provider);
}

sys::DateTime ComplianceDebugUtils::GetDebuggableDateTimeUtc(const Core::Logging::Logger& logger) {
  const std::shared_ptr<Core::Time::IDateTimeProvider>& provider = dateTimeProvider();
  if (!provider) return sys::DateTime::UtcNow();
  // Read once, so the logged time is the returned one.
  const sys::DateTime now = provider->UtcNow();
  logger.Debug("Getting Date Time from DebuggableDateTimeProvider: {0:yyyy-MM-dd HH:mm:ss}", now);
  return now;
}

}  // namespace TovelGames::Framework::Services::Compliance
