#include "Engine/Rendering/DrawList.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "Engine/Rendering/Texture.h"

namespace stavo {
namespace {

// While drawing while recording, the bands are told of new commands once these cover a 32nd of the
// drawing's pixels: often enough to keep up with the recording, seldom enough that handing them over
// costs the main thread little.
constexpr long kTellShare = 32;

long PixelsOf(const PixelRect& area) { return area.empty() ? 0 : static_cast<long>(area.x1 - area.x0) * (area.y1 - area.y0); }

// The quad's box of whole pixels inside the clip, which holds every pixel it may write (as the
// rasteriser bounds it); all of the clip for a coordinate that is no finite number.
PixelRect BoundsOf(const PixelRect& clip, const TargetQuad& quad) {
  const float xs[] = {quad.corner.x, quad.corner.x + quad.axisU.x, quad.corner.x + quad.axisV.x,
                      quad.corner.x + quad.axisU.x + quad.axisV.x};
  const float ys[] = {quad.corner.y, quad.corner.y + quad.axisU.y, quad.corner.y + quad.axisV.y,
                      quad.corner.y + quad.axisU.y + quad.axisV.y};
  const auto finite = [](float value) { return std::isfinite(value); };
  if (!std::ranges::all_of(xs, finite) || !std::ranges::all_of(ys, finite)) return clip;
  const auto [left, right] = std::minmax_element(std::begin(xs), std::end(xs));
  const auto [top, bottom] = std::minmax_element(std::begin(ys), std::end(ys));
  // Bounded before it becomes a pixel.
  const auto edge = [](float value) { return static_cast<int>(std::fmax(std::fmin(value, 1e8f), -1e8f)); };
  return PixelRect{edge(std::floor(*left)), edge(std::floor(*top)), edge(std::ceil(*right)), edge(std::ceil(*bottom))}
      .Intersect(clip);
}

}  // namespace

bool DrawList::QuadCommand::operator==(const QuadCommand& other) const {
  return clip == other.clip && quad == other.quad && sourceStamp == other.sourceStamp && sector == other.sector &&
         (paint.source == nullptr) == (other.paint.source == nullptr) && paint.window == other.paint.window &&
         paint.filter == other.paint.filter && paint.tint == other.paint.tint && paint.shading == other.paint.shading;
}

bool DrawList::CoverageCommand::operator==(const CoverageCommand& other) const {
  return width == other.width && height == other.height && left == other.left && top == other.top &&
         area == other.area && ink == other.ink &&
         std::equal(values, values + static_cast<std::ptrdiff_t>(width) * height, other.values);
}

void DrawList::Reset(int width, int height, RenderThreads& threads) {
  width_ = width;
  height_ = height;
  threads_ = &threads;
  commands_.clear();
  coverage_.Clear();
  pending_.clear();
}

void DrawList::DrawWhileRecording(PixelSurface& target, RasterBands& bands) {
  along_ = &bands;
  untold_ = 0;
  told_ = 0;
  // As DrawInto: the target's colour goes into each band's own rows unless the drawing covers it.
  const std::optional<Rgba8> unwritten = target.TakeUnwrittenFill();
  bands.Begin(width_, height_, *threads_,
              [this, rows = PixelRows::Of(target), unwritten](const PixelRect& band, KeptSamples& kept, std::size_t first,
                                                              std::size_t end) {
                SurfaceTarget surface(rows, &kept);
                DrawRows(surface, band, unwritten, first, end);
              });
}

void DrawList::FinishDrawing() {
  if (along_ == nullptr) return;
  along_->End(commands_.size());
  along_ = nullptr;
}

long DrawList::FillCommand::Pixels() const { return PixelsOf(area); }

PixelRect DrawList::QuadCommand::Bounds() const { return BoundsOf(clip, quad); }

long DrawList::QuadCommand::Pixels() const { return PixelsOf(Bounds()); }

long DrawList::CoverageCommand::Pixels() const { return PixelsOf(area); }

void DrawList::Recorded() {
  if (along_ == nullptr) return;
  untold_ += std::visit([](const auto& command) { return command.Pixels(); }, commands_.back());
  if (untold_ < static_cast<long>(width_) * height_ / kTellShare) return;
  // The bands stop before a quad whose picture is still being made, rather than make it themselves
  // while the threads could make it beside them. A fill just before one is drawn in the meantime (the
  // first pass over a new frame's memory, while its background is being decoded); one recorded last
  // waits for the command after it, which may hide it (DrawRows).
  std::size_t drawable = told_;
  for (const Command& command : commands_.Elements(told_, commands_.size())) {
    const auto* quad = std::get_if<QuadCommand>(&command);
    if (quad != nullptr && quad->paint.pending != nullptr && !quad->paint.pending->Made()) break;
    ++drawable;
  }
  while (drawable == commands_.size() && drawable > told_ && std::holds_alternative<FillCommand>(commands_[drawable - 1])) {
    --drawable;
  }
  if (drawable == told_) return;
  untold_ = 0;
  told_ = drawable;
  along_->Extend(drawable);
}

void DrawList::Fill(const PixelRect& area, Rgba8 colour) {
  commands_.push_back(FillCommand{area, colour});
  Recorded();
}

void DrawList::StartMaking(DeferredPixels* source) {
  if (std::ranges::find(pending_, source) != pending_.end()) return;
  pending_.push_back(source);
  threads_->Start([source] { source->Get(); });
}

void DrawList::WillShow(const Texture& picture) {
  if (DeferredPixels* source = picture.pendingPixels()) StartMaking(source);
}

void DrawList::Quad(const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint) {
  // A source still to be made has no stamp yet: it is taken once the source is made.
  if (paint.pending != nullptr) StartMaking(paint.pending);
  QuadCommand command{clip, quad, paint,
                      paint.source != nullptr && paint.pending == nullptr ? paint.source->ContentStamp() : 0,
                      paint.sector != nullptr ? std::optional<QuadSector>(*paint.sector) : std::nullopt};
  command.paint.sector = nullptr;
  commands_.push_back(std::move(command));
  Recorded();
}

void DrawList::Coverage(const CoverageMask& mask, const PixelRect& area, Rgba8 ink) {
  const std::uint8_t* values = coverage_.Add(mask.values, static_cast<std::size_t>(mask.width) * mask.height);
  commands_.push_back(CoverageCommand{values, mask.width, mask.height, mask.left, mask.top, area, ink});
  Recorded();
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
  return width_ == other.width_ && height_ == other.height_ && commands_ == other.commands_;
}

// A pixel outside the bounds of every command that differs meets the same commands in the same order
// in both drawings, so it ends the same.
PixelRect DrawList::AreaDrawnUnlike(const DrawList& other) const {
  const PixelRect all{0, 0, width_, height_};
  if (width_ != other.width_ || height_ != other.height_) return all;
  const std::size_t mine = commands_.size();
  const std::size_t theirs = other.commands_.size();
  std::size_t first = 0;
  const auto others = other.commands_.Elements(0, std::min(mine, theirs));
  for (auto at = others.begin(); const Command& command : commands_.Elements(0, std::min(mine, theirs))) {
    if (!(command == *at++)) break;
    ++first;
  }
  std::size_t last = 0;
  while (first + last < std::min(mine, theirs) && commands_[mine - 1 - last] == other.commands_[theirs - 1 - last]) {
    ++last;
  }
  PixelRect area;
  const auto bound = [&](const StableList<Command>& commands, std::size_t end) {
    for (const Command& command : commands.Elements(first, end)) {
      area = area.Bound(std::visit([](const auto& drawn) { return drawn.Bounds(); }, command).Intersect(all));
    }
  };
  bound(commands_, mine - last);
  bound(other.commands_, theirs - last);
  return area;
}

QuadPaint DrawList::QuadCommand::Paint() const {
  QuadPaint drawn = paint;
  drawn.sector = sector ? &*sector : nullptr;
  return drawn;
}

bool DrawList::WritesEveryPixelFirst(std::size_t end) const {
  const auto* fill = end == 0 ? nullptr : std::get_if<FillCommand>(&commands_[0]);
  const PixelRect all{0, 0, width_, height_};
  return fill != nullptr && fill->area.Intersect(all) == all;
}

void DrawList::DrawInto(PixelSurface& target, KeptSamples* kept) const {
  const std::optional<Rgba8> unwritten = target.TakeUnwrittenFill();
  SurfaceTarget surface(target, kept);
  DrawRows(surface, {0, 0, width_, height_}, unwritten, 0, commands_.size());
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
    DrawRows(surface, band, unwritten, 0, commands_.size());
  });
}

void DrawList::DrawRows(SurfaceTarget& surface, const PixelRect& rows, std::optional<Rgba8> unwritten,
                        std::size_t first, std::size_t end) const {
  if (first == 0 && unwritten && !WritesEveryPixelFirst(end)) surface.Fill(rows, *unwritten);
  const auto part = commands_.Elements(first, end);
  for (auto at = part.begin(); at != part.end(); ++at) {
    const Command& command = *at;
    if (const auto* fill = std::get_if<FillCommand>(&command)) {
      // A camera's clear under a picture that hides all of it (a full-screen background) would only
      // cost a pass over the screen's memory.
      const auto after = std::next(at);
      const auto* next = after != part.end() ? std::get_if<QuadCommand>(&*after) : nullptr;
      if (next == nullptr || !CoversOpaquely(fill->area, next->clip, next->quad, next->Paint())) {
        surface.Fill(fill->area.Intersect(rows), fill->colour);
      }
    } else if (const auto* quad = std::get_if<QuadCommand>(&command)) {
      surface.Quad(quad->clip.Intersect(rows), quad->quad, quad->Paint());
    } else if (const auto* coverage = std::get_if<CoverageCommand>(&command)) {
      const PixelRect area = coverage->area.Intersect(rows);
      if (area.empty()) continue;
      surface.Coverage({coverage->values, coverage->width, coverage->height, coverage->left, coverage->top}, area,
                       coverage->ink);
    }
  }
}

}  // namespace stavo
