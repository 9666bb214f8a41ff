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
  void DrawCameraCanvases(const Camera& camera, DrawTarget& target) override;
  void DrawOverlayCanvases(DrawTarget& target) override;

 private:
  void DrawEntries(DrawTarget& target);

  // Kept so that frames reuse its memory.
  std::vector<UIDrawEntry> entries_;
};

}  // namespace stavo
