#pragma once
// A large drawing split across its target's rows into bands that the renderer's threads and the main
// one draw at once. Each band draws the part of every command inside its rows; no pixel depends on
// which other rows are drawn with it, so the pixels are those of drawing the whole on one thread. Each
// band keeps the samples of its own rows (KeptSamples.h) within its share of the bounds, as the same
// band of the next frame draws the same part of each quad. Owned by the engine's renderer; main thread.

#include <cstddef>
#include <functional>
#include <vector>

#include "Engine/Rendering/KeptSamples.h"
#include "Engine/Rendering/PixelRect.h"
#include "Engine/Rendering/RenderThreads.h"

namespace stavo {

class RasterBands {
 public:
  // A target of fewer pixels (a window's) is drawn whole: its frames are quick enough on one thread, and
  // the bands' hand-over and the work they each repeat would add to their processor time.
  static constexpr long kMinPixels = 1L << 20;

  // Whether a target of this size is drawn in bands on `threads`.
  bool Split(int width, int height, RenderThreads& threads) const;
  // Calls draw(rows, kept) for each band of a target of this size at once on `threads`, and returns
  // once all are drawn. Only when Split holds.
  void Draw(int width, int height, RenderThreads& threads,
            const std::function<void(const PixelRect& rows, KeptSamples& kept)>& draw);

 private:
  std::vector<KeptSamples> kept_;
};

}  // namespace stavo
