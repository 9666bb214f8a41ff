#include "Engine/Rendering/DrawTarget.h"

#include <algorithm>

namespace stavo {

// One row filled, the others copied from it: copies run at memory speed.
void SurfaceTarget::Fill(const PixelRect& area, Rgba8 colour) {
  if (area.empty()) return;
  const auto rowOf = [&](int y) { return rows_.Row(y) + area.x0; };
  const Rgba8* first = rowOf(area.y0);
  std::fill(rowOf(area.y0), rowOf(area.y0) + (area.x1 - area.x0), colour);
  for (int y = area.y0 + 1; y < area.y1; ++y) std::copy(first, first + (area.x1 - area.x0), rowOf(y));
}

}  // namespace stavo
