#pragma once
// What drawing keeps per engine: the active render texture, the sprites read from assets, the UI's
// canvas pass, the world's cameras, the renderer's scratch lists, the samples of the quads drawn last,
// the last drawings of the screen and of the cameras' textures, and the renderer's own threads. Owned
// by the engine; main thread.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Rendering/CanvasPass.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/KeptSamples.h"
#include "Engine/Rendering/RasterBands.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/RenderThreads.h"
#include "Engine/Rendering/SpriteDrawOrder.h"
#include "Engine/Rendering/SpriteLibrary.h"
#include "Engine/Scene/World.h"

namespace stavo {

class Camera;

// Drawings kept for one kind of target: the one recorded now, and the one last drawn with the content
// stamps of the targets that hold it drawn, so that a drawing which would draw the same into the same
// pixels draws nothing, and one drawn over them knows where it changes them. A few targets, the latest
// last, as the same frame may go into more than one (a screenshot's beside the window's).
struct KeptDrawings {
  static constexpr std::size_t kHolders = 4;

  DrawList recording;
  DrawList shown;
  std::vector<std::uint64_t> shownStamps;

  bool Shows(std::uint64_t stamp) const { return std::ranges::find(shownStamps, stamp) != shownStamps.end(); }
  // The target with this stamp holds `shown` drawn too.
  void AddHolder(std::uint64_t stamp) {
    if (shownStamps.size() == kHolders) shownStamps.erase(shownStamps.begin());
    shownStamps.push_back(stamp);
  }
};

struct RenderingState {
  std::shared_ptr<RenderTexture> activeRenderTexture;
  SpriteLibrary sprites;
  // None until the UI library installs it.
  std::shared_ptr<CanvasPass> canvasPass;
  // The world's cameras as the screen's frames last looked for them.
  KeptComponentsOfType<Camera> cameras;
  // The renderer's list of this drawing's sprites, kept so that frames reuse its memory.
  std::vector<SpriteDrawItem> spriteDraws;
  // The screen's frames.
  KeptDrawings screen;
  // What cameras drew into their target textures, the last of any.
  KeptDrawings cameraTargets;
  // The samples of the quads drawn last, which the screen's frames and the cameras' drawings share.
  KeptSamples keptSamples;
  // The renderer's own threads, and the bands of the large drawings they draw with the main thread.
  RenderThreads threads;
  RasterBands bands;
};

}  // namespace stavo
