/*
 * Finds the shaded rows of earlier quads by key and taps, and bounds what is kept. A quad's first
 * drawing leaves only a sighting; later Start gives it a place to fill, and Find returns it once
 * Complete has marked it. Find and Start stamp lastUse from the shared clock_, which decides whose
 * place Start reuses and whose samples Complete drops.
 */
#include "Engine/Rendering/KeptSamples.h"

#include <algorithm>

namespace stavo {

using raster::KeptQuad;

namespace {

// Compares lengths and each tap, so a match in Find never rests on a hash.
bool SameTaps(const KeptQuad& quad, std::span<const raster::ColumnTap> columns, std::span<const raster::RowTap> rowTaps) {
  return std::ranges::equal(quad.columns, columns) && std::ranges::equal(quad.rowTaps, rowTaps);
}

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  return hash;
}

std::uint64_t HashOfTaps(std::span<const raster::ColumnTap> columns, std::span<const raster::RowTap> rowTaps) {
  std::uint64_t hash = Mixed(columns.size(), rowTaps.size());
  for (const raster::ColumnTap& column : columns) {
    // Going through 32 unsigned bits keeps a negative x0 from spreading its sign over x1 in the
    // upper half.
    hash = Mixed(hash, static_cast<std::uint32_t>(column.x0) | std::uint64_t{static_cast<std::uint32_t>(column.x1)} << 32);
    hash = Mixed(hash, static_cast<std::uint32_t>(column.fx));
  }
  for (const raster::RowTap& row : rowTaps) {
    hash = Mixed(hash, reinterpret_cast<std::uintptr_t>(row.top));
    hash = Mixed(hash, reinterpret_cast<std::uintptr_t>(row.bottom));
    hash = Mixed(hash, static_cast<std::uint32_t>(row.fy));
  }
  return hash;
}

// The emptied quad keeps its place in quads_, counting no texels, until Start reuses it.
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

bool KeptSamples::DrawnBefore(const raster::SamplesKey& key, std::span<const raster::ColumnTap> columns,
                              std::span<const raster::RowTap> rowTaps) {
  const Sighting sighting{key, HashOfTaps(columns, rowTaps)};
  const auto seen = std::ranges::find_if(
      sightings_, [&](const Sighting& other) { return other.key == sighting.key && other.taps == sighting.taps; });
  if (seen != sightings_.end()) return true;
  if (sightings_.size() < kMaxQuads) {
    sightings_.push_back(sighting);
  } else {
    // Once 64 are held the oldest is overwritten: the 65th sighting takes slot 0, the 66th slot 1.
    sightings_[nextSighting_] = sighting;
    nextSighting_ = (nextSighting_ + 1) % kMaxQuads;
  }
  return false;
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
  // With the default bound of 1048576 texels, four quads of 262144 just fit; a fifth makes
  // 1310720, and one is given up.
  while (texels > maxTexels_) {
    KeptQuad* oldest = nullptr;
    for (const auto& kept : quads_) {
      // Quads without samples are passed over, as dropping them would not lower the sum.
      if (kept.get() != &quad && !kept->samples.empty() && (oldest == nullptr || kept->lastUse < oldest->lastUse)) {
        oldest = kept.get();
      }
    }
    // Only the quad just completed still holds samples: it stays even above the bound, and the
    // loop ends.
    if (oldest == nullptr) return;
    texels -= oldest->samples.size();
    GiveUp(*oldest);
  }
}

}  // namespace stavo
