#include "Engine/Desktop/WindowSurfaceCopy.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Engine/Desktop/SdlHandles.h"

namespace stavo {
namespace {

// Red and blue trade places, green and alpha stay: RGBA bytes become the 32-bit word A R G B, which
// XRGB8888 and ARGB8888 surfaces hold. Four pixels at a time; where SSE2 is there, stored past the
// caches, as the window system reads them next and the frame's megabytes would only push out what the
// next frame reads.
void SwapRedAndBlue(const Rgba8* from, std::uint32_t* to, std::size_t count) {
  using FourPixels = std::uint32_t __attribute__((vector_size(16)));
  const auto swapped = [](auto word) {
    return (word & 0xFF00FF00u) | ((word >> 16) & 0xFFu) | ((word & 0xFFu) << 16);
  };
  std::size_t k = 0;
  for (; k < count && reinterpret_cast<std::uintptr_t>(to + k) % sizeof(FourPixels) != 0; ++k) {
    to[k] = swapped(std::bit_cast<std::uint32_t>(from[k]));
  }
  for (; k + 4 <= count; k += 4) {
    FourPixels four;
    std::memcpy(&four, from + k, sizeof four);
    four = swapped(four);
#if defined(__SSE2__)
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + k), reinterpret_cast<__m128i>(four));
#else
    std::memcpy(to + k, &four, sizeof four);
#endif
  }
  for (; k < count; ++k) to[k] = swapped(std::bit_cast<std::uint32_t>(from[k]));
}

bool HoldsArgbWords(const SDL_PixelFormat& format) {
  return format.format == SDL_PIXELFORMAT_RGB888 || format.format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

std::optional<SDL_Rect> CopyToWindowSurface(const PixelSurface& frame, SDL_Surface& surface, const PixelRect& area) {
  if (surface.w == frame.width() && surface.h == frame.height() && HoldsArgbWords(*surface.format)) {
    const PixelRect copied = area.Intersect({0, 0, frame.width(), frame.height()});
    if (copied.empty()) return SDL_Rect{0, 0, 0, 0};
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return std::nullopt;
    const Rgba8* pixels = frame.data();
    for (int y = copied.y0; y < copied.y1; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface.pitch);
      SwapRedAndBlue(pixels + static_cast<std::ptrdiff_t>(y) * frame.width() + copied.x0, row + copied.x0,
                     static_cast<std::size_t>(copied.x1 - copied.x0));
    }
#if defined(__SSE2__)
    // The streamed stores reach memory before anything reads the surface.
    _mm_sfence();
#endif
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return SDL_Rect{copied.x0, copied.y0, copied.x1 - copied.x0, copied.y1 - copied.y0};
  }
  // SDL only reads the pixels it is lent here.
  const SdlSurface source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(frame.data()), frame.width(),
                                                             frame.height(), 32, frame.pitch(), SDL_PIXELFORMAT_RGBA32));
  if (!source) return std::nullopt;
  SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitScaled(source.get(), nullptr, &surface, nullptr) != 0) return std::nullopt;
  return SDL_Rect{0, 0, surface.w, surface.h};
}

}  // namespace stavo
