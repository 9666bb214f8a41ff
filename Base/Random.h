#pragma once
// A small seedable generator (PCG32, XSH RR): the same seed gives the same sequence on every machine.

#include <cstdint>

namespace sys {

class Random {
 public:
  explicit Random(std::uint64_t seed, std::uint64_t stream = kDefaultStream);

  // 32 uniformly distributed bits.
  std::uint32_t Next();
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [0, 1) with 53 random bits.
  double NextDouble();
  // Uniform between min and max, both included (either may be the larger).
  float Range(float min, float max);

 private:
  static constexpr std::uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace sys
