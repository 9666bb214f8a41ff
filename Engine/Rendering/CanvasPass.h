#pragma once
// The UI's part of drawing a frame. The engine's renderer knows no canvas: the UI library installs its
// pass on the engine when its first canvas wakes, and the renderer calls it in the render phase. Main
// thread.

#include "Engine/Rendering/DrawTarget.h"

namespace stavo {

class Camera;

class CanvasPass {
 public:
  virtual ~CanvasPass() = default;
  // The canvases drawn in `camera`'s space, after the camera's sprites, into the camera's target.
  virtual void DrawCameraCanvases(const Camera& camera, DrawTarget& target) = 0;
  // The overlay canvases over the finished screen.
  virtual void DrawOverlayCanvases(DrawTarget& target) = 0;
};

}  // namespace stavo
