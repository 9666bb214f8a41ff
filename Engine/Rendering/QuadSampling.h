#pragma once
// How the quad raster reads a source picture: the texels a window may touch, the taps of a target
// column and row, and the samplers (a constant for no source, the nearest texel, bilinear with
// colours weighted by alpha). Header-only, so the raster's loops inline every sample.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/QuadRaster.h"
#include "Engine/Rendering/SourceOver.h"

namespace stavo::raster {

// The clamp limits of a window: its texels inside the source.
struct TexelLimits {
  int minX;
  int maxX;
  int minY;
  int maxY;
  bool operator==(const TexelLimits&) const = default;
};

inline TexelLimits LimitsOf(const TexelWindow& window, const PixelSurface& source) {
  const auto low = [](float a, float b) { return static_cast<int>(std::floor(std::min(a, b))); };
  const auto high = [](float a, float b) { return static_cast<int>(std::ceil(std::max(a, b))) - 1; };
  TexelLimits limits{low(window.x0, window.x1), high(window.x0, window.x1), low(window.y0, window.y1),
                     high(window.y0, window.y1)};
  limits.minX = std::clamp(limits.minX, 0, source.width() - 1);
  limits.maxX = std::clamp(limits.maxX, limits.minX, source.width() - 1);
  limits.minY = std::clamp(limits.minY, 0, source.height() - 1);
  limits.maxY = std::clamp(limits.maxY, limits.minY, source.height() - 1);
  return limits;
}

// Where a source column or row falls: the two texels either side of the sample point (one for the
// nearest texel) and the bilinear weight of the second in 256ths. A quad without rotation maps each
// target column and row to the same tap on every row and column, so the aligned loop computes them
// once; the general loop computes both per pixel.
struct ColumnTap {
  int x0 = 0;
  int x1 = 0;
  int fx = 0;
  bool operator==(const ColumnTap&) const = default;
};

struct RowTap {
  const Rgba8* top = nullptr;
  const Rgba8* bottom = nullptr;
  int fy = 0;
  bool operator==(const RowTap&) const = default;
};

inline bool Same(Rgba8 a, Rgba8 b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Whether two source rows hold the same texels across the window: pictures drawn with gradients
// repeat rows.
inline bool SameTexels(const Rgba8* a, const Rgba8* b, const TexelLimits& limits) {
  return a == b || std::memcmp(a + limits.minX, b + limits.minX,
                               static_cast<std::size_t>(limits.maxX - limits.minX + 1) * sizeof(Rgba8)) == 0;
}

// Stands in for a missing source: opaque white under a tint, nothing to mask out.
struct ConstantSample {
  // Every row of samples is the texel throughout.
  static constexpr bool kUniformRows = true;
  Rgba8 texel;
  ColumnTap Column(float) const { return {}; }
  RowTap Row(float) const { return {}; }
  Rgba8 At(const RowTap&, const ColumnTap&) const { return texel; }
  bool SameSamples(const RowTap&, const RowTap&) const { return true; }
  void SampleRow(const RowTap&, std::span<const ColumnTap> columns, Rgba8* out) const {
    std::fill_n(out, columns.size(), texel);
  }
};

struct NearestSample {
  static constexpr bool kUniformRows = false;
  const Rgba8* pixels;
  int width;
  TexelLimits limits;

  ColumnTap Column(float x) const { return {std::clamp(static_cast<int>(x), limits.minX, limits.maxX)}; }
  RowTap Row(float y) const { return {pixels + std::clamp(static_cast<int>(y), limits.minY, limits.maxY) * width}; }
  Rgba8 At(const RowTap& row, const ColumnTap& column) const { return row.top[column.x0]; }
  bool SameSamples(const RowTap& a, const RowTap& b) const { return SameTexels(a.top, b.top, limits); }
  void SampleRow(const RowTap& row, std::span<const ColumnTap> columns, Rgba8* out) const {
    for (const ColumnTap& column : columns) *out++ = row.top[column.x0];
  }
};

struct BilinearSample {
  const Rgba8* pixels;
  int width;
  TexelLimits limits;

  ColumnTap Column(float x) const {
    const float sx = x - 0.5f;
    // Truncation is the floor here: the coordinates never go below -1.
    const int ix = static_cast<int>(sx + 1.0f) - 1;
    const int fx = static_cast<int>((sx - static_cast<float>(ix)) * 256.0f);
    return {std::clamp(ix, limits.minX, limits.maxX), std::clamp(ix + 1, limits.minX, limits.maxX), fx};
  }

  RowTap Row(float y) const {
    const float sy = y - 0.5f;
    const int iy = static_cast<int>(sy + 1.0f) - 1;
    const int fy = static_cast<int>((sy - static_cast<float>(iy)) * 256.0f);
    return {pixels + std::clamp(iy, limits.minY, limits.maxY) * width,
            pixels + std::clamp(iy + 1, limits.minY, limits.maxY) * width, fy};
  }

  Rgba8 At(const RowTap& row, const ColumnTap& column) const {
    return Mix(row.top[column.x0], row.top[column.x1], row.bottom[column.x0], row.bottom[column.x1], column.fx, row.fy);
  }

  // Two like rows give samples the vertical weight drops out of.
  bool SameSamples(const RowTap& a, const RowTap& b) const {
    const bool aFlat = SameTexels(a.top, a.bottom, limits);
    const bool bFlat = SameTexels(b.top, b.bottom, limits);
    if (aFlat && bFlat) return SameTexels(a.top, b.top, limits);
    return !aFlat && !bFlat && a.fy == b.fy && SameTexels(a.top, b.top, limits) && SameTexels(a.bottom, b.bottom, limits);
  }

  static Rgba8 Mix(Rgba8 a, Rgba8 b, Rgba8 c, Rgba8 d, int fx, int fy) {
    // On a texel centre the others weigh nothing (1:1 copies).
    if ((fx | fy) == 0) return a.a == 0 ? Rgba8{0, 0, 0, 0} : a;
    const int wa = (256 - fx) * (256 - fy);
    const int wb = fx * (256 - fy);
    const int wc = (256 - fx) * fy;
    const int wd = fx * fy;
    if (a.a == b.a && a.a == c.a && a.a == d.a) {
      if (a.a == 0) return {0, 0, 0, 0};
      const auto mix = [&](int pa, int pb, int pc, int pd) { return Byte((pa * wa + pb * wb + pc * wc + pd * wd) >> 16); };
      return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), a.a};
    }
    // Colours weighted by their alpha, so transparent texels lend no colour to the edge. The weights
    // add up to 65536 · 255 at most, so each sum, 255 times that plus half, fits 32 unsigned bits.
    const std::uint32_t ka = static_cast<std::uint32_t>(wa) * a.a;
    const std::uint32_t kb = static_cast<std::uint32_t>(wb) * b.a;
    const std::uint32_t kc = static_cast<std::uint32_t>(wc) * c.a;
    const std::uint32_t kd = static_cast<std::uint32_t>(wd) * d.a;
    const std::uint32_t total = ka + kb + kc + kd;
    if (total == 0) return {0, 0, 0, 0};
    // The rounded quotient through one reciprocal, put right where the product's rounding made it
    // one off: three divisions cost more than the rest of the sample.
    const double inverse = 1.0 / static_cast<double>(total);
    const auto mix = [&](std::uint32_t pa, std::uint32_t pb, std::uint32_t pc, std::uint32_t pd) {
      const std::uint32_t numerator = pa * ka + pb * kb + pc * kc + pd * kd + total / 2;
      auto quotient = static_cast<std::uint32_t>(static_cast<double>(numerator) * inverse);
      if (quotient * total > numerator) {
        --quotient;
      } else if ((quotient + 1) * total <= numerator) {
        ++quotient;
      }
      return static_cast<std::uint8_t>(quotient);
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), Byte(total >> 16)};
  }
};

}  // namespace stavo::raster
