#pragma once
// The quad raster's row sampler for unturned bilinear quads: a row of samples for a target row, from
// the column taps found once per quad. Where the four texels of a sample have one alpha, its formula
// splits exactly into a horizontal half, (256 - fx)·left + fx·right per channel (at most 255 · 256, so
// 16 bits hold it), and a vertical one, ((256 - fy)·top + fy·bottom) >> 16: the sum expands to the
// four-weight one term by term. The horizontal halves of a source row are found once for all target
// rows that read it (two kept, looked up by their texels, as gradients repeat rows), and the vertical
// half runs over whole rows in 16-bit lanes. Samples whose texels' alphas differ (rims) take the
// four-weight formula, so every sample is the one BilinearSample::At gives. A source row of one
// texel across the window (a vertical gradient stretched over the screen) has the texel as every
// half, so two such rows of one alpha give one sample for the whole row, found once. One per quad,
// borrowing the sampler and the taps for its life.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Rendering/QuadSampling.h"

namespace stavo::raster {

class BilinearRows {
 public:
  BilinearRows(const BilinearSample& sample, std::span<const ColumnTap> columns);

  bool SameSamples(const RowTap& a, const RowTap& b) const { return sample_.SameSamples(a, b); }
  // Writes one sample per column tap; true when they are all the same.
  bool SampleRow(const RowTap& row, Rgba8* out);

 private:
  struct Half {
    const Rgba8* source = nullptr;
    // Each channel's horizontal half H as H / 256 and H % 256, four to a column, so that the
    // vertical half runs in 16-bit lanes: with wt + wb = 256, (wt·Ht + wb·Hb) >> 16 is
    // (wt·highT + wb·highB + ((wt·lowT + wb·lowB) >> 8)) >> 8, where no partial sum passes 65535.
    std::vector<std::uint8_t> high;
    std::vector<std::uint8_t> low;
    // The alpha of both texels where they have the same, else -1.
    std::vector<std::int16_t> pairAlpha;
    // Where pairAlpha is -1.
    std::vector<std::size_t> mixedColumns;
    // The one texel of a source row that has no other across the window.
    std::optional<Rgba8> uniform;
  };

  // The halves of a source row, from the kept ones when one has the same texels; `keep` is not
  // overwritten.
  const Half& HalfOf(const Rgba8* source, const Half* keep);
  void MixWhereAlphasDiffer(const RowTap& row, const Half& top, const Half& bottom, Rgba8* out) const;

  const BilinearSample& sample_;
  std::span<const ColumnTap> columns_;
  Half halves_[2];
  int next_ = 0;
};

}  // namespace stavo::raster
