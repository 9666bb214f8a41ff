#include "Engine/Rendering/RasterBands.h"

namespace stavo {

bool RasterBands::Split(int width, int height, RenderThreads& threads) const {
  return static_cast<long>(width) * height >= kMinPixels && threads.Width() > 1;
}

void RasterBands::Draw(int width, int height, RenderThreads& threads,
                       const std::function<void(const PixelRect& rows, KeptSamples& kept)>& draw) {
  const std::size_t count = threads.Width();
  if (kept_.size() != count) {
    kept_.clear();
    for (std::size_t band = 0; band < count; ++band) kept_.emplace_back(KeptSamples::kMaxTexels / count);
  }
  const auto rowAt = [&](std::size_t band) {
    return static_cast<int>(static_cast<long>(height) * static_cast<long>(band) / static_cast<long>(count));
  };
  threads.Run(count, [&](std::size_t band) { draw({0, rowAt(band), width, rowAt(band + 1)}, kept_[band]); });
}

}  // namespace stavo
