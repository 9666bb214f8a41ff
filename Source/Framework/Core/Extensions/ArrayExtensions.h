#pragma once
// In-place reordering of arrays.

#include <chrono>
#include <cstdint>
#include <span>
#include <utility>

#include "Base/Random.h"

namespace TovelGames::Framework::Core {

struct ArrayExtensions {
  // Fisher–Yates with a generator seeded from the clock.
  template <class T>
  static void Shuffle(std::span<T> items) {
    sys::Random random(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Shuffle(items, random);
  }

  template <class T>
  static void Shuffle(std::span<T> items, sys::Random& random) {
    using std::swap;
    for (auto n = items.size(); n >= 2; --n) {
      const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
      swap(items[n - 1], items[k]);
    }
  }
};

}  // namespace TovelGames::Framework::Core
