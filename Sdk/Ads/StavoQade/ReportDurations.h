#pragma once
// The durations the engine-side controllers put in their reports: whole milliseconds between two
// local date-times, the fraction dropped (negative when the clock was set back). Stateless.

#include <cstdint>

#include "Base/DateTime.h"

namespace Qalvi::QADE {

inline std::int64_t MillisecondsBetween(const sys::DateTime& from, const sys::DateTime& to) {
  return (to - from).Ticks() / sys::TimeSpan::TicksPerMillisecond;
}

inline std::int64_t MillisecondsSince(const sys::DateTime& from) { return MillisecondsBetween(from, sys::DateTime::Now()); }

}  // namespace Qalvi::QADE
