#pragma once
// Pixels made on their first use, once, by a function given up front: a texture loaded from an image
// file decodes it only when something reads its pixels, as decoding costs far more than anything else
// loading does and many loaded pictures are not drawn for a long time, if ever. Any thread: the first
// readers at once wait for the one decode. Shared by the copies of the texture that made it.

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
      make_ = nullptr;
    });
    return pixels_;
  }

 private:
  std::once_flag made_;
  std::function<PixelSurface()> make_;
  PixelSurface pixels_;
};

}  // namespace stavo
