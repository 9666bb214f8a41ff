#pragma once
// The engine-wide shared random source, as the engine's static random API. Main thread.

#include <cstdint>

namespace stavo {

class Random {
 public:
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform between min and max, both included.
  static float Range(float min, float max);
  // Uniform in [0, 1].
  static float value();
  // Restarts the shared sequence: the same seed gives the same draws.
  static void Seed(std::uint64_t seed);
};

}  // namespace stavo
