/*
 * Converts the wall clock's ticks to whole Unix seconds.
 */
#include "Source/Framework/Services/Analytics/SDK/AnalyticsUtils.h"

#include "Base/DateTime.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

std::int64_t AnalyticsUtils::GetTime() {
  const std::int64_t sinceEpoch = sys::WallClock::UtcNowTicks() - sys::DateTime::UnixEpochTicks;
  // Rounded down, also before 1970.
  const std::int64_t seconds = sinceEpoch / sys::TimeSpan::TicksPerSecond;
  // Integer division rounds toward zero: half a second before 1970 gives quotient 0 and a negative
  // remainder, hence -1.
  return sinceEpoch % sys::TimeSpan::TicksPerSecond < 0 ? seconds - 1 : seconds;
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
