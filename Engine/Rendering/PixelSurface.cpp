#include "Engine/Rendering/PixelSurface.h"

#include <atomic>

namespace stavo {

// One counter for the whole process, so that no two contents ever share a stamp, whichever surface
// held them; surfaces on other threads (render textures read back off the main one) take stamps too.
std::uint64_t PixelSurface::NewStamp() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace stavo
