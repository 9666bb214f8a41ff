#pragma once
// The parent company's one clock and its conversions between date-times and Unix timestamps. Every
// time-based part of the parent company's code reads the clock here, so one override moves them all.
// Conversions clamp out-of-range values (logging the failed precondition) instead of failing.

#include <concepts>
#include <cstdint>
#include <optional>

#include "Base/DateTime.h"

namespace Qalvi::Core::Util {

class TimeUtil {
 public:
  static constexpr sys::DateTime Epoch = sys::DateTime(sys::DateTime::UnixEpochTicks, sys::DateTimeKind::Utc);

  // The override clock; none means the system clock.
  static std::optional<sys::DateTime> OverrideDateTimeUtc();
  static void OverrideDateTimeUtc(std::optional<sys::DateTime> value);

  // The override as it was set, else the system's current UTC time.
  static sys::DateTime CurrentDateTime();
  // Seconds since the first read of CurrentTime; follows the override, even backwards.
  static float CurrentTime();
  // Counts CurrentTime from its next read again, for tests that set the clock.
  static void RestartCurrentTime();
  static std::int64_t CurrentTimestamp();
  static double CurrentTimestampDouble();
  // Whole milliseconds since the epoch, counted down to the millisecond.
  static std::int64_t CurrentTimeStampInMilliseconds();

  // A date-time of unspecified kind counts as local time.
  static double DateTimeToTimestampDouble(sys::DateTime date);
  // Truncated toward zero, clamped to the 64-bit range.
  static std::int64_t DateTimeToTimestamp(sys::DateTime date);
  static double DateTimeToMillisecondsTimestamp(sys::DateTime date);
  static std::int64_t DateTimeToMillisecondsTimeStampAsLong(sys::DateTime date);

  // UTC date-times.
  template <std::integral Integer>
  static sys::DateTime TimestampToDateTime(Integer timestamp) {
    return TimestampToDateTime(static_cast<double>(timestamp));
  }
  static sys::DateTime TimestampToDateTime(double timestampInSeconds);
  // Rounds to whole milliseconds, halves away from zero; beyond either end of the date-time range the
  // earliest or latest date-time. NaN raises ArgumentException, a result before the year 1
  // ArgumentOutOfRangeException.
  static sys::DateTime MillisecondsTimestampToDateTime(double timestamp);
};

}  // namespace Qalvi::Core::Util
