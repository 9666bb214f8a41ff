#pragma once
// The scene of a game frame in the portrait shape of the game, shared by the render and window
// benchmarks: a 5 × 5 board of cells with a block on each (50 sprites, scaled, bilinear) under a camera
// whose view is 19.2 units high, and an overlay canvas laid out at 1080 × 1920 (scaled with the screen)
// with a bar across the top, a sliced panel and three sliced buttons. The tiles look like the game's
// art: a vertical gradient, flat across, with soft rounded corners.

#include <memory>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture2D.h"

namespace Plovix::Bench {

struct GameFrameScene {
  std::shared_ptr<stavo::Texture2D> cellTexture;
  std::shared_ptr<stavo::Texture2D> blockTexture;
  std::shared_ptr<stavo::Texture2D> panelTexture;
  // The block of the board's centre, for frames in which something moves.
  stavo::Ref<stavo::SpriteRenderer> centreBlock;
};

// Builds the scene in the running engine; its first frame is still to come.
GameFrameScene BuildGameFrameScene(stavo::Engine& engine);

}  // namespace Plovix::Bench
