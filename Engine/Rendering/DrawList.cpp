#include "Engine/Rendering/DrawList.h"

#include <algorithm>

namespace stavo {

bool DrawList::QuadCommand::operator==(const QuadCommand& other) const {
  return clip == other.clip && quad == other.quad && sourceStamp == other.sourceStamp && sector == other.sector &&
         (paint.source == nullptr) == (other.paint.source == nullptr) && paint.window == other.paint.window &&
         paint.filter == other.paint.filter && paint.tint == other.paint.tint && paint.shading == other.paint.shading;
}

void DrawList::Reset(int width, int height) {
  width_ = width;
  height_ = height;
  commands_.clear();
  coverage_.clear();
}

void DrawList::Fill(const PixelRect& area, Rgba8 colour) { commands_.emplace_back(FillCommand{area, colour}); }

void DrawList::Quad(const PixelRect& clip, const TargetQuad& quad, const QuadPaint& paint) {
  QuadCommand command{clip, quad, paint, paint.source != nullptr ? paint.source->ContentStamp() : 0,
                      paint.sector != nullptr ? std::optional<QuadSector>(*paint.sector) : std::nullopt};
  command.paint.sector = nullptr;
  commands_.emplace_back(command);
}

void DrawList::Coverage(const CoverageMask& mask, const PixelRect& area, Rgba8 ink) {
  const std::size_t offset = coverage_.size();
  coverage_.insert(coverage_.end(), mask.values, mask.values + static_cast<std::ptrdiff_t>(mask.width) * mask.height);
  commands_.emplace_back(CoverageCommand{offset, mask.width, mask.height, mask.left, mask.top, area, ink});
}

bool DrawList::DrawsTheSameAs(const DrawList& other) const {
  return width_ == other.width_ && height_ == other.height_ && commands_ == other.commands_ &&
         coverage_ == other.coverage_;
}

void DrawList::DrawInto(PixelSurface& target) const {
  SurfaceTarget surface(target);
  for (const Command& command : commands_) {
    if (const auto* fill = std::get_if<FillCommand>(&command)) {
      surface.Fill(fill->area, fill->colour);
    } else if (const auto* quad = std::get_if<QuadCommand>(&command)) {
      QuadPaint paint = quad->paint;
      paint.sector = quad->sector ? &*quad->sector : nullptr;
      surface.Quad(quad->clip, quad->quad, paint);
    } else if (const auto* coverage = std::get_if<CoverageCommand>(&command)) {
      surface.Coverage({coverage_.data() + coverage->offset, coverage->width, coverage->height, coverage->left,
                        coverage->top},
                       coverage->area, coverage->ink);
    }
  }
}

}  // namespace stavo
