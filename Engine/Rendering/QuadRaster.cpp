#include "Engine/Rendering/QuadRaster.h"

#include <algorithm>
#include <cmath>

namespace stavo {
namespace {

// 0 .. 255 to 0 .. 256, so that a shift by 8 divides exactly at the ends.
inline int Weight(int channel) { return channel + (channel >> 7); }

inline std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

// Source over destination, straight alpha.
inline void Blend(Rgba8& destination, Rgba8 source) {
  if (source.a == 0) return;
  if (source.a == 255) {
    destination = source;
    return;
  }
  if (destination.a == 255) {
    const int sa = Weight(source.a);
    const int da = 256 - sa;
    destination.r = Byte((source.r * sa + destination.r * da) >> 8);
    destination.g = Byte((source.g * sa + destination.g * da) >> 8);
    destination.b = Byte((source.b * sa + destination.b * da) >> 8);
    return;
  }
  // Both weights scaled by 255 · 255.
  const int sourceWeight = source.a * 255;
  const int destinationWeight = destination.a * (255 - source.a);
  const int total = sourceWeight + destinationWeight;
  if (total == 0) return;
  const auto mix = [&](int s, int d) { return Byte((s * sourceWeight + d * destinationWeight + total / 2) / total); };
  destination = {mix(source.r, destination.r), mix(source.g, destination.g), mix(source.b, destination.b),
                 Byte((total + 127) / 255)};
}

// The clamp limits of a window: its texels inside the source.
struct TexelLimits {
  int minX;
  int maxX;
  int minY;
  int maxY;
};

TexelLimits LimitsOf(const TexelWindow& window, const PixelSurface& source) {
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

// Stands in for a missing source: opaque white under a tint, nothing to mask out.
struct ConstantSample {
  Rgba8 texel;
  Rgba8 operator()(float, float) const { return texel; }
};

struct NearestSample {
  const Rgba8* pixels;
  int width;
  TexelLimits limits;

  Rgba8 operator()(float x, float y) const {
    const int column = std::clamp(static_cast<int>(x), limits.minX, limits.maxX);
    const int row = std::clamp(static_cast<int>(y), limits.minY, limits.maxY);
    return pixels[row * width + column];
  }
};

struct BilinearSample {
  const Rgba8* pixels;
  int width;
  TexelLimits limits;

  Rgba8 operator()(float x, float y) const {
    const float sx = x - 0.5f;
    const float sy = y - 0.5f;
    // Truncation is the floor here: the coordinates never go below -1.
    const int ix = static_cast<int>(sx + 1.0f) - 1;
    const int iy = static_cast<int>(sy + 1.0f) - 1;
    const int fx = static_cast<int>((sx - static_cast<float>(ix)) * 256.0f);
    const int fy = static_cast<int>((sy - static_cast<float>(iy)) * 256.0f);
    const int x0 = std::clamp(ix, limits.minX, limits.maxX);
    const int x1 = std::clamp(ix + 1, limits.minX, limits.maxX);
    const Rgba8* top = pixels + std::clamp(iy, limits.minY, limits.maxY) * width;
    const Rgba8* bottom = pixels + std::clamp(iy + 1, limits.minY, limits.maxY) * width;
    const Rgba8 a = top[x0];
    const Rgba8 b = top[x1];
    const Rgba8 c = bottom[x0];
    const Rgba8 d = bottom[x1];
    const int wa = (256 - fx) * (256 - fy);
    const int wb = fx * (256 - fy);
    const int wc = (256 - fx) * fy;
    const int wd = fx * fy;
    if (a.a == b.a && a.a == c.a && a.a == d.a) {
      if (a.a == 0) return {0, 0, 0, 0};
      const auto mix = [&](int pa, int pb, int pc, int pd) { return Byte((pa * wa + pb * wb + pc * wc + pd * wd) >> 16); };
      return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), a.a};
    }
    // Colours weighted by their alpha, so transparent texels lend no colour to the edge.
    const std::int64_t ka = std::int64_t{wa} * a.a;
    const std::int64_t kb = std::int64_t{wb} * b.a;
    const std::int64_t kc = std::int64_t{wc} * c.a;
    const std::int64_t kd = std::int64_t{wd} * d.a;
    const std::int64_t total = ka + kb + kc + kd;
    if (total == 0) return {0, 0, 0, 0};
    const auto mix = [&](int pa, int pb, int pc, int pd) {
      return Byte((pa * ka + pb * kb + pc * kc + pd * kd + total / 2) / total);
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), Byte(total >> 16)};
  }
};

struct TintShade {
  int r;
  int g;
  int b;
  int a;
  explicit TintShade(Rgba8 tint) : r(Weight(tint.r)), g(Weight(tint.g)), b(Weight(tint.b)), a(Weight(tint.a)) {}
  Rgba8 operator()(Rgba8 texel) const {
    return {Byte((texel.r * r) >> 8), Byte((texel.g * g) >> 8), Byte((texel.b * b) >> 8), Byte((texel.a * a) >> 8)};
  }
};

struct MaskOutShade {
  Rgba8 tint;
  int a;
  explicit MaskOutShade(Rgba8 colour) : tint(colour), a(Weight(colour.a)) {}
  Rgba8 operator()(Rgba8 texel) const { return {tint.r, tint.g, tint.b, Byte(((255 - texel.a) * a) >> 8)}; }
};

struct CoverAll {
  static constexpr bool kNeedsUv = false;
  bool operator()(float, float) const { return true; }
};

struct CoverSector {
  static constexpr bool kNeedsUv = true;
  const QuadSector& sector;

  bool operator()(float u, float v) const {
    if (sector.sweepDegrees >= 360) return true;
    if (sector.sweepDegrees <= 0) return false;
    constexpr float kDegrees = 57.29577951308232f;
    const float angle = std::atan2(v - 0.5f, u - 0.5f) * kDegrees;
    float turned = sector.clockwise ? sector.startDegrees - angle : angle - sector.startDegrees;
    turned = std::fmod(turned, 360.0f);
    if (turned < 0) turned += 360.0f;
    return turned < sector.sweepDegrees;
  }
};

// Narrows [low, high) to the steps k where 0 <= start + step·k < 1.
void Limit(float start, float step, float& low, float& high) {
  if (step == 0) {
    if (start < 0 || start >= 1) high = low;
    return;
  }
  const float atZero = -start / step;
  const float atOne = (1 - start) / step;
  low = std::max(low, std::min(atZero, atOne));
  high = std::min(high, std::max(atZero, atOne));
}

template <class Sample, class Shade, class Cover>
void Rasterize(PixelSurface& target, const PixelRect& clip, const TargetQuad& quad, const TexelWindow& window,
               const Sample& sample, const Shade& shade, const Cover& cover) {
  const Vector2 u = quad.axisU;
  const Vector2 v = quad.axisV;
  const float determinant = u.x * v.y - u.y * v.x;
  if (std::fabs(determinant) < 1e-6f) return;
  const Vector2 corners[] = {quad.corner, quad.corner + u, quad.corner + v, quad.corner + u + v};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vector2& corner : corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  const PixelRect box = PixelRect{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                                  static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY))}
                            .Intersect(clip)
                            .Intersect({0, 0, target.width(), target.height()});
  if (box.empty()) return;

  const float uPerX = v.y / determinant;
  const float uPerY = -v.x / determinant;
  const float vPerX = -u.y / determinant;
  const float vPerY = u.x / determinant;
  const float texelXPerU = window.x1 - window.x0;
  const float texelYPerV = window.y1 - window.y0;
  Rgba8* const pixels = target.data();
  const int width = target.width();

  for (int y = box.y0; y < box.y1; ++y) {
    const float dx = static_cast<float>(box.x0) + 0.5f - quad.corner.x;
    const float dy = static_cast<float>(y) + 0.5f - quad.corner.y;
    const float u0 = uPerX * dx + uPerY * dy;
    const float v0 = vPerX * dx + vPerY * dy;
    float low = 0;
    float high = static_cast<float>(box.x1 - box.x0);
    Limit(u0, uPerX, low, high);
    Limit(v0, vPerX, low, high);
    const int first = static_cast<int>(std::ceil(low));
    const int end = static_cast<int>(std::ceil(high));
    if (first >= end) continue;
    float texelX = window.x0 + (u0 + uPerX * static_cast<float>(first)) * texelXPerU;
    float texelY = window.y0 + (v0 + vPerX * static_cast<float>(first)) * texelYPerV;
    const float texelXStep = uPerX * texelXPerU;
    const float texelYStep = vPerX * texelYPerV;
    Rgba8* row = pixels + static_cast<std::ptrdiff_t>(y) * width + box.x0;
    for (int k = first; k < end; ++k, texelX += texelXStep, texelY += texelYStep) {
      if constexpr (Cover::kNeedsUv) {
        if (!cover(u0 + uPerX * static_cast<float>(k), v0 + vPerX * static_cast<float>(k))) continue;
      }
      Blend(row[k], shade(sample(texelX, texelY)));
    }
  }
}

template <class Shade, class Cover>
void WithSampler(PixelSurface& target, const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint,
                 const Shade& shade, const Cover& cover) {
  if (paint.source == nullptr || paint.source->empty()) {
    const Rgba8 texel = paint.shading == QuadShading::MaskOut ? Rgba8{0, 0, 0, 0} : Rgba8{255, 255, 255, 255};
    Rasterize(target, clip, quad, paint.window, ConstantSample{texel}, shade, cover);
    return;
  }
  const TexelLimits limits = LimitsOf(paint.window, *paint.source);
  if (paint.filter == FilterMode::Point) {
    Rasterize(target, clip, quad, paint.window, NearestSample{paint.source->data(), paint.source->width(), limits},
              shade, cover);
  } else {
    Rasterize(target, clip, quad, paint.window, BilinearSample{paint.source->data(), paint.source->width(), limits},
              shade, cover);
  }
}

template <class Cover>
void WithShade(PixelSurface& target, const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint,
               const Cover& cover) {
  if (paint.shading == QuadShading::MaskOut) {
    WithSampler(target, clip, quad, paint, MaskOutShade(paint.tint), cover);
  } else {
    WithSampler(target, clip, quad, paint, TintShade(paint.tint), cover);
  }
}

}  // namespace

void DrawQuad(PixelSurface& target, const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint) {
  if (paint.tint.a == 0 && paint.shading == QuadShading::Tinted) return;
  if (paint.sector != nullptr) {
    WithShade(target, clip, quad, paint, CoverSector{*paint.sector});
  } else {
    WithShade(target, clip, quad, paint, CoverAll{});
  }
}

}  // namespace stavo
