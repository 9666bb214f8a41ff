#pragma once
// The waiting times of a retry loop: each call answers the current interval and grows it by a fixed
// factor up to a ceiling. The caller chooses the unit (milliseconds by use) and what to retry; there
// is no reset, a fresh start is a fresh instance.

#include <cstdint>

namespace TovelGames::Framework::Core::Network {

class ExponentialBackOff {
 public:
  static constexpr std::int32_t defaultInitialInterval = 500;
  static constexpr std::int32_t defaultMaxInterval = 3600000;
  static constexpr float defaultMultiplier = 4.0F;

  ExponentialBackOff() : ExponentialBackOff(defaultInitialInterval, defaultMaxInterval, defaultMultiplier) {}
  // Taken as given, without checks.
  ExponentialBackOff(std::int32_t initialInterval, std::int32_t maxInterval, float multiplier)
      : _maxInterval(maxInterval), _multiplier(multiplier), _currentInterval(initialInterval) {}

  // The current interval; the next call answers the grown one.
  std::int32_t Next();

 private:
  void IncrementInterval();

  std::int32_t _maxInterval;
  float _multiplier;
  std::int32_t _currentInterval;
};

}  // namespace TovelGames::Framework::Core::Network
