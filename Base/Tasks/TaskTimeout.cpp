/*
 * Checks a wait length before a caller uses it; the TimeSpan form reduces to whole milliseconds
 * and goes through the same check.
 */
#include "Base/Tasks/TaskTimeout.h"

#include <limits>
#include <string>

#include "Base/Exception.h"

namespace sys::detail {

std::int64_t ValidatedTimeout(std::int64_t milliseconds, std::string_view parameter) {
  if (milliseconds < kInfiniteTimeout || milliseconds > std::numeric_limits<std::int32_t>::max()) {
    throw ArgumentOutOfRangeException(
        "The value needs to be either -1 (signifying an infinite timeout), 0 or a positive integer not above "
        "2147483647. (Parameter '" +
        std::string(parameter) + "')");
  }
  return milliseconds;
}

std::int64_t ValidatedTimeout(TimeSpan span, std::string_view parameter) {
  // Truncation comes before the check: −0.5 ms becomes 0 and passes, and −1.9 ms becomes −1, an
  // infinite wait.
  return ValidatedTimeout(span.Ticks() / TimeSpan::TicksPerMillisecond, parameter);
}

}  // namespace sys::detail
