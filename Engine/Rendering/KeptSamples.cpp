#include "Engine/Rendering/KeptSamples.h"

#include <algorithm>

namespace stavo {

using raster::KeptQuad;

namespace {

bool SameTaps(const KeptQuad& quad, std::span<const raster::ColumnTap> columns, std::span<const raster::RowTap> rowTaps) {
  return std::ranges::equal(quad.columns, columns) && std::ranges::equal(quad.rowTaps, rowTaps);
}

void GiveUp(KeptQuad& quad) {
  quad.complete = false;
  quad.samples = {};
  quad.rows = {};
}

}  // namespace

const KeptQuad* KeptSamples::Find(const raster::SamplesKey& key, std::span<const raster::ColumnTap> columns,
                                  std::span<const raster::RowTap> rowTaps) {
  for (const auto& quad : quads_) {
    if (quad->complete && quad->key == key && SameTaps(*quad, columns, rowTaps)) {
      quad->lastUse = ++clock_;
      return quad.get();
    }
  }
  return nullptr;
}

KeptQuad& KeptSamples::Start(const raster::SamplesKey& key, std::span<const raster::ColumnTap> columns,
                             std::span<const raster::RowTap> rowTaps) {
  if (quads_.size() < kMaxQuads) {
    quads_.push_back(std::make_unique<KeptQuad>());
  } else {
    // The least recently used goes to the back, where the new one is made.
    std::iter_swap(std::ranges::min_element(quads_, {}, [](const auto& quad) { return quad->lastUse; }), quads_.end() - 1);
  }
  KeptQuad& quad = *quads_.back();
  quad.key = key;
  quad.columns.assign(columns.begin(), columns.end());
  quad.rowTaps.assign(rowTaps.begin(), rowTaps.end());
  quad.rowOf.resize(rowTaps.size());
  quad.rows.clear();
  quad.samples.clear();
  quad.complete = false;
  quad.lastUse = ++clock_;
  return quad;
}

void KeptSamples::Complete(KeptQuad& quad) {
  quad.complete = true;
  std::size_t texels = 0;
  for (const auto& kept : quads_) texels += kept->samples.size();
  while (texels > kMaxTexels) {
    KeptQuad* oldest = nullptr;
    for (const auto& kept : quads_) {
      if (kept.get() != &quad && !kept->samples.empty() && (oldest == nullptr || kept->lastUse < oldest->lastUse)) {
        oldest = kept.get();
      }
    }
    if (oldest == nullptr) return;
    texels -= oldest->samples.size();
    GiveUp(*oldest);
  }
}

}  // namespace stavo
