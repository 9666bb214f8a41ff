#include "Source/Framework/Core/Network/Retry/ExponentialBackOff.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TovelGames::Framework::Core::Network {

std::int32_t ExponentialBackOff::Next() {
  const std::int32_t interval = _currentInterval;
  IncrementInterval();
  return interval;
}

void ExponentialBackOff::IncrementInterval() {
  const float grown = std::floor(static_cast<float>(_currentInterval) * _multiplier);
  double next = std::min(static_cast<double>(grown), static_cast<double>(_maxInterval));
  // A product beyond the 32-bit range (or not a number) cannot be stored as an interval: keep the
  // nearest value that can, instead of an undefined conversion.
  if (std::isnan(next)) next = static_cast<double>(_maxInterval);
  next = std::clamp(next, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                    static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  _currentInterval = static_cast<std::int32_t>(next);
}

}  // namespace TovelGames::Framework::Core::Network
