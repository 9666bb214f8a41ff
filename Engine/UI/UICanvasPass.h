#pragma once
// The UI's part of the engine's renderer: each group of canvases drawn element by element, every
// graphic given its screen rectangle, clip, scale and inherited alpha. Installed on the engine by the
// first canvas that wakes; main thread, in the render phase.

#include <vector>

#include "Engine/Rendering/CanvasPass.h"
#include "Engine/UI/UIDrawList.h"

namespace stavo {

class UICanvasPass final : public CanvasPass {
 public:
  void DrawCameraCanvases(const Camera& camera, PixelSurface& target) override;
  void DrawOverlayCanvases(PixelSurface& target) override;

 private:
  void DrawEntries(PixelSurface& target);

  // Kept so that frames reuse its memory.
  std::vector<UIDrawEntry> entries_;
};

}  // namespace stavo
