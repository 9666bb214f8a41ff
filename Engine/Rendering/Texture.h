#pragma once
// What sprites, UI images and materials sample: a picture held as RGBA pixels with its sampling mode.
// Texture2D (pictures from assets or code) and RenderTexture (what a camera draws into) both are one;
// the renderer reads the pixels directly, so a change is visible in the next drawing. Main thread.

#include <memory>
#include <utility>

#include "Engine/Rendering/DeferredPixels.h"
#include "Engine/Rendering/PixelSurface.h"

namespace stavo {

enum class FilterMode {
  // The nearest texel: hard pixel edges when scaled.
  Point,
  // Four texels weighted by distance: smooth scaling.
  Bilinear,
};

class Texture {
 public:
  virtual ~Texture() = default;

  int width() const { return width_; }
  int height() const { return height_; }

  FilterMode filterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }

  // Rows from the top down; empty while a render texture is released.
  const PixelSurface& pixels() const { return deferred_ ? deferred_->Get() : pixels_; }
  // The pixels while they are still to be made, so that a drawing recorded now has them made later
  // beside the rest of the drawing (DrawList.h); none once made or never deferred.
  DeferredPixels* pendingPixels() const { return deferred_ && !deferred_->Made() ? deferred_.get() : nullptr; }

 protected:
  Texture(int width, int height) : width_(width), height_(height) {}
  explicit Texture(PixelSurface pixels) : width_(pixels.width()), height_(pixels.height()), pixels_(std::move(pixels)) {}
  // Pixels of that size that are made on their first read.
  Texture(int width, int height, std::function<PixelSurface()> makePixels)
      : width_(width), height_(height), deferred_(std::make_shared<DeferredPixels>(std::move(makePixels))) {}
  Texture(const Texture&) = default;
  Texture& operator=(const Texture&) = default;

  // A change goes to this texture's own pixels, never to deferred ones a copy shares.
  PixelSurface& mutablePixels() {
    if (deferred_) {
      pixels_ = deferred_->Get();
      deferred_.reset();
    }
    return pixels_;
  }

 private:
  int width_;
  int height_;
  FilterMode filterMode_ = FilterMode::Bilinear;
  PixelSurface pixels_;
  std::shared_ptr<DeferredPixels> deferred_;
};

}  // namespace stavo
