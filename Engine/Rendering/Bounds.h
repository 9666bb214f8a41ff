#pragma once
// An axis-aligned box in world units: what a renderer covers.

#include <algorithm>

#include "Engine/Core/Math.h"

namespace stavo {

struct Bounds {
  Vector3 center;
  Vector3 size;

  static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
    return {(min + max) * 0.5f, max - min};
  }
  constexpr Vector3 min() const { return center - size * 0.5f; }
  constexpr Vector3 max() const { return center + size * 0.5f; }

  // Grows the box to hold `other` as well.
  constexpr void Encapsulate(const Bounds& other) {
    const Vector3 low = min();
    const Vector3 high = max();
    const Vector3 otherLow = other.min();
    const Vector3 otherHigh = other.max();
    *this = FromMinMax({std::min(low.x, otherLow.x), std::min(low.y, otherLow.y), std::min(low.z, otherLow.z)},
                       {std::max(high.x, otherHigh.x), std::max(high.y, otherHigh.y), std::max(high.z, otherHigh.z)});
  }
  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace stavo
