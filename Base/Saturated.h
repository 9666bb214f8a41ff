#pragma once
// Counts kept in 32 bits (scores, coins) are summed wide and then held at the 32-bit bounds, so an
// overflow stops at the largest or smallest value instead of wrapping to the other sign.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sys {

constexpr std::int32_t SaturatedInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace sys
