#include "Engine/Rendering/PixelSurface.h"

#include <atomic>

namespace stavo {

// One counter for the whole process, so that no two contents ever share a stamp, whichever surface
// held them; surfaces on other threads (render textures read back off the main one) take stamps too.
std::uint64_t PixelSurface::NewStamp() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Surfaces read on several threads (a picture the render bands sample) may reach this at once: one
// writes the colour, the others wait until it has.
void PixelSurface::WriteUnwrittenFill() const {
  std::uint8_t seen = kUnwritten;
  if (state_.compare_exchange_strong(seen, kWriting, std::memory_order_acquire)) {
    FillPixels(unwrittenFill_);
    state_.store(kWritten, std::memory_order_release);
    state_.notify_all();
    return;
  }
  while (seen != kWritten) {
    state_.wait(seen, std::memory_order_acquire);
    seen = state_.load(std::memory_order_acquire);
  }
}

}  // namespace stavo
