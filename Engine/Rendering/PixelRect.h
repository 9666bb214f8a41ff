#pragma once
// A rectangle of whole pixels on a surface, in the surface's own rows (origin at the top left,
// exclusive maximum): what the drawing loops clip against.

#include <algorithm>

namespace stavo {

struct PixelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
  constexpr bool operator==(const PixelRect&) const = default;
  constexpr PixelRect Intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  // The smallest rectangle holding both; an empty one adds nothing.
  constexpr PixelRect Bound(const PixelRect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
};

}  // namespace stavo
