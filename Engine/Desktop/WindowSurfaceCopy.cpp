#include "Engine/Desktop/WindowSurfaceCopy.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

bool CopyToWindowSurface(const PixelSurface& frame, SDL_Surface& surface) {
  if (surface.w == frame.width() && surface.h == frame.height() && HoldsArgbWords(*surface.format)) {
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    for (int y = 0; y < frame.height(); ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface.pitch);
      SwapRedAndBlue(frame.data() + static_cast<std::ptrdiff_t>(y) * frame.width(), row,
                     static_cast<std::size_t>(frame.width()));
    }
#if defined(__SSE2__)
    // The streamed stores reach memory before anything reads the surface.
    _mm_sfence();
#endif
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
  }
  // SDL only reads the pixels it is lent here.
  const SdlSurface source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(frame.data()), frame.width(),
                                                             frame.height(), 32, frame.pitch(), SDL_PIXELFORMAT_RGBA32));
  if (!source) return false;
  SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
  return SDL_BlitScaled(source.get(), nullptr, &surface, nullptr) == 0;
}

}  // namespace stavo
