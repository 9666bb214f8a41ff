/*
 * Blends a row of samples over target pixels, two at a time wherever both destination pixels are
 * opaque. BlendRow cuts the row into a blended head, a copied opaque run and a blended tail.
 * BlendSpan does the two blended parts and leaves the remaining pixels to the one-pixel Blend.
 */
#include "Engine/Rendering/SourceOver.h"

#include <algorithm>
#include <cstring>

#include "Engine/Rendering/PixelLanes.h"

namespace stavo::raster {
namespace {

// Blend over a run of pixels. Over an opaque destination its formula holds for every source alpha (0
// keeps the destination, 255 replaces it), so pairs of opaque pixels take it without branches.
void BlendSpan(Rgba8* row, std::span<const Rgba8> samples) {
  std::size_t k = 0;
  for (; k + 2 <= samples.size(); k += 2) {
    std::uint64_t sourceWord;
    std::uint64_t destinationWord;
    std::memcpy(&sourceWord, samples.data() + k, sizeof sourceWord);
    std::memcpy(&destinationWord, row + k, sizeof destinationWord);
    // One destination pixel that is not opaque sends both through Blend, because the lane formula
    // below ignores the destination's alpha.
    if ((destinationWord & 0xFF000000FF000000) != 0xFF000000FF000000) {
      Blend(row[k], samples[k]);
      Blend(row[k + 1], samples[k + 1]);
      continue;
    }
    const auto source = __builtin_convertvector(std::bit_cast<PixelPairBytes>(sourceWord), PixelPairLanes);
    const auto destination = __builtin_convertvector(std::bit_cast<PixelPairBytes>(destinationWord), PixelPairLanes);
    const PixelPairLanes alpha = __builtin_shufflevector(source, source, 3, 3, 3, 3, 7, 7, 7, 7);
    // Stretches 255 to 256, so a full source gives (s * 256 + d * 0) >> 8 = s exactly.
    const PixelPairLanes weight = alpha + (alpha >> 7);
    const PixelPairLanes mixed = (source * weight + destination * (256 - weight)) >> 8;
    const std::uint64_t mixedWord = std::bit_cast<std::uint64_t>(__builtin_convertvector(mixed, PixelPairBytes));
    // The alpha lanes were mixed like colours (source alpha 128 over 255 gives 191), so both are
    // set back to 255.
    destinationWord = mixedWord | 0xFF000000FF000000;
    std::memcpy(static_cast<void*>(row + k), &destinationWord, sizeof destinationWord);
  }
  if (k < samples.size()) Blend(row[k], samples[k]);
}

}  // namespace

// Needs opaqueFirst <= opaqueEnd <= samples.size(); equal bounds copy nothing.
void BlendRow(Rgba8* row, std::span<const Rgba8> samples, std::size_t opaqueFirst, std::size_t opaqueEnd) {
  BlendSpan(row, samples.first(opaqueFirst));
  std::copy(samples.begin() + static_cast<std::ptrdiff_t>(opaqueFirst),
            samples.begin() + static_cast<std::ptrdiff_t>(opaqueEnd), row + opaqueFirst);
  BlendSpan(row + opaqueEnd, samples.subspan(opaqueEnd));
}

}  // namespace stavo::raster
