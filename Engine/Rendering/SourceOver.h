#pragma once
// Source-over blending with straight alpha, as the quad raster puts its samples on a target: one
// pixel at a time (inline, for the per-pixel loop) or a row of samples at once. Any thread, on rows
// no other thread touches.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "Engine/Rendering/PixelSurface.h"

namespace stavo::raster {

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

// Source over a row of the target, samples[k] over row[k]; the samples [opaqueFirst, opaqueEnd) are
// opaque, so that run is a straight copy.
void BlendRow(Rgba8* row, std::span<const Rgba8> samples, std::size_t opaqueFirst, std::size_t opaqueEnd);

}  // namespace stavo::raster
