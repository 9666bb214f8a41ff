#pragma once
// Dates and times in 100-nanosecond ticks since 0001-01-01 00:00:00, as the class library counts them.
// All wall-clock reads go through WallClock, which tests and the application can override.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace sys {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  static constexpr TimeSpan FromDays(double d) { return TimeSpan(SaturatedTicks(d * TicksPerDay)); }
  static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(SaturatedTicks(s * TicksPerSecond)); }
  static constexpr TimeSpan FromMilliseconds(double ms) { return TimeSpan(SaturatedTicks(ms * TicksPerMillisecond)); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }

 private:
  // Out-of-range and NaN inputs must not reach the undefined double-to-integer conversion.
  static constexpr std::int64_t SaturatedTicks(double ticks) {
    constexpr double limit = 9'223'372'036'854'775'807.0;  // rounds to 2^63
    if (!(ticks == ticks)) return 0;
    if (ticks >= limit) return std::numeric_limits<std::int64_t>::max();
    if (ticks <= -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(ticks);
  }

  std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime UtcNow();
  static DateTime Now();  // local time
  static DateTime FromUnixMilliseconds(std::int64_t ms);  // UTC

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfWeek() const;  // 0 = Sunday

  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  std::int64_t ToUnixMilliseconds() const;
  // The offset of local time from UTC at this moment.
  TimeSpan LocalOffset() const;

  // Custom patterns with the letters yyyy, MM, MMMM, dd, d, HH, H, hh, h, mm, ss, f..., tt, zzz, 'literal'
  // and the standard forms "o" and "u" (invariant culture, English month names).
  std::string ToString(std::string_view pattern) const;
  std::string ToString() const;  // "MM/dd/yyyy HH:mm:ss", the invariant default

  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
  constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The process's wall clock. Overridable so tests and a debug setting can fix "now".
class WallClock {
 public:
  // UTC ticks now.
  static std::int64_t UtcNowTicks();
  // Offset of local time from UTC at the given UTC moment (from the C library's time zone by default).
  static TimeSpan LocalOffsetAt(std::int64_t utcTicks);

  // Replaces the clock and, optionally, the local offset; an empty function restores the real one.
  static void Override(std::function<std::int64_t()> utcNowTicks, std::function<TimeSpan(std::int64_t)> localOffset = {});
  static void Reset();
};

}  // namespace sys

#include "Base/TextForm.h"

template <>
struct sys::TextForm<sys::DateTime> {
  static std::string Format(const sys::DateTime& value, std::string_view format) {
    return format.empty() ? value.ToString() : value.ToString(format);
  }
};
