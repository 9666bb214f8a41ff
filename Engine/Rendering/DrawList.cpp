#include "Engine/Rendering/DrawList.h"

#include <algorithm>
#include <iterator>

namespace stavo {

bool DrawList::QuadCommand::operator==(const QuadCommand& other) const {
  return clip == other.clip && quad == other.quad && sourceStamp == other.sourceStamp && sector == other.sector &&
         (paint.source == nullptr) == (other.paint.source == nullptr) && paint.window == other.paint.window &&
         paint.filter == other.paint.filter && paint.tint == other.paint.tint && paint.shading == other.paint.shading;
}

void DrawList::Reset(int width, int height, RenderThreads& threads) {
  width_ = width;
  height_ = height;
  threads_ = &threads;
  commands_.clear();
  coverage_.clear();
  pending_.clear();
}

void DrawList::Fill(const PixelRect& area, Rgba8 colour) { commands_.emplace_back(FillCommand{area, colour}); }

void DrawList::Quad(const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint) {
  // A source still to be made has no stamp yet: it is taken once the source is made.
  if (paint.pending != nullptr && std::ranges::find(pending_, paint.pending) == pending_.end()) {
    pending_.push_back(paint.pending);
    threads_->Start([pending = paint.pending] { pending->Get(); });
  }
  QuadCommand command{clip, quad, paint,
                      paint.source != nullptr && paint.pending == nullptr ? paint.source->ContentStamp() : 0,
                      paint.sector != nullptr ? std::optional<QuadSector>(*paint.sector) : std::nullopt};
  command.paint.sector = nullptr;
  commands_.emplace_back(command);
}

void DrawList::Coverage(const CoverageMask& mask, const PixelRect& area, Rgba8 ink) {
  const std::size_t offset = coverage_.size();
  coverage_.insert(coverage_.end(), mask.values, mask.values + static_cast<std::ptrdiff_t>(mask.width) * mask.height);
  commands_.emplace_back(CoverageCommand{offset, mask.width, mask.height, mask.left, mask.top, area, ink});
}

void DrawList::FinishSources() {
  if (pending_.empty()) return;
  threads_->Finish();
  pending_.clear();
  for (Command& command : commands_) {
    auto* quad = std::get_if<QuadCommand>(&command);
    if (quad == nullptr || quad->paint.pending == nullptr) continue;
    quad->paint.pending = nullptr;
    quad->sourceStamp = quad->paint.source->ContentStamp();
  }
}

bool DrawList::DrawsTheSameAs(const DrawList& other) const {
  return width_ == other.width_ && height_ == other.height_ && commands_ == other.commands_ &&
         coverage_ == other.coverage_;
}

QuadPaint DrawList::QuadCommand::Paint() const {
  QuadPaint drawn = paint;
  drawn.sector = sector ? &*sector : nullptr;
  return drawn;
}

bool DrawList::WritesEveryPixelFirst() const {
  const auto* fill = commands_.empty() ? nullptr : std::get_if<FillCommand>(&commands_.front());
  const PixelRect all{0, 0, width_, height_};
  return fill != nullptr && fill->area.Intersect(all) == all;
}

void DrawList::DrawInto(PixelSurface& target, KeptSamples* kept) const {
  const std::optional<Rgba8> unwritten = target.TakeUnwrittenFill();
  SurfaceTarget surface(target, kept);
  DrawRows(surface, {0, 0, width_, height_}, unwritten);
}

void DrawList::DrawInto(PixelSurface& target, RasterBands& bands, RenderThreads& threads) const {
  // Every source is made and has its stamp before the bands start, so that they only read them.
  for (const Command& command : commands_) {
    const auto* quad = std::get_if<QuadCommand>(&command);
    if (quad == nullptr || quad->paint.source == nullptr) continue;
    if (quad->paint.pending != nullptr) quad->paint.pending->Get();
    quad->paint.source->ContentStamp();
  }
  // A new target's colour is written by each band into its own rows, where nothing covers it first.
  const std::optional<Rgba8> unwritten = target.TakeUnwrittenFill();
  const PixelRows rows = PixelRows::Of(target);
  bands.Draw(width_, height_, threads, [&](const PixelRect& band, KeptSamples& kept) {
    SurfaceTarget surface(rows, &kept);
    DrawRows(surface, band, unwritten);
  });
}

void DrawList::DrawRows(SurfaceTarget& surface, const PixelRect& rows, std::optional<Rgba8> unwritten) const {
  if (unwritten && !WritesEveryPixelFirst()) surface.Fill(rows, *unwritten);
  for (auto command = commands_.begin(); command != commands_.end(); ++command) {
    if (const auto* fill = std::get_if<FillCommand>(&*command)) {
      // A camera's clear under a picture that hides all of it (a full-screen background) would only
      // cost a pass over the screen's memory.
      const auto* next = std::next(command) != commands_.end() ? std::get_if<QuadCommand>(&*std::next(command)) : nullptr;
      if (next == nullptr || !CoversOpaquely(fill->area, next->clip, next->quad, next->Paint())) {
        surface.Fill(fill->area.Intersect(rows), fill->colour);
      }
    } else if (const auto* quad = std::get_if<QuadCommand>(&*command)) {
      surface.Quad(quad->clip.Intersect(rows), quad->quad, quad->Paint());
    } else if (const auto* coverage = std::get_if<CoverageCommand>(&*command)) {
      const PixelRect area = coverage->area.Intersect(rows);
      if (area.empty()) continue;
      surface.Coverage({coverage_.data() + coverage->offset, coverage->width, coverage->height, coverage->left,
                        coverage->top},
                       area, coverage->ink);
    }
  }
}

}  // namespace stavo
