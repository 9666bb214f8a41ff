/*
 * Splits a large drawing into bands of rows, one for each task the threads can run at once, and
 * draws them in parallel. A finished drawing goes through Draw in one call; one still being
 * recorded needs Begin, then Extend as commands settle, then End. Extend and End raise the shared
 * command count under the mutex and start a task for each idle band that is behind, which draws
 * until it has caught up.
 */
#include "Engine/Rendering/RasterBands.h"

#include <algorithm>
#include <array>
#include <utility>

namespace stavo {

bool RasterBands::Split(int width, int height, RenderThreads& threads) const {
  return static_cast<long>(width) * height >= kMinPixels && threads.Width() > 1;
}

std::size_t RasterBands::Count(RenderThreads& threads) {
  const std::size_t count = threads.Width();
  // RowsOf divides by the size of kept_, so this has to run before any band's rows are computed.
  if (kept_.size() != count) {
    kept_.clear();
    for (std::size_t band = 0; band < count; ++band) kept_.emplace_back(KeptSamples::kMaxTexels / count);
  }
  return count;
}

PixelRect RasterBands::RowsOf(std::size_t band, int width, int height) const {
  const auto rowAt = [&](std::size_t edge) {
    // Neighbouring bands compute their common edge alike, so no row is lost or drawn twice: 1081
    // rows in 4 bands have the edges 0, 270, 540, 810 and 1081.
    return static_cast<int>(static_cast<long>(height) * static_cast<long>(edge) / static_cast<long>(kept_.size()));
  };
  return {0, rowAt(band), width, rowAt(band + 1)};
}

void RasterBands::Draw(int width, int height, RenderThreads& threads,
                       const std::function<void(const PixelRect& rows, KeptSamples& kept)>& draw) {
  threads.Run(Count(threads), [&](std::size_t band) { draw(RowsOf(band, width, height), kept_[band]); });
}

void RasterBands::Begin(int width, int height, RenderThreads& threads, DrawPart draw) {
  const std::size_t count = Count(threads);
  threads_ = &threads;
  width_ = width;
  height_ = height;
  draw_ = std::move(draw);
  std::lock_guard lock(mutex_);
  progress_.assign(count, {});
  drawable_ = 0;
  ending_ = false;
}

void RasterBands::Extend(std::size_t drawable) { HandOut(drawable, false); }

void RasterBands::End(std::size_t count) {
  HandOut(count, true);
  threads_->Finish();
  draw_ = nullptr;
  threads_ = nullptr;
}

std::size_t RasterBands::DrawnByAll() const {
  std::lock_guard lock(mutex_);
  std::size_t drawn = drawable_;
  for (const BandProgress& band : progress_) drawn = std::min(drawn, band.drawn);
  return drawn;
}

void RasterBands::HandOut(std::size_t drawable, bool ending) {
  // At most one band for each thread and the main one.
  std::array<std::size_t, RenderThreads::kMaxThreads + 1> idle{};
  std::size_t idleCount = 0;
  {
    std::lock_guard lock(mutex_);
    drawable_ = std::max(drawable_, drawable);
    ending_ = ending;
    for (std::size_t band = 0; band < progress_.size(); ++band) {
      BandProgress& progress = progress_[band];
      // A drawing that ends without commands still gets one draw call for each band, with the
      // range 0 to 0.
      if (progress.busy || (progress.drawn == drawable_ && (progress.begun || !ending))) continue;
      progress.busy = true;
      idle[idleCount++] = band;
    }
  }
  // Start may run the task right here, and DrawAlong locks the mutex, so the lock above must be
  // released first.
  for (std::size_t index = 0; index < idleCount; ++index) {
    threads_->Start([this, band = idle[index]] { DrawAlong(band); });
  }
}

void RasterBands::DrawAlong(std::size_t band) {
  const PixelRect rows = RowsOf(band, width_, height_);
  std::unique_lock lock(mutex_);
  BandProgress& progress = progress_[band];
  while (progress.drawn < drawable_ || (ending_ && !progress.begun)) {
    const std::size_t first = progress.drawn;
    // Copied because Extend may raise drawable_ while the lock is released: if it grows from 20 to
    // 35 during the draw, the next turn draws 20 to 35.
    const std::size_t end = drawable_;
    progress.begun = true;
    lock.unlock();
    draw_(rows, kept_[band], first, end);
    lock.lock();
    progress.drawn = end;
  }
  // Cleared under the same lock as the last loop test, so commands added later find the band idle
  // and hand it out again.
  progress.busy = false;
}

}  // namespace stavo
