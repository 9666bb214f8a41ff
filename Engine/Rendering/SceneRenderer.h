#pragma once
// Turns the running engine's scene into pixels, in software, the same headless and in a window. The
// host calls RenderScreen in the render phase with a surface of the screen's size; cameras with a
// target texture draw through RenderCamera when asked (Camera::Render). Main thread.

#include "Engine/Rendering/PixelSurface.h"

namespace stavo {

class Camera;

// The screen as the player sees it: every enabled camera without target texture in depth order (lower
// first), each with its sprites and its camera-space canvases, then the overlay canvases by sorting
// order. With no camera the screen is black under the overlays. The frame is recorded first and drawn
// only when it differs from the last one drawn or `target` does not hold that one (its pixels were
// written since, or another frame went into it); otherwise the target is left untouched (its content
// stamp stays). Drawn over the last frame, it notes in the target where the pixels changed
// (PixelSurface::ChangedSince).
void RenderScreen(PixelSurface& target);

// One camera's view into `target`: its viewport cleared as its clear flags say, its sprites in drawing
// order, then the canvases drawn in its space. As for the screen, the view is recorded first and drawn
// only when it differs from the last one drawn into a camera's target, or that target does not hold
// it (another one, or written since).
void RenderCamera(const Camera& camera, PixelSurface& target);

}  // namespace stavo
