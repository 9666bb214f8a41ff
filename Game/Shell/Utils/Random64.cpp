#include "Game/Shell/Utils/Random64.h"

#include "Base/Exception.h"

namespace Plovix::Shell {

std::uint64_t Random64::Next(std::uint64_t minValue, std::uint64_t maxValue) {
  if (maxValue < minValue) throw sys::ArgumentException("maxValue must not be less than minValue");
  // The sample is below 1 - 2^-53, so the product stays below 2^64 even when the range rounds up.
  const double offset = random_.NextDouble() * static_cast<double>(maxValue - minValue);
  return minValue + static_cast<std::uint64_t>(offset);
}

}  // namespace Plovix::Shell
