#include "Engine/UI/UICanvasPass.h"

#include "Engine/UI/Graphic.h"

namespace stavo {

void UICanvasPass::DrawCameraCanvases(const Camera& camera, DrawTarget& target) {
  CollectUIDraws(&camera, entries_);
  DrawEntries(target);
}

void UICanvasPass::DrawOverlayCanvases(DrawTarget& target) {
  CollectUIDraws(nullptr, entries_);
  DrawEntries(target);
}

void UICanvasPass::DrawEntries(DrawTarget& target) {
  const ScreenRect bounds{{0, 0}, {static_cast<float>(target.width()), static_cast<float>(target.height())}};
  for (const UIDrawEntry& entry : entries_) {
    if (entry.graphic == nullptr || entry.alpha <= 0) continue;
    const ScreenRect clip = entry.clip.Intersect(bounds);
    if (clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) continue;
    UIDrawContext context{target, entry.rect, clip, entry.scale, entry.alpha, entry.tint};
    entry.graphic->Draw(context);
  }
}

}  // namespace stavo
