#pragma once
// What drawing keeps per engine: the active render texture, the sprites read from assets, the UI's
// canvas pass and the renderer's scratch lists. Owned by the engine; main thread.

#include <memory>
#include <vector>

#include "Engine/Rendering/CanvasPass.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/SpriteDrawOrder.h"
#include "Engine/Rendering/SpriteLibrary.h"

namespace stavo {

struct RenderingState {
  std::shared_ptr<RenderTexture> activeRenderTexture;
  SpriteLibrary sprites;
  // None until the UI library installs it.
  std::shared_ptr<CanvasPass> canvasPass;
  // The renderer's list of this drawing's sprites, kept so that frames reuse its memory.
  std::vector<SpriteDrawItem> spriteDraws;
};

}  // namespace stavo
