#include "Source/Framework/Core/Time/DateTimeUtils.h"

#include "Base/Exception.h"

namespace TovelGames::Framework::Core::Time {
std::int64_t DateTimeUtils::GetCurrentEpochSeconds() {
  return DateTimeExtensions::ToEpochSeconds(sys::DateTime::UtcNow());
}

sys::DateTime DateTimeUtils::FromEpochSeconds(std::int64_t totalSeconds) {
  constexpr std::int64_t minSeconds = -Epoch.Ticks() / sys::TimeSpan::TicksPerSecond;
  constexpr std::int64_t maxSeconds = (MaxTicks - Epoch.Ticks()) / sys::TimeSpan::TicksPerSecond;
  if (totalSeconds < minSeconds || totalSeconds > maxSeconds) {
    throw sys::ArgumentOutOfRangeException("The epoch seconds lie outside the range of a date-time.");
  }
  return sys::DateTime(Epoch.Ticks() + totalSeconds * sys::TimeSpan::TicksPerSecond, sys::DateTimeKind::Utc);
}

std::int64_t DateTimeExtensions::ToEpochSeconds(const sys::DateTime& dateTime) {
  const std::int64_t ticks = dateTime.Ticks() - DateTimeUtils::Epoch.Ticks();
  const std::int64_t seconds = ticks / sys::TimeSpan::TicksPerSecond;
  return ticks % sys::TimeSpan::TicksPerSecond < 0 ? seconds - 1 : seconds;
}

}  // namespace TovelGames::Framework::Core::Time
