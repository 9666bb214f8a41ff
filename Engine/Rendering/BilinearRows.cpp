/*
 * Samples a picture row by row with bilinear filtering, splitting the work into a horizontal half,
 * cached per source row, and a vertical half that blends two of them. SampleRow gets both from
 * HalfOf, blends them channel by channel, and lets MixWhereAlphasDiffer overwrite the columns
 * where the alphas rule that plain blend out. Neighbouring output rows reuse the source rows they
 * share. The cache changes with each new source row, so one object cannot serve two threads at
 * once.
 */
#include "Engine/Rendering/BilinearRows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "Engine/Rendering/PixelLanes.h"

namespace stavo::raster {
namespace {

// Sixteen channels (four columns) at a time, in lanes whatever the optimisation level; the halves
// have room for a whole last four, of which only `count` bytes are written out.
using SixteenLanes = std::uint16_t __attribute__((vector_size(32)));
using SixteenBytes = std::uint8_t __attribute__((vector_size(16)));

// Each horizontal sum H is at most 65280 and comes split into a high and a low byte, so that the
// blend fits 16-bit lanes. The result is exactly (H top · (256 - fy) + H bottom · fy) >> 16: the
// high bytes add up to at most 255 · 256 = 65280, and the low part, shifted down by 8, adds at
// most 255, which makes 65535.
void VerticalHalf(const std::uint8_t* highTop, const std::uint8_t* lowTop, const std::uint8_t* highBottom,
                  const std::uint8_t* lowBottom, int fy, std::size_t count, std::uint8_t* bytes) {
  const auto topWeight = static_cast<std::uint16_t>(256 - fy);
  const auto bottomWeight = static_cast<std::uint16_t>(fy);
  const auto sum = [&](std::size_t i) {
    SixteenBytes halves[4];
    std::memcpy(&halves[0], highTop + i, sizeof(SixteenBytes));
    std::memcpy(&halves[1], highBottom + i, sizeof(SixteenBytes));
    std::memcpy(&halves[2], lowTop + i, sizeof(SixteenBytes));
    std::memcpy(&halves[3], lowBottom + i, sizeof(SixteenBytes));
    const SixteenLanes high = __builtin_convertvector(halves[0], SixteenLanes) * topWeight +
                              __builtin_convertvector(halves[1], SixteenLanes) * bottomWeight;
    const SixteenLanes low = __builtin_convertvector(halves[2], SixteenLanes) * topWeight +
                             __builtin_convertvector(halves[3], SixteenLanes) * bottomWeight;
    return __builtin_convertvector((high + (low >> 8)) >> 8, SixteenBytes);
  };
  std::size_t i = 0;
  for (; i + sizeof(SixteenBytes) <= count; i += sizeof(SixteenBytes)) {
    const SixteenBytes sixteen = sum(i);
    std::memcpy(bytes + i, &sixteen, sizeof sixteen);
  }
  if (i < count) {
    // The load runs past count into the rounded-up buffers, but the copy stops at count, since the
    // output need not have that room: five columns are written as 16 bytes, then 4.
    const SixteenBytes last = sum(i);
    std::memcpy(bytes + i, &last, count - i);
  }
}

}  // namespace

BilinearRows::BilinearRows(const BilinearSample& sample, std::span<const ColumnTap> columns)
    : sample_(sample), columns_(columns) {
  // Room for a whole last four columns, which the vertical loop reads at once (the horizontal one
  // writes two).
  const std::size_t bytes = (columns.size() + 3) / 4 * 16;
  for (Half& half : halves_) {
    half.high.resize(bytes);
    half.low.resize(bytes);
    half.pairAlpha.resize(columns.size());
  }
}

// Fills one output row and returns true if it took the one-colour path. False does not mean that
// the pixels differ.
bool BilinearRows::SampleRow(const RowTap& row, Rgba8* out) {
  const Half& top = HalfOf(row.top, nullptr);
  const Half& bottom = HalfOf(row.bottom, &top);
  if (top.uniform && bottom.uniform && top.uniform->a == bottom.uniform->a) {
    // Every half is 256 times the texel and no column mixes: the vertical half of one column.
    const auto mix = [&](std::uint8_t upper, std::uint8_t lower) {
      return static_cast<std::uint8_t>(((256 - row.fy) * upper + row.fy * lower) >> 8);
    };
    const Rgba8 upper = *top.uniform;
    const Rgba8 lower = *bottom.uniform;
    std::fill_n(out, columns_.size(), Rgba8{mix(upper.r, lower.r), mix(upper.g, lower.g), mix(upper.b, lower.b), upper.a});
    return true;
  }
  auto* bytes = reinterpret_cast<std::uint8_t*>(out);
  const std::size_t count = columns_.size() * 4;
  if (&top == &bottom || row.fy == 0) {
    // The bottom half weighs nothing, or the same as the top: the sum is 256·Ht, whose >> 16 is high.
    std::copy_n(top.high.begin(), count, bytes);
  } else {
    VerticalHalf(top.high.data(), top.low.data(), bottom.high.data(), bottom.low.data(), row.fy, count, bytes);
  }
  MixWhereAlphasDiffer(row, top, bottom, out);
  return false;
}

// pairAlpha holds the alpha that a column's left and right texels share, or -1 if they differ. A
// column is mixed anew from its four texels unless all four alphas are equal.
void BilinearRows::MixWhereAlphasDiffer(const RowTap& row, const Half& top, const Half& bottom, Rgba8* out) const {
  const auto mix = [&](std::size_t k) {
    const ColumnTap& column = columns_[k];
    out[k] = BilinearSample::Mix(row.top[column.x0], row.top[column.x1], row.bottom[column.x0], row.bottom[column.x1],
                                 column.fx, row.fy);
  };
  // Rows with the same alphas (most of a picture) differ only where a pair does.
  if (&top == &bottom || top.pairAlpha == bottom.pairAlpha) {
    for (const std::size_t k : top.mixedColumns) mix(k);
    return;
  }
  const auto mixIfDiffering = [&](std::size_t k) {
    // Two values of -1 are equal and still need mixing, hence the first test.
    if (top.pairAlpha[k] < 0 || top.pairAlpha[k] != bottom.pairAlpha[k]) mix(k);
  };
  // Eight columns at a time, most of which agree.
  using AlphaLanes = std::int16_t __attribute__((vector_size(16)));
  std::size_t k = 0;
  for (; k + 8 <= columns_.size(); k += 8) {
    AlphaLanes upper;
    AlphaLanes lower;
    std::memcpy(&upper, top.pairAlpha.data() + k, sizeof upper);
    std::memcpy(&lower, bottom.pairAlpha.data() + k, sizeof lower);
    // A true lane is all ones, so two 64-bit words tell at once whether one of the eight columns
    // needs mixing.
    const auto differing = std::bit_cast<std::array<std::uint64_t, 2>>((upper < 0) | (upper != lower));
    if ((differing[0] | differing[1]) == 0) continue;
    for (std::size_t column = k; column < k + 8; ++column) mixIfDiffering(column);
  }
  for (; k < columns_.size(); ++k) mixIfDiffering(k);
}

// Returns the horizontal half of a source row, from the two cached ones if it is there. The half
// given as keep is not overwritten, because SampleRow still holds a reference to it: with rows A
// and B cached and A's slot next in line, asking for A and C puts C in B's slot.
const BilinearRows::Half& BilinearRows::HalfOf(const Rgba8* source, const Half* keep) {
  for (Half& half : halves_) {
    if (half.source != nullptr && SameTexels(half.source, source, sample_.limits)) return half;
  }
  Half& half = &halves_[next_] == keep ? halves_[1 - next_] : halves_[next_];
  next_ = &half == &halves_[0] ? 1 : 0;
  // Only the pointer is kept to recognise the row, so its texels must not change between calls.
  half.source = source;
  half.mixedColumns.clear();
  const Rgba8* first = source + sample_.limits.minX;
  const Rgba8* end = source + sample_.limits.maxX + 1;
  half.uniform.reset();
  if (std::all_of(first, end, [&](Rgba8 texel) { return Same(texel, *first); })) {
    half.uniform = *first;
    const auto word = std::bit_cast<std::uint32_t>(*first);
    for (std::size_t k = 0; k < columns_.size(); ++k) std::memcpy(half.high.data() + 4 * k, &word, sizeof word);
    std::fill(half.low.begin(), half.low.end(), std::uint8_t{0});
    std::fill(half.pairAlpha.begin(), half.pairAlpha.end(), std::int16_t{first->a});
    return half;
  }
  const auto texel = [&](int x) { return std::uint64_t{std::bit_cast<std::uint32_t>(source[x])}; };
  const auto pairAlpha = [&](std::size_t column, std::uint64_t lefts, std::uint64_t rights, int shift) {
    // Alpha is the fourth byte of a texel, so on a little-endian machine it starts at bit 24 for
    // the first column and bit 56 for the second.
    const auto leftAlpha = static_cast<std::int16_t>((lefts >> shift) & 255);
    if (leftAlpha == static_cast<std::int16_t>((rights >> shift) & 255)) {
      half.pairAlpha[column] = leftAlpha;
      return;
    }
    half.pairAlpha[column] = -1;
    half.mixedColumns.push_back(column);
  };
  // Two columns at a time: at most 255 · 256 per channel, so 16-bit lanes hold the sums.
  for (std::size_t k = 0; k < columns_.size(); k += 2) {
    const ColumnTap& first = columns_[k];
    // An odd last column is paired with itself; the spare result lands in the padding.
    const ColumnTap& second = k + 1 < columns_.size() ? columns_[k + 1] : first;
    const std::uint64_t lefts = texel(first.x0) | texel(second.x0) << 32;
    const std::uint64_t rights = texel(first.x1) | texel(second.x1) << 32;
    if (lefts == rights) {
      // Flat across both pairs, as most of a picture is: H is 256 times the texel.
      constexpr std::uint64_t kNoRemainder = 0;
      std::memcpy(half.high.data() + 4 * k, &lefts, sizeof lefts);
      std::memcpy(half.low.data() + 4 * k, &kNoRemainder, sizeof kNoRemainder);
    } else {
      const auto a = static_cast<std::uint16_t>(first.fx);
      const auto b = static_cast<std::uint16_t>(second.fx);
      const PixelPairLanes rightWeight{a, a, a, a, b, b, b, b};
      // Texels 10 and 21 with fx 64 give 10 · 192 + 21 · 64 = 3264, stored as high 12 and low 192.
      const PixelPairLanes sum =
          __builtin_convertvector(std::bit_cast<PixelPairBytes>(lefts), PixelPairLanes) * (256 - rightWeight) +
          __builtin_convertvector(std::bit_cast<PixelPairBytes>(rights), PixelPairLanes) * rightWeight;
      const auto highBytes = __builtin_convertvector(sum >> 8, PixelPairBytes);
      const auto lowBytes = __builtin_convertvector(sum & 255, PixelPairBytes);
      std::memcpy(half.high.data() + 4 * k, &highBytes, sizeof highBytes);
      std::memcpy(half.low.data() + 4 * k, &lowBytes, sizeof lowBytes);
    }
    pairAlpha(k, lefts, rights, 24);
    if (k + 1 < columns_.size()) pairAlpha(k + 1, lefts, rights, 56);
  }
  return half;
}

}  // namespace stavo::raster
