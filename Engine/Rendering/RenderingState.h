#pragma once
// What drawing keeps per engine: the active render texture, the sprites read from assets, the UI's
// canvas pass, the renderer's scratch lists and the screen's last frame. Owned by the engine; main thread.

#include <memory>
#include <vector>

#include "Engine/Rendering/CanvasPass.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/SpriteDrawOrder.h"
#include "Engine/Rendering/SpriteLibrary.h"

namespace stavo {

// The screen's frames as drawings: the one recorded now, and the one last drawn into a screen surface
// with that surface's content stamp after it, so that a frame which would draw the same into the
// same pixels draws nothing.
struct ScreenDrawings {
  DrawList recording;
  DrawList shown;
  std::uint64_t shownStamp = 0;
};

struct RenderingState {
  std::shared_ptr<RenderTexture> activeRenderTexture;
  SpriteLibrary sprites;
  // None until the UI library installs it.
  std::shared_ptr<CanvasPass> canvasPass;
  // The renderer's list of this drawing's sprites, kept so that frames reuse its memory.
  std::vector<SpriteDrawItem> spriteDraws;
  ScreenDrawings screen;
};

}  // namespace stavo
