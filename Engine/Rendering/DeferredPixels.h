#pragma once
// Pixels made on their first use, once, by a function given up front: a texture loaded from an image
// file decodes it only when something reads its pixels, as decoding costs far more than anything else
// loading does and many loaded pictures are not drawn for a long time, if ever. Any thread: the first
// readers at once wait for the one decode. Shared by the copies of the texture that made it.

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

#include "Engine/Rendering/PixelSurface.h"

namespace stavo {

class DeferredPixels {
 public:
  explicit DeferredPixels(std::function<PixelSurface()> make) : make_(std::move(make)) {}
  DeferredPixels(const DeferredPixels&) = delete;
  DeferredPixels& operator=(const DeferredPixels&) = delete;

  const PixelSurface& Get() {
    std::call_once(made_, [this] {
      pixels_ = make_();
      // Stamped here, so that the threads drawing with the pixels only read the stamp.
      pixels_.ContentStamp();
      make_ = nullptr;
      done_.store(true, std::memory_order_release);
    });
    return pixels_;
  }
  // Whether Get returns at once.
  bool Made() const { return done_.load(std::memory_order_acquire); }
  // Where Get's pixels are, made or not: read only after Get, as they may be in the making.
  const PixelSurface* Place() const { return &pixels_; }

 private:
  std::once_flag made_;
  std::atomic<bool> done_{false};
  std::function<PixelSurface()> make_;
  PixelSurface pixels_;
};

}  // namespace stavo
