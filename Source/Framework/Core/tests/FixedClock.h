#pragma once

#include "Base/DateTime.h"

namespace TovelGames::Framework::Core::Testing {

// Fixes "now" at a local time (zero offset from UTC) while it lives.
class FixedClock {
 public:
  explicit FixedClock(const sys::DateTime& localNow) {
    const auto ticks = localNow.Ticks();
    sys::WallClock::Override([ticks] { return ticks; }, [](std::int64_t) { return sys::TimeSpan(); });
  }
  ~FixedClock() { sys::WallClock::Reset(); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
};

}  // namespace TovelGames::Framework::Core::Testing
