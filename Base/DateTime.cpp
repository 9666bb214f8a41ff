/*
 * Converts between tick counts and calendar fields, and between UTC and local time with offsets
 * taken from WallClock. A DateTime stores just ticks and a kind, so each getter works its field
 * out anew. Building from fields throws on impossible values, whereas reading fields clamps ticks
 * that arithmetic has pushed out of range.
 */
#include "Base/DateTime.h"

#include <algorithm>
#include <array>

#include "Base/Exception.h"

namespace sys {

namespace {

// Entry m - 1 holds the days before month m and entry m the days up to its end. The thirteenth
// entry lets December be handled like the other months.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
constexpr std::int64_t kMinUnixMilliseconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kMaxUnixMilliseconds = (kMaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const std::array<int, 13>& DaysToMonth(int year) { return IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365; }

struct DateParts {
  int year;
  int month;
  int day;
};

// Values outside the calendar's range (reachable by arithmetic) read as its nearest end.
std::int64_t ClampedTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, kMaxTicks); }

DateParts DatePartsOf(std::int64_t ticks) {
  std::int64_t days = ClampedTicks(ticks) / TimeSpan::TicksPerDay;
  const std::int64_t periods400 = days / kDaysPer400Years;
  days -= periods400 * kDaysPer400Years;
  // The last day of a 400-year period is day 146096, and 146096 / 36524 is 4. The cap keeps that
  // day, 31 December of a leap year, in the fourth century instead of starting a fifth.
  const std::int64_t periods100 = std::min<std::int64_t>(days / kDaysPer100Years, 3);
  days -= periods100 * kDaysPer100Years;
  const std::int64_t periods4 = days / kDaysPer4Years;
  days -= periods4 * kDaysPer4Years;
  // The same cap for the last day of a leap year: day 1460 of a four-year group divides to 4 but
  // belongs to the fourth year.
  const std::int64_t years = std::min<std::int64_t>(days / 365, 3);
  days -= years * 365;
  const int year = static_cast<int>(periods400 * 400 + periods100 * 100 + periods4 * 4 + years + 1);
  const auto& toMonth = DaysToMonth(year);
  // In a common year day 59 passes the entries 31 and 59 and stops at 90, so it is month 3, day 59
  // - 59 + 1 = 1.
  int month = 1;
  while (days >= toMonth[static_cast<std::size_t>(month)]) ++month;
  return {year, month, static_cast<int>(days - toMonth[static_cast<std::size_t>(month - 1)] + 1)};
}

// Clamping first keeps the remainder from being negative.
std::int64_t TimeOfDayTicks(std::int64_t ticks) { return ClampedTicks(ticks) % TimeSpan::TicksPerDay; }

std::int64_t DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) {
    throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
  }
  const auto& toMonth = DaysToMonth(year);
  // The month indexes the table here, so its range has to be checked before this.
  if (day < 1 || day > toMonth[static_cast<std::size_t>(month)] - toMonth[static_cast<std::size_t>(month - 1)]) {
    throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
  }
  // Counts whole years before this one, plus their leap days. For 1970-01-01 that is 718685 + 492
  // - 19 + 4 = 719162 days, which times TicksPerDay equals UnixEpochTicks.
  const std::int64_t previousYears = year - 1;
  const std::int64_t days = previousYears * 365 + previousYears / 4 - previousYears / 100 + previousYears / 400 +
                            toMonth[static_cast<std::size_t>(month - 1)] + day - 1;
  return days * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  }
  if (millisecond < 0 || millisecond > 999) {
    throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.");
  }
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         millisecond * TimeSpan::TicksPerMillisecond;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::UtcNow() { return DateTime(WallClock::UtcNowTicks(), DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromUnixMilliseconds(std::int64_t ms) {
  // Checked before the multiplication below, which could otherwise overflow.
  if (ms < kMinUnixMilliseconds || ms > kMaxUnixMilliseconds) {
    throw ArgumentOutOfRangeException("Valid values are between " + std::to_string(kMinUnixMilliseconds) + " and " +
                                      std::to_string(kMaxUnixMilliseconds) + ", inclusive.");
  }
  return DateTime(UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

int DateTime::Year() const { return DatePartsOf(ticks_).year; }
int DateTime::Month() const { return DatePartsOf(ticks_).month; }
int DateTime::Day() const { return DatePartsOf(ticks_).day; }
int DateTime::Hour() const { return static_cast<int>(TimeOfDayTicks(ticks_) / TimeSpan::TicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDayTicks(ticks_) / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDayTicks(ticks_) / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const {
  return static_cast<int>(TimeOfDayTicks(ticks_) / TimeSpan::TicksPerMillisecond % 1000);
}
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ClampedTicks(ticks_) / TimeSpan::TicksPerDay + 1) % 7); }

// As in the class library, an unspecified time converts as if it were UTC here and local below.
DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ClampedTicks(ticks_ + WallClock::LocalOffsetAt(ticks_).Ticks()), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(ClampedTicks(ticks_ - LocalOffset().Ticks()), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
  // Each side is cut to milliseconds before subtracting, so times before 1970 round down: one tick
  // before the epoch gives -1, where dividing the difference would give 0.
  return ToUniversalTime().Ticks() / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

TimeSpan DateTime::LocalOffset() const {
  if (kind_ == DateTimeKind::Utc) return WallClock::LocalOffsetAt(ticks_);
  // A local time's offset is the one in force at its UTC moment, found from a first guess.
  const std::int64_t guess = ticks_ - WallClock::LocalOffsetAt(ticks_).Ticks();
  // The first lookup reads local ticks as if they were UTC and can land beyond a clock change. If
  // the offset goes from +1 to +2 hours at 01:00 UTC, local 01:30 first finds +2, the guess
  // becomes 23:30 UTC, and this lookup returns the right +1.
  return WallClock::LocalOffsetAt(guess);
}

}  // namespace sys
