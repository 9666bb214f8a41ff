#pragma once
// The rows of samples that unturned quads were drawn with, kept for the quads drawn after them: the
// tiles of a board, the pieces of like buttons and the pictures of a frame that did not move since
// the last one read the same texels at the same phase, and blend the kept rows instead of sampling
// again. A quad's rows are kept whole or not at all, under what fixes every one of its samples: the
// picture (its pixels and its content stamp, so that a picture changed or made since never matches),
// the window's clamp limits, the filter, the shading, and the column and row taps. Rows whose samples
// are all alike keep one sample. A quad is kept from the second time it is drawn, so that a frame
// drawn once (a start's first one) does not copy its samples for frames that never come. Bounded in
// quads and samples: the least recently used go first. One per drawing owner (the engine's renderer,
// and each band of its drawings split in bands, RasterBands.h); one thread at a time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Rendering/QuadSampling.h"

namespace stavo {

namespace raster {

// Which picture and shading the samples come from.
struct SamplesKey {
  const Rgba8* pixels = nullptr;
  std::uint64_t stamp = 0;
  TexelLimits limits{};
  FilterMode filter = FilterMode::Bilinear;
  QuadShading shading = QuadShading::Tinted;
  Rgba8 tint;
  bool operator==(const SamplesKey&) const = default;
};

// One distinct row of shaded samples: `uniform` rows hold one sample for all columns.
struct KeptRow {
  std::size_t offset = 0;
  bool uniform = false;
  std::size_t opaqueFirst = 0;
  std::size_t opaqueEnd = 0;
};

struct KeptQuad {
  SamplesKey key;
  std::vector<ColumnTap> columns;
  // One per row of the quad's box; rows the quad misses hold kMissedRow.
  std::vector<RowTap> rowTaps;
  // Per row of the box, its entry in `rows` (unread for missed rows).
  std::vector<std::uint32_t> rowOf;
  std::vector<KeptRow> rows;
  std::vector<Rgba8> samples;
  // Whether every row is in; a quad given up while drawn is never found.
  bool complete = false;
  std::uint64_t lastUse = 0;
};

// The tap of a row the quad misses.
inline constexpr RowTap kMissedRow{nullptr, nullptr, -1};

}  // namespace raster

class KeptSamples {
 public:
  // A quad's samples take at most this many texels, all quads kept at most kMaxTexels.
  static constexpr std::size_t kMaxQuadTexels = std::size_t{1} << 18;
  static constexpr std::size_t kMaxTexels = std::size_t{1} << 20;

  KeptSamples() = default;
  // Keeping a share of the bounds (the samples of one band of a drawing's rows): at most `maxTexels`
  // for all quads, and no more than kMaxQuadTexels or that for one.
  explicit KeptSamples(std::size_t maxTexels) : maxQuadTexels_(std::min(kMaxQuadTexels, maxTexels)), maxTexels_(maxTexels) {}

  // Beyond this many texels, a quad's samples are not kept.
  std::size_t maxQuadTexels() const { return maxQuadTexels_; }

  // The complete kept quad drawn with exactly these taps, or null.
  const raster::KeptQuad* Find(const raster::SamplesKey& key, std::span<const raster::ColumnTap> columns,
                               std::span<const raster::RowTap> rowTaps);
  // Whether a quad with this key and these taps was drawn before, recorded when not: the first
  // drawing of a quad keeps nothing.
  bool DrawnBefore(const raster::SamplesKey& key, std::span<const raster::ColumnTap> columns,
                   std::span<const raster::RowTap> rowTaps);
  // An empty quad to fill with the rows of the one being drawn, in place of the least recently used
  // one when all places are taken; Complete says when it is full.
  raster::KeptQuad& Start(const raster::SamplesKey& key, std::span<const raster::ColumnTap> columns,
                          std::span<const raster::RowTap> rowTaps);
  // Marks the quad found from now on, and gives up the least recently used others while all of them
  // hold more than the bound.
  void Complete(raster::KeptQuad& quad);

 private:
  static constexpr std::size_t kMaxQuads = 64;

  // A quad drawn: its key, and its taps by a hash (one that collides only keeps a quad at its first
  // drawing).
  struct Sighting {
    raster::SamplesKey key;
    std::uint64_t taps = 0;
  };

  std::size_t maxQuadTexels_ = kMaxQuadTexels;
  std::size_t maxTexels_ = kMaxTexels;
  std::vector<std::unique_ptr<raster::KeptQuad>> quads_;
  // The last kMaxQuads sightings, the next one replacing the one at `nextSighting_` once all are taken.
  std::vector<Sighting> sightings_;
  std::size_t nextSighting_ = 0;
  std::uint64_t clock_ = 0;
};

}  // namespace stavo
