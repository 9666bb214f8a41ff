#pragma once
// Two pixels' channels in 16-bit lanes, and their bytes, for the drawing loops the compiler cannot
// vectorise by itself: GCC's and clang's vector extensions, SSE2 on x86-64 and portable elsewhere.
// Lane arithmetic wraps at 16 bits, so each loop says why its sums stay below 65536.

#include <cstdint>

namespace stavo::raster {

using PixelPairLanes = std::uint16_t __attribute__((vector_size(16)));
using PixelPairBytes = std::uint8_t __attribute__((vector_size(8)));

}  // namespace stavo::raster
