#include "Engine/Rendering/QuadRaster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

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
    // Two channels to a 32-bit word: each product stays below 2^16, so the lanes never carry.
    const std::uint32_t sa = static_cast<std::uint32_t>(Weight(source.a));
    const std::uint32_t da = 256 - sa;
    const auto s = std::bit_cast<std::uint32_t>(source);
    const auto d = std::bit_cast<std::uint32_t>(destination);
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    const std::uint32_t even = (((s & kLanes) * sa + (d & kLanes) * da) >> 8) & kLanes;
    const std::uint32_t odd = (((s >> 8) & kLanes) * sa + ((d >> 8) & kLanes) * da) & ~kLanes;
    destination = std::bit_cast<Rgba8>(even | odd);
    destination.a = 255;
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

// Where a source column or row falls: the two texels either side of the sample point (one for the
// nearest texel) and the bilinear weight of the second in 256ths. A quad without rotation maps each
// target column and row to the same tap on every row and column, so the aligned loop computes them
// once; the general loop computes both per pixel.
struct ColumnTap {
  int x0 = 0;
  int x1 = 0;
  int fx = 0;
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

  // Where both rows are flat across the two columns the horizontal weight drops out, so a run of
  // such taps over the same texels has one sample.
  void SampleRow(const RowTap& row, std::span<const ColumnTap> columns, Rgba8* out) const {
    Rgba8 flatTop{0, 0, 0, 0};
    Rgba8 flatBottom{0, 0, 0, 0};
    Rgba8 flatSample{0, 0, 0, 0};
    bool haveFlat = false;
    for (const ColumnTap& column : columns) {
      const Rgba8 a = row.top[column.x0];
      const Rgba8 b = row.top[column.x1];
      const Rgba8 c = row.bottom[column.x0];
      const Rgba8 d = row.bottom[column.x1];
      if (!Same(a, b) || !Same(c, d)) {
        *out++ = Mix(a, b, c, d, column.fx, row.fy);
        continue;
      }
      if (!haveFlat || !Same(a, flatTop) || !Same(c, flatBottom)) {
        flatTop = a;
        flatBottom = c;
        flatSample = Mix(a, b, c, d, column.fx, row.fy);
        haveFlat = true;
      }
      *out++ = flatSample;
    }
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
  // White leaves every texel as it is.
  bool Identity() const { return (r & g & b & a) == 256; }
  Rgba8 operator()(Rgba8 texel) const {
    return {Byte((texel.r * r) >> 8), Byte((texel.g * g) >> 8), Byte((texel.b * b) >> 8), Byte((texel.a * a) >> 8)};
  }
};

struct MaskOutShade {
  Rgba8 tint;
  int a;
  explicit MaskOutShade(Rgba8 colour) : tint(colour), a(Weight(colour.a)) {}
  bool Identity() const { return false; }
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

// One row's share of the quad: the pixels [first, end) counted from the box's left edge whose
// centres fall inside, and the source position at `first` with its step per pixel.
struct RowSpan {
  int first;
  int end;
  float u0;
  float v0;
  float texelX;
  float texelY;
  float texelXStep;
  float texelYStep;
  bool empty() const { return first >= end; }
};

// The quad inverted: from target pixels back to (u, v) and to texels.
struct QuadMapping {
  PixelRect box;
  Vector2 corner;
  float uPerX;
  float uPerY;
  float vPerX;
  float vPerY;
  TexelWindow window;

  RowSpan SpanOf(int y) const {
    const float dx = static_cast<float>(box.x0) + 0.5f - corner.x;
    const float dy = static_cast<float>(y) + 0.5f - corner.y;
    const float u0 = uPerX * dx + uPerY * dy;
    const float v0 = vPerX * dx + vPerY * dy;
    float low = 0;
    float high = static_cast<float>(box.x1 - box.x0);
    Limit(u0, uPerX, low, high);
    Limit(v0, vPerX, low, high);
    // A row the quad misses can leave its lower limit far beyond the box (an axis turned by a hair
    // gives enormous limits), which no pixel index can hold.
    if (!(low < high)) return {0, 0, u0, v0, 0, 0, 0, 0};
    const int first = static_cast<int>(std::ceil(low));
    const int end = static_cast<int>(std::ceil(high));
    const float texelXPerU = window.x1 - window.x0;
    const float texelYPerV = window.y1 - window.y0;
    return {first,
            end,
            u0,
            v0,
            window.x0 + (u0 + uPerX * static_cast<float>(first)) * texelXPerU,
            window.y0 + (v0 + vPerX * static_cast<float>(first)) * texelYPerV,
            uPerX * texelXPerU,
            vPerX * texelYPerV};
  }

  // Neither axis turned: every row shares its columns' source positions, and every column its rows'.
  bool Aligned() const { return uPerY == 0 && vPerX == 0; }
};

// False for a quad with no area or none of it on the target.
bool MappingOf(const PixelSurface& target, const PixelRect& clip, const TargetQuad& quad, const TexelWindow& window,
               QuadMapping& mapping) {
  const Vector2 u = quad.axisU;
  const Vector2 v = quad.axisV;
  const float determinant = u.x * v.y - u.y * v.x;
  if (std::fabs(determinant) < 1e-6f) return false;
  const Vector2 corners[] = {quad.corner, quad.corner + u, quad.corner + v, quad.corner + u + v};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vector2& corner : corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  mapping.box = PixelRect{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                          static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY))}
                    .Intersect(clip)
                    .Intersect({0, 0, target.width(), target.height()});
  mapping.corner = quad.corner;
  mapping.uPerX = v.y / determinant;
  mapping.uPerY = -v.x / determinant;
  mapping.vPerX = -u.y / determinant;
  mapping.vPerY = u.x / determinant;
  mapping.window = window;
  return !mapping.box.empty();
}

Rgba8* RowOf(PixelSurface& target, const QuadMapping& mapping, int y) {
  return target.data() + static_cast<std::ptrdiff_t>(y) * target.width() + mapping.box.x0;
}

// Any quad: every pixel maps back to the source on its own.
template <class Sample, class Shade, class Cover>
void RasterizeEachPixel(PixelSurface& target, const QuadMapping& mapping, const Sample& sample, const Shade& shade,
                        const Cover& cover) {
  for (int y = mapping.box.y0; y < mapping.box.y1; ++y) {
    const RowSpan span = mapping.SpanOf(y);
    if (span.empty()) continue;
    Rgba8* row = RowOf(target, mapping, y);
    float texelX = span.texelX;
    float texelY = span.texelY;
    for (int k = span.first; k < span.end; ++k, texelX += span.texelXStep, texelY += span.texelYStep) {
      if constexpr (Cover::kNeedsUv) {
        if (!cover(span.u0 + mapping.uPerX * static_cast<float>(k), span.v0 + mapping.vPerX * static_cast<float>(k))) {
          continue;
        }
      }
      Blend(row[k], shade(sample.At(sample.Row(texelY), sample.Column(texelX))));
    }
  }
}

// Source over a row: the first opaque run of samples is a straight copy.
void BlendRow(Rgba8* row, std::span<const Rgba8> samples, std::size_t opaqueFirst, std::size_t opaqueEnd) {
  for (std::size_t k = 0; k < opaqueFirst; ++k) Blend(row[k], samples[k]);
  std::copy(samples.begin() + static_cast<std::ptrdiff_t>(opaqueFirst),
            samples.begin() + static_cast<std::ptrdiff_t>(opaqueEnd), row + opaqueFirst);
  for (std::size_t k = opaqueEnd; k < samples.size(); ++k) Blend(row[k], samples[k]);
}

// An unturned quad: the same source positions as the general loop, with the column taps found once
// and a row of samples shaded once and reused while the source rows give the same samples.
template <class Sample, class Shade>
void RasterizeAligned(PixelSurface& target, const QuadMapping& mapping, const Sample& sample, const Shade& shade) {
  std::vector<ColumnTap> columns;
  std::vector<Rgba8> samples;
  std::size_t opaqueFirst = 0;
  std::size_t opaqueEnd = 0;
  RowTap sampled;
  bool haveSamples = false;
  for (int y = mapping.box.y0; y < mapping.box.y1; ++y) {
    const RowSpan span = mapping.SpanOf(y);
    if (span.empty()) continue;
    if (columns.empty()) {
      columns.resize(static_cast<std::size_t>(span.end - span.first));
      samples.resize(columns.size());
      float texelX = span.texelX;
      for (ColumnTap& column : columns) {
        column = sample.Column(texelX);
        texelX += span.texelXStep;
      }
    }
    const RowTap tap = sample.Row(span.texelY);
    if (!haveSamples || !sample.SameSamples(tap, sampled)) {
      sample.SampleRow(tap, columns, samples.data());
      if (!shade.Identity()) {
        for (Rgba8& texel : samples) texel = shade(texel);
      }
      const auto opaque = [](Rgba8 texel) { return texel.a == 255; };
      const auto first = std::find_if(samples.begin(), samples.end(), opaque);
      opaqueFirst = static_cast<std::size_t>(first - samples.begin());
      opaqueEnd = static_cast<std::size_t>(std::find_if_not(first, samples.end(), opaque) - samples.begin());
      sampled = tap;
      haveSamples = true;
    }
    BlendRow(RowOf(target, mapping, y) + span.first, samples, opaqueFirst, opaqueEnd);
  }
}

template <class Sample, class Shade, class Cover>
void Rasterize(PixelSurface& target, const PixelRect& clip, const TargetQuad& quad, const TexelWindow& window,
               const Sample& sample, const Shade& shade, const Cover& cover) {
  QuadMapping mapping;
  if (!MappingOf(target, clip, quad, window, mapping)) return;
  if constexpr (!Cover::kNeedsUv) {
    if (mapping.Aligned()) {
      RasterizeAligned(target, mapping, sample, shade);
      return;
    }
  }
  RasterizeEachPixel(target, mapping, sample, shade, cover);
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
