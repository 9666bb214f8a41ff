/*
 * Reads the clock and converts between dates and epoch-based timestamps. The current-time readers
 * go through the override, so while one is set they stay at that instant. Integer results from a
 * date are truncated and clamped to 64 bits; the way back from seconds passes through
 * milliseconds, where the range checks are.
 */
#include "Sdk/Core/Time/TimeUtil.h"

#include <cmath>
#include <limits>
#include <mutex>

#include "Base/Exception.h"
#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Core::Util {

namespace {

using ErrorHandling::Preconditions;

constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
// Exact as a double, whereas the largest 64-bit integer is not and would round up to this value.
constexpr double kTwoTo63 = 9'223'372'036'854'775'808.0;
// The platform's time span range in whole milliseconds.
constexpr double kMinSpanMilliseconds =
    static_cast<double>(std::numeric_limits<std::int64_t>::min() / sys::TimeSpan::TicksPerMillisecond);
constexpr double kMaxSpanMilliseconds =
    static_cast<double>(std::numeric_limits<std::int64_t>::max() / sys::TimeSpan::TicksPerMillisecond);

// Both locks re-entrant; CurrentTime takes the override lock inside its own.
struct ClockState {
  std::recursive_mutex overrideDateTimeUtcLockObject;
  std::optional<sys::DateTime> overrideDateTimeUtc;
  std::recursive_mutex startTimeLockObject;
  std::optional<sys::DateTime> startTime;
};

ClockState& State() {
  // Built on first use, with initialisation guarded by the language, so callers running during
  // static initialisation also find it constructed.
  static ClockState state;
  return state;
}

double SecondsSinceEpoch(sys::DateTime date) { return (date.ToUniversalTime() - TimeUtil::Epoch).TotalSeconds(); }
double MillisecondsSinceEpoch(sys::DateTime date) {
  return (date.ToUniversalTime() - TimeUtil::Epoch).TotalMilliseconds();
}

// Truncates toward zero: 1.9 gives 1 and -1.9 gives -1, so instants before the epoch move toward
// it.
std::int64_t ClampedTruncation(double value) {
  if (Preconditions::True(value >= -kTwoTo63 && value <= kTwoTo63, "double timestamp range")) {
    // Exactly 2^63 passes the range check but is one more than the integer maximum, so casting it
    // would be undefined. -2^63 does fit and is cast.
    return value >= kTwoTo63 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(value);
  }
  // NaN fails the range check and this comparison too, and so yields the maximum.
  return value < -kTwoTo63 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

std::optional<sys::DateTime> TimeUtil::OverrideDateTimeUtc() {
  auto& state = State();
  std::lock_guard lock(state.overrideDateTimeUtcLockObject);
  return state.overrideDateTimeUtc;
}

void TimeUtil::OverrideDateTimeUtc(std::optional<sys::DateTime> value) {
  auto& state = State();
  std::lock_guard lock(state.overrideDateTimeUtcLockObject);
  state.overrideDateTimeUtc = value;
}

sys::DateTime TimeUtil::CurrentDateTime() {
  if (const auto overridden = OverrideDateTimeUtc()) return *overridden;
  return sys::DateTime::UtcNow();
}

float TimeUtil::CurrentTime() {
  auto& state = State();
  // Lock order is start time, then override. Code holding the override lock must not take this
  // one, or two threads could deadlock.
  std::lock_guard lock(state.startTimeLockObject);
  // The first call, or the first after a restart, fixes the origin. A later override does not move
  // it: with the origin at 12:00:00, an override of 12:00:05 gives 5, and one of 11:59:58 gives
  // -2.
  if (!state.startTime) state.startTime = CurrentDateTime();
  return static_cast<float>((CurrentDateTime() - *state.startTime).TotalSeconds());
}

void TimeUtil::RestartCurrentTime() {
  auto& state = State();
  std::lock_guard lock(state.startTimeLockObject);
  // Only forgets the origin; the next CurrentTime call picks the new one, so time between the two
  // calls is not counted.
  state.startTime.reset();
}

std::int64_t TimeUtil::CurrentTimestamp() { return DateTimeToTimestamp(CurrentDateTime()); }

double TimeUtil::CurrentTimestampDouble() { return DateTimeToTimestampDouble(CurrentDateTime()); }

std::int64_t TimeUtil::CurrentTimeStampInMilliseconds() {
  const sys::DateTime instant = OverrideDateTimeUtc().value_or(sys::DateTime::UtcNow());
  return instant.ToUnixMilliseconds();
}

double TimeUtil::DateTimeToTimestampDouble(sys::DateTime date) { return SecondsSinceEpoch(date); }

std::int64_t TimeUtil::DateTimeToTimestamp(sys::DateTime date) { return ClampedTruncation(SecondsSinceEpoch(date)); }

double TimeUtil::DateTimeToMillisecondsTimestamp(sys::DateTime date) { return MillisecondsSinceEpoch(date); }

std::int64_t TimeUtil::DateTimeToMillisecondsTimeStampAsLong(sys::DateTime date) {
  return ClampedTruncation(MillisecondsSinceEpoch(date));
}

sys::DateTime TimeUtil::TimestampToDateTime(double timestampInSeconds) {
  // Precision ends at whole milliseconds, as the callee rounds: 1.0006 seconds becomes 1000.6 and
  // then 1001 ms.
  return MillisecondsTimestampToDateTime(timestampInSeconds * 1000);
}

sys::DateTime TimeUtil::MillisecondsTimestampToDateTime(double timestamp) {
  // Checked while still a double, because the cast and the multiplication into ticks below could
  // overflow for larger magnitudes.
  if (!Preconditions::False(timestamp <= kMinSpanMilliseconds, "timestamp min ms")) {
    return sys::DateTime(0, sys::DateTimeKind::Utc);
  }
  if (!Preconditions::False(timestamp >= kMaxSpanMilliseconds, "timestamp max ms")) {
    return sys::DateTime(kMaxTicks, sys::DateTimeKind::Utc);
  }
  // NaN compares false in both range checks and so gets this far; casting it to an integer would
  // be undefined.
  if (std::isnan(timestamp))
    throw sys::ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
  // Within the span range now, so the rounded milliseconds and their ticks fit.
  const std::int64_t spanTicks = static_cast<std::int64_t>(std::round(timestamp)) * sys::TimeSpan::TicksPerMillisecond;
  // Subtracts the epoch from the limit instead of adding it to spanTicks, since that sum could
  // overflow near the top of the span range.
  if (!Preconditions::False(spanTicks >= kMaxTicks - Epoch.Ticks(), "timestamp max ticks")) {
    return sys::DateTime(kMaxTicks, sys::DateTimeKind::Utc);
  }
  const std::int64_t ticks = Epoch.Ticks() + spanTicks;
  // Spans above the lower limit can still fall before the earliest date, and these throw instead
  // of clamping. A sum of exactly 0 is the earliest date and passes.
  if (ticks < 0) {
    throw sys::ArgumentOutOfRangeException(
        "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks. (Parameter 'ticks')");
  }
  return sys::DateTime(ticks, sys::DateTimeKind::Utc);
}

}  // namespace Qalvi::Core::Util
