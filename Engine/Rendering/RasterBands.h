#pragma once
// A large drawing split across its target's rows into bands that the renderer's threads and the main
// one draw at once. Each band draws the part of every command inside its rows; no pixel depends on
// which other rows are drawn with it, so the pixels are those of drawing the whole on one thread. Each
// band keeps the samples of its own rows (KeptSamples.h) within its share of the bounds, as the same
// band of the next frame draws the same part of each quad. A drawing that is certain to be drawn can
// be drawn while it is still being recorded: the threads then draw each band's part of the commands
// recorded so far, in order, and the main thread joins in once the recording ends. Owned by the
// engine's renderer; main thread, but for the band tasks it hands to the threads.

#include <cstddef>
#include <functional>
#include <mutex>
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

  // Draws the commands [first, end) of a drawing over the band's rows; `first` 0 starts the band.
  using DrawPart = std::function<void(const PixelRect& rows, KeptSamples& kept, std::size_t first, std::size_t end)>;

  RasterBands() = default;
  RasterBands(const RasterBands&) = delete;
  RasterBands& operator=(const RasterBands&) = delete;

  // Whether a target of this size is drawn in bands on `threads`.
  bool Split(int width, int height, RenderThreads& threads) const;
  // Calls draw(rows, kept) for each band of a target of this size at once on `threads`, and returns
  // once all are drawn. Only when Split holds.
  void Draw(int width, int height, RenderThreads& threads,
            const std::function<void(const PixelRect& rows, KeptSamples& kept)>& draw);

  // Starts drawing a target of this size in bands on `threads` (only when Split holds) while its
  // commands are still being recorded: none is drawable yet. `draw` and what it reads live until End.
  void Begin(int width, int height, RenderThreads& threads, DrawPart draw);
  // The commands [0, drawable) are recorded for good: the bands draw them on the threads.
  void Extend(std::size_t drawable);
  // The drawing has `count` commands: draws the rest of every band with the threads and the calling
  // one, and returns once every band has drawn all of them.
  void End(std::size_t count);
  // How many commands every band has drawn since Begin.
  std::size_t DrawnByAll() const;

 private:
  struct BandProgress {
    std::size_t drawn = 0;
    bool begun = false;
    // A task for the band is handed over or running: only it draws the band.
    bool busy = false;
  };

  std::size_t Count(RenderThreads& threads);
  PixelRect RowsOf(std::size_t band, int width, int height) const;
  // Hands a task to the threads for each band with commands to draw and none handed over.
  void HandOut(std::size_t drawable, bool ending);
  // Draws the band while it has commands to draw, then leaves it to the next hand-out.
  void DrawAlong(std::size_t band);

  std::vector<KeptSamples> kept_;

  // While drawing along a recording; the progress under the mutex.
  RenderThreads* threads_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  DrawPart draw_;
  mutable std::mutex mutex_;
  std::vector<BandProgress> progress_;
  std::size_t drawable_ = 0;
  bool ending_ = false;
};

}  // namespace stavo
