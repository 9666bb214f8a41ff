#include "Engine/Rendering/QuadRaster.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "Engine/Rendering/BilinearRows.h"
#include "Engine/Rendering/KeptSamples.h"
#include "Engine/Rendering/QuadSampling.h"
#include "Engine/Rendering/SourceOver.h"

namespace stavo {
namespace {

using namespace raster;

// The row loop's sampler for the other samplers: each sample on its own.
template <class Sample>
class EachSampleRows {
 public:
  EachSampleRows(const Sample& sample, std::span<const ColumnTap> columns) : sample_(sample), columns_(columns) {}
  bool SameSamples(const RowTap& a, const RowTap& b) const { return sample_.SameSamples(a, b); }
  // True when every sample is the same.
  bool SampleRow(const RowTap& row, Rgba8* out) {
    sample_.SampleRow(row, columns_, out);
    return Sample::kUniformRows;
  }

 private:
  const Sample& sample_;
  std::span<const ColumnTap> columns_;
};

inline BilinearRows RowsOf(const BilinearSample& sample, std::span<const ColumnTap> columns) {
  return BilinearRows(sample, columns);
}

template <class Sample>
EachSampleRows<Sample> RowsOf(const Sample& sample, std::span<const ColumnTap> columns) {
  return EachSampleRows<Sample>(sample, columns);
}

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

// False for a quad with no area or none of it inside `bounds`.
bool MappingOf(const PixelRect& bounds, const TargetQuad& quad, const TexelWindow& window, QuadMapping& mapping) {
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
                    .Intersect(bounds);
  mapping.corner = quad.corner;
  mapping.uPerX = v.y / determinant;
  mapping.uPerY = -v.x / determinant;
  mapping.vPerX = -u.y / determinant;
  mapping.vPerY = u.x / determinant;
  mapping.window = window;
  return !mapping.box.empty();
}

Rgba8* RowOf(const PixelRows& target, const QuadMapping& mapping, int y) { return target.Row(y) + mapping.box.x0; }

// Any quad: every pixel maps back to the source on its own.
template <class Sample, class Shade, class Cover>
void RasterizeEachPixel(const PixelRows& target, const QuadMapping& mapping, const Sample& sample, const Shade& shade,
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

// What fixes an unturned quad's samples besides its taps, for the kept ones; a quad without a source
// samples nothing worth keeping.
struct Keeping {
  KeptSamples* kept = nullptr;
  SamplesKey key;
};

// A row of a quad from its kept samples.
void BlendKept(Rgba8* row, const KeptQuad& quad, const KeptRow& kept) {
  const std::size_t count = quad.columns.size();
  if (!kept.uniform) {
    BlendRow(row, std::span(quad.samples).subspan(kept.offset, count), kept.opaqueFirst, kept.opaqueEnd);
    return;
  }
  const Rgba8 texel = quad.samples[kept.offset];
  if (kept.opaqueFirst < kept.opaqueEnd) {
    std::fill_n(row, count, texel);
    return;
  }
  // The same blend as over a row of the sample repeated, a stretch at a time.
  constexpr std::size_t kStretch = 256;
  Rgba8 repeated[kStretch];
  std::fill_n(repeated, std::min(count, kStretch), texel);
  for (std::size_t done = 0; done < count; done += kStretch) {
    const std::size_t part = std::min(kStretch, count - done);
    BlendRow(row + done, std::span<const Rgba8>(repeated, part), part, part);
  }
}

// An unturned quad: the same source positions as the general loop, with the column taps found once
// and a row of samples shaded once and reused while the source rows give the same samples. With
// kept samples, a quad kept with the same taps blends those, and one drawn before keeps its rows.
template <class Sample, class Shade>
void RasterizeAligned(const PixelRows& target, const QuadMapping& mapping, const Sample& sample, const Shade& shade,
                      const Keeping& keeping) {
  std::vector<ColumnTap> columns;
  std::vector<RowTap> rowTaps(static_cast<std::size_t>(mapping.box.y1 - mapping.box.y0), kMissedRow);
  int first = 0;
  for (int y = mapping.box.y0; y < mapping.box.y1; ++y) {
    const RowSpan span = mapping.SpanOf(y);
    if (span.empty()) continue;
    if (columns.empty()) {
      // Unturned, every row inside the quad has the same span.
      first = span.first;
      columns.resize(static_cast<std::size_t>(span.end - span.first));
      float texelX = span.texelX;
      for (ColumnTap& column : columns) {
        column = sample.Column(texelX);
        texelX += span.texelXStep;
      }
    }
    rowTaps[static_cast<std::size_t>(y - mapping.box.y0)] = sample.Row(span.texelY);
  }
  if (columns.empty()) return;
  const auto rowAt = [&](std::size_t index) {
    return RowOf(target, mapping, mapping.box.y0 + static_cast<int>(index)) + first;
  };
  if (keeping.kept != nullptr) {
    if (const KeptQuad* quad = keeping.kept->Find(keeping.key, columns, rowTaps)) {
      for (std::size_t index = 0; index < rowTaps.size(); ++index) {
        if (rowTaps[index] != kMissedRow) BlendKept(rowAt(index), *quad, quad->rows[quad->rowOf[index]]);
      }
      return;
    }
  }
  KeptQuad* keep = keeping.kept != nullptr && keeping.kept->DrawnBefore(keeping.key, columns, rowTaps)
                       ? &keeping.kept->Start(keeping.key, columns, rowTaps)
                       : nullptr;
  auto rows = RowsOf(sample, columns);
  std::vector<Rgba8> samples(columns.size());
  KeptRow sampledRow;
  const RowTap* sampled = nullptr;
  for (std::size_t index = 0; index < rowTaps.size(); ++index) {
    const RowTap& tap = rowTaps[index];
    if (tap == kMissedRow) continue;
    if (sampled == nullptr || !rows.SameSamples(tap, *sampled)) {
      const auto opaque = [](Rgba8 texel) { return texel.a == 255; };
      sampledRow.uniform = rows.SampleRow(tap, samples.data());
      if (sampledRow.uniform) {
        const Rgba8 texel = shade(samples.front());
        if (!shade.Identity()) std::fill(samples.begin(), samples.end(), texel);
        sampledRow.opaqueFirst = opaque(texel) ? 0 : samples.size();
        sampledRow.opaqueEnd = samples.size();
      } else {
        if (!shade.Identity()) {
          for (Rgba8& texel : samples) texel = shade(texel);
        }
        const auto opaqueStart = std::find_if(samples.begin(), samples.end(), opaque);
        sampledRow.opaqueFirst = static_cast<std::size_t>(opaqueStart - samples.begin());
        sampledRow.opaqueEnd =
            static_cast<std::size_t>(std::find_if_not(opaqueStart, samples.end(), opaque) - samples.begin());
      }
      sampled = &tap;
      if (keep != nullptr) {
        sampledRow.offset = keep->samples.size();
        keep->samples.insert(keep->samples.end(), samples.begin(),
                             sampledRow.uniform ? samples.begin() + 1 : samples.end());
        keep->rows.push_back(sampledRow);
        if (keep->samples.size() > keeping.kept->maxQuadTexels()) {
          keep->samples = {};
          keep = nullptr;
        }
      }
    }
    if (keep != nullptr) keep->rowOf[index] = static_cast<std::uint32_t>(keep->rows.size() - 1);
    BlendRow(rowAt(index), samples, sampledRow.opaqueFirst, sampledRow.opaqueEnd);
  }
  if (keep != nullptr) keeping.kept->Complete(*keep);
}

template <class Sample, class Shade, class Cover>
void Rasterize(const PixelRows& target, const PixelRect& clip, const TargetQuad& quad, const TexelWindow& window,
               const Sample& sample, const Shade& shade, const Cover& cover, const Keeping& keeping) {
  QuadMapping mapping;
  if (!MappingOf(clip.Intersect({0, 0, target.width, target.height}), quad, window, mapping)) return;
  if constexpr (!Cover::kNeedsUv) {
    if (mapping.Aligned()) {
      RasterizeAligned(target, mapping, sample, shade, keeping);
      return;
    }
  }
  RasterizeEachPixel(target, mapping, sample, shade, cover);
}

template <class Shade, class Cover>
void WithSampler(const PixelRows& target, const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint,
                 const Shade& shade, const Cover& cover, KeptSamples* kept) {
  if (paint.source == nullptr || paint.source->empty()) {
    const Rgba8 texel = paint.shading == QuadShading::MaskOut ? Rgba8{0, 0, 0, 0} : Rgba8{255, 255, 255, 255};
    Rasterize(target, clip, quad, paint.window, ConstantSample{texel}, shade, cover, Keeping{});
    return;
  }
  const TexelLimits limits = LimitsOf(paint.window, *paint.source);
  const Keeping keeping{kept, {paint.source->data(), kept != nullptr ? paint.source->ContentStamp() : 0, limits,
                               paint.filter, paint.shading, paint.tint}};
  if (paint.filter == FilterMode::Point) {
    Rasterize(target, clip, quad, paint.window, NearestSample{paint.source->data(), paint.source->width(), limits},
              shade, cover, keeping);
  } else {
    Rasterize(target, clip, quad, paint.window, BilinearSample{paint.source->data(), paint.source->width(), limits},
              shade, cover, keeping);
  }
}

template <class Cover>
void WithShade(const PixelRows& target, const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint,
               const Cover& cover, KeptSamples* kept) {
  if (paint.shading == QuadShading::MaskOut) {
    WithSampler(target, clip, quad, paint, MaskOutShade(paint.tint), cover, kept);
  } else {
    WithSampler(target, clip, quad, paint, TintShade(paint.tint), cover, kept);
  }
}

bool OpaqueTexels(const PixelSurface& source, const TexelLimits& limits) {
  for (int y = limits.minY; y <= limits.maxY; ++y) {
    const Rgba8* row = source.data() + static_cast<std::ptrdiff_t>(y) * source.width();
    if (!std::all_of(row + limits.minX, row + limits.maxX + 1, [](Rgba8 texel) { return texel.a == 255; })) return false;
  }
  return true;
}

}  // namespace

bool CoversOpaquely(const PixelRect& area, const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint) {
  if (paint.pending != nullptr) paint.pending->Get();
  if (paint.sector != nullptr || paint.shading != QuadShading::Tinted || paint.tint.a != 255) return false;
  QuadMapping mapping;
  if (area.empty() || !MappingOf(clip.Intersect(area), quad, paint.window, mapping) || !mapping.Aligned() ||
      mapping.box != area) {
    return false;
  }
  // Unturned, every row inside the quad has the same span, and the rows inside are one run.
  for (const int y : {area.y0, area.y1 - 1}) {
    const RowSpan span = mapping.SpanOf(y);
    if (span.first != 0 || span.end != area.x1 - area.x0) return false;
  }
  // Any sample of opaque texels is opaque, and a missing source is opaque white.
  return paint.source == nullptr || paint.source->empty() ||
         OpaqueTexels(*paint.source, LimitsOf(paint.window, *paint.source));
}

void DrawQuad(PixelSurface& target, const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint,
              KeptSamples* kept) {
  DrawQuad(PixelRows::Of(target), clip, quad, paint, kept);
}

void DrawQuad(const PixelRows& target, const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint,
              KeptSamples* kept) {
  if (paint.pending != nullptr) paint.pending->Get();
  if (paint.tint.a == 0 && paint.shading == QuadShading::Tinted) return;
  if (paint.sector != nullptr) {
    WithShade(target, clip, quad, paint, CoverSector{*paint.sector}, nullptr);
  } else {
    WithShade(target, clip, quad, paint, CoverAll{}, kept);
  }
}

}  // namespace stavo
