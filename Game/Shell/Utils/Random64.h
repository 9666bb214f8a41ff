#pragma once
// 64-bit unsigned random numbers over a seedable generator. Computed in double precision, so above
// 2^53 not every value is reachable.

#include <cstdint>
#include <limits>

#include "Base/Random.h"

namespace Plovix::Shell {

class Random64 {
 public:
  explicit Random64(sys::Random random) : random_(random) {}

  std::uint64_t Next(std::uint64_t maxValue = std::numeric_limits<std::uint64_t>::max()) { return Next(0, maxValue); }
  // minValue plus the truncated product of a sample in [0, 1) and the range; throws
  // sys::ArgumentException when maxValue < minValue.
  std::uint64_t Next(std::uint64_t minValue, std::uint64_t maxValue);

 private:
  sys::Random random_;
};

}  // namespace Plovix::Shell
