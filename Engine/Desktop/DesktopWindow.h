#pragma once
// The game's window: resizable, presenting each frame's pixels through SDL's accelerated renderer with
// vsync where the machine has one, through its software renderer otherwise. The pixels go up through one
// streaming texture of the drawable size, made anew when that size changes. Main thread; needs the video
// subsystem for its whole life.

#include <cstdint>
#include <string>

#include "Engine/Desktop/SdlHandles.h"
#include "Engine/Host/EngineConfig.h"
#include "Engine/Rendering/PixelSurface.h"

namespace stavo {

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct WindowOptions {
  std::string title;
  // In window coordinates; the drawable may hold more pixels on a high-density display.
  int width = 540;
  int height = 960;
};

class DesktopWindow {
 public:
  // Throws DesktopError with SDL's reason when the window or every renderer fails.
  explicit DesktopWindow(const WindowOptions& options);

  // The drawable's size in pixels and the display's dpi (0 when it does not say).
  ScreenFacts Screen() const;
  PixelSize DrawableSize() const;
  // In window coordinates, which mouse positions come in.
  PixelSize LogicalSize() const;
  std::uint32_t Id() const { return SDL_GetWindowID(window_.get()); }
  bool IsMinimised() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0; }

  // Shows the surface stretched over the whole drawable. A frame that cannot be shown is dropped; the
  // first such failure goes to the console.
  void Present(const PixelSurface& frame);

 private:
  bool EnsureTexture(int width, int height);

  SdlWindow window_;
  SdlRenderer renderer_;
  SdlTexture texture_;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  bool reportedFailure_ = false;
};

}  // namespace stavo
