#include "Engine/UI/UICanvasPass.h"

#include <optional>

#include "Engine/Rendering/Texture.h"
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
  const auto visibleClip = [&](const UIDrawEntry& entry) -> std::optional<ScreenRect> {
    if (entry.graphic == nullptr || entry.alpha <= 0) return std::nullopt;
    const ScreenRect clip = entry.clip.Intersect(bounds);
    if (clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) return std::nullopt;
    return clip;
  };
  // Pictures still to be decoded are started before anything is drawn, so that they are made while
  // the texts before them are laid out rather than once the drawing reaches them.
  for (const UIDrawEntry& entry : entries_) {
    if (const Texture* picture = entry.graphic != nullptr ? entry.graphic->Picture() : nullptr; picture && visibleClip(entry)) {
      target.WillShow(*picture);
    }
  }
  for (const UIDrawEntry& entry : entries_) {
    const std::optional<ScreenRect> clip = visibleClip(entry);
    if (!clip) continue;
    UIDrawContext context{target, entry.rect, *clip, entry.scale, entry.alpha, entry.tint};
    entry.graphic->Draw(context);
  }
}

}  // namespace stavo
