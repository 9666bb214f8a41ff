#pragma once
// The game's window: resizable, presenting each frame's pixels through SDL's accelerated renderer with
// vsync where the machine has one, and straight onto the window's own surface otherwise (also where
// the accelerated one is OpenGL drawn by a software rasteriser, as under a virtual display, which would
// spend more of the processor on the one textured quad than the whole copy costs, or SDL's software
// renderer, which would copy the frame into a texture and blit that onto the same surface). Through
// the renderer the pixels go up through one streaming texture of the drawable size, made anew when
// that size changes. Either way they go only when they are not the ones the window shows already (by
// the surface's content stamp), unless the window system asked for them again; onto the window's
// surface only the part of them that changed since the frame it shows goes (PixelSurface::ChangedSince).
// Main thread; needs the video subsystem for its whole life.

#include <cstdint>
#include <optional>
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

  // Shows the surface stretched over the whole drawable, unless it is the one shown last with the same
  // pixels. A frame that cannot be shown is dropped; the first such failure goes to the console.
  void Present(const PixelSurface& frame);
  // The next Present shows its frame whatever was shown before: the window was uncovered or resized.
  void PresentAgain() { shownStamp_.reset(); }
  // SDL's name of the renderer the window presents with ("opengl", ...), "software" on the window's surface.
  std::string RendererName() const;

 private:
  bool EnsureTexture(int width, int height);
  bool ShowThroughRenderer(const PixelSurface& frame);
  // `changed`: where the frame may differ from the one the window shows.
  bool ShowOnSurface(const PixelSurface& frame, const PixelRect& changed);

  SdlWindow window_;
  // None when frames go onto the window's surface.
  SdlRenderer renderer_;
  SdlTexture texture_;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  bool reportedFailure_ = false;
  // The content stamp of the frame on the window; none until one is shown or while it must be again.
  std::optional<std::uint64_t> shownStamp_;
  // The window's surface that frame went onto: another one (SDL made it anew) takes all of the next.
  const SDL_Surface* shownSurface_ = nullptr;
};

}  // namespace stavo
