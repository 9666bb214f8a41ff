#pragma once
// The class library's rule for timer and wait lengths: whole milliseconds from −1 (no end) to
// 2147483647.

#include <cstdint>
#include <string_view>

#include "Base/DateTime.h"

namespace sys::detail {

inline constexpr std::int64_t kInfiniteTimeout = -1;

// `milliseconds` itself; ArgumentOutOfRangeException naming `parameter` when out of range.
std::int64_t ValidatedTimeout(std::int64_t milliseconds, std::string_view parameter);
// The whole milliseconds of `span` (truncated toward zero), validated as above.
std::int64_t ValidatedTimeout(TimeSpan span, std::string_view parameter);

}  // namespace sys::detail
