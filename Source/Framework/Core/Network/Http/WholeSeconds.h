#pragma once

#include <cmath>
#include <limits>

namespace TovelGames::Framework::Core::Network {

// A time-out in seconds as the whole seconds the transports take, rounded up; what is not a positive
// finite number means no limit (0).
inline int WholeSecondsRoundedUp(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  const double whole = std::ceil(static_cast<double>(seconds));
  return whole >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(whole);
}

}  // namespace TovelGames::Framework::Core::Network
