#pragma once
// An owned picture of 8-bit RGBA pixels, rows from the top down: what the 2D renderer draws into, the
// window presents, render textures hold and screenshots encode. A copy is a copy of the pixels (a
// screenshot keeps the frame it was taken of); moving hands them over. Its content stamp tells whether
// the pixels may have changed since it was read: every access that can write them (the non-const
// accessors, Fill, assignment) makes the next stamp a new one, never used before in the process, so
// the renderer and the window can skip what would draw or show the same pixels again; a writer that
// knows it changed only part of them says which (NoteChangedWithin), so that a reader holding a copy
// of the earlier pixels (the window's) takes only that part again. A new surface
// writes its colour only when its pixels are first reached (any accessor, on any thread), so that a
// drawing that covers it takes the colour instead (TakeUnwrittenFill) and a frame buffer's memory is
// first touched by the bands that draw it.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Engine/Rendering/PixelAllocator.h"
#include "Engine/Rendering/PixelRect.h"

namespace stavo {

struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  constexpr bool operator==(const Rgba8&) const = default;
};

class PixelSurface {
 public:
  PixelSurface() = default;
  // Throws std::invalid_argument for a negative size.
  PixelSurface(int width, int height, Rgba8 fill = {})
      : width_(width), height_(height), unwrittenFill_(fill), state_(kUnwritten) {
    if (width < 0 || height < 0) throw std::invalid_argument("a pixel surface cannot have a negative size");
    // Sized without a first write (PixelAllocator), so the pixels are written once, a word at a time.
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  }
  PixelSurface(const PixelSurface& other) : width_(other.width_), height_(other.height_) {
    other.WriteIfUnwritten();
    pixels_ = other.pixels_;
  }
  PixelSurface(PixelSurface&& other) noexcept
      : width_(std::exchange(other.width_, 0)),
        height_(std::exchange(other.height_, 0)),
        pixels_(std::move(other.pixels_)),
        unwrittenFill_(other.unwrittenFill_),
        state_(other.state_.exchange(kWritten, std::memory_order_relaxed)) {
    other.pixels_.clear();
    other.stamp_ = 0;
  }
  PixelSurface& operator=(const PixelSurface& other) {
    if (this != &other) *this = PixelSurface(other);
    return *this;
  }
  PixelSurface& operator=(PixelSurface&& other) noexcept {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    unwrittenFill_ = other.unwrittenFill_;
    state_.store(other.state_.exchange(kWritten, std::memory_order_relaxed), std::memory_order_relaxed);
    other.pixels_.clear();
    other.stamp_ = 0;
    stamp_ = 0;
    return *this;
  }
  ~PixelSurface() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  // x from the left, y from the top; unchecked, as the drawing loops call it per pixel.
  Rgba8& at(int x, int y) {
    WriteIfUnwritten();
    stamp_ = 0;
    return pixels_[Index(x, y)];
  }
  const Rgba8& at(int x, int y) const {
    WriteIfUnwritten();
    return pixels_[Index(x, y)];
  }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgba8* data() {
    WriteIfUnwritten();
    stamp_ = 0;
    return pixels_.data();
  }
  const Rgba8* data() const {
    WriteIfUnwritten();
    return pixels_.data();
  }
  // Bytes from one row's start to the next.
  int pitch() const { return width_ * 4; }

  void Fill(Rgba8 colour) {
    state_.store(kWritten, std::memory_order_relaxed);
    stamp_ = 0;
    FillPixels(colour);
  }

  // For a drawing that writes every pixel right after: while the surface's colour is not written yet,
  // that colour, which the caller then writes wherever it draws nothing else; the pixels hold whatever
  // the memory held until it does. None once they were written.
  std::optional<Rgba8> TakeUnwrittenFill() {
    if (state_.load(std::memory_order_relaxed) != kUnwritten) return std::nullopt;
    state_.store(kWritten, std::memory_order_relaxed);
    stamp_ = 0;
    return unwrittenFill_;
  }

  // The same stamp as last read while nothing could have written the pixels since; else a new one.
  std::uint64_t ContentStamp() const {
    if (stamp_ == 0) stamp_ = NewStamp();
    return stamp_;
  }

  // Right after writing the pixels: they differ from those the surface held at stamp `before` only
  // inside `area`.
  void NoteChangedWithin(std::uint64_t before, const PixelRect& area) {
    change_ = {before, ContentStamp(), area.Intersect({0, 0, width_, height_})};
  }
  // Where the pixels may differ from those the surface held at stamp `before`: nowhere for the stamp
  // itself, what the last writer noted while nothing could have written them since, else everywhere.
  PixelRect ChangedSince(std::uint64_t before) const {
    const std::uint64_t now = ContentStamp();
    if (now == before) return {};
    if (change_.before == before && change_.after == now) return change_.area;
    return {0, 0, width_, height_};
  }

 private:
  static std::uint64_t NewStamp();

  // Where the surface's colour is: still to be written, being written by one thread (the others wait
  // for it), in the pixels.
  enum : std::uint8_t { kUnwritten, kWriting, kWritten };
  void WriteIfUnwritten() const {
    if (state_.load(std::memory_order_acquire) != kWritten) [[unlikely]] WriteUnwrittenFill();
  }
  void WriteUnwrittenFill() const;

  // Whole words rather than the four bytes of each pixel one by one; a colour of four equal bytes
  // (transparent black, white) as one memset. A picture on huge pages (a frame buffer, megabytes) is
  // stored past the caches where SSE2 is there: its lines are not read first only to be overwritten,
  // and they would not stay in the caches anyway.
  void FillPixels(Rgba8 colour) const {
    if (colour.r == colour.g && colour.g == colour.b && colour.b == colour.a) {
      std::memset(static_cast<void*>(pixels_.data()), colour.r, pixels_.size() * sizeof(Rgba8));
      return;
    }
    std::uint32_t word = 0;
    std::memcpy(&word, &colour, sizeof word);
    Rgba8* pixel = pixels_.data();
    std::size_t i = 0;
#if defined(__SSE2__)
    if (pixels_.size() * sizeof(Rgba8) >= pixel_memory::kHugePageBytes) {
      const __m128i four = _mm_set1_epi32(static_cast<int>(word));
      for (; reinterpret_cast<std::uintptr_t>(pixel + i) % sizeof four != 0 && i < pixels_.size(); ++i) {
        std::memcpy(static_cast<void*>(pixel + i), &word, sizeof word);
      }
      for (; i + 4 <= pixels_.size(); i += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(pixel + i), four);
      _mm_sfence();
    }
#endif
    for (; i < pixels_.size(); ++i) std::memcpy(static_cast<void*>(pixel + i), &word, sizeof word);
  }

  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  // Mutable for the colour's first write, which a reading accessor may be the one to make.
  mutable std::vector<Rgba8, PixelAllocator<Rgba8>> pixels_;
  Rgba8 unwrittenFill_;
  mutable std::atomic<std::uint8_t> state_{kWritten};
  // 0: not read since the last possible write.
  mutable std::uint64_t stamp_ = 0;
  // What the last writer noted (NoteChangedWithin); it holds only while the stamp is still `after`.
  struct Change {
    std::uint64_t before = 0;
    std::uint64_t after = 0;
    PixelRect area;
  };
  Change change_;
};

}  // namespace stavo
