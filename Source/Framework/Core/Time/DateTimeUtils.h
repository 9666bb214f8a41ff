#pragma once
// Conversions between date-times and whole seconds since the Unix epoch.

#include <cstdint>

#include "Base/DateTime.h"

namespace TovelGames::Framework::Core::Time {

struct DateTimeUtils {
  static constexpr sys::DateTime Epoch{sys::DateTime::UnixEpochTicks, sys::DateTimeKind::Utc};
  // 9999-12-31 23:59:59.9999999, the last tick a date-time can hold.
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

  // The current UTC time in whole seconds since Epoch.
  static std::int64_t GetCurrentEpochSeconds();
  // Epoch plus that many seconds, kind UTC. sys::ArgumentOutOfRangeException outside the years 1…9999.
  static sys::DateTime FromEpochSeconds(std::int64_t totalSeconds);
};

struct DateTimeExtensions {
  // Whole seconds from Epoch, rounded down. The clock reading is taken as it is: a local time is not
  // converted to UTC first.
  static std::int64_t ToEpochSeconds(const sys::DateTime& dateTime);
};

}  // namespace TovelGames::Framework::Core::Time
