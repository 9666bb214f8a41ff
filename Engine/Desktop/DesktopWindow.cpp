/*
 * Opens an SDL window and shows frames in it by one of two ways, settled once at construction: an
 * accelerated renderer with a texture, or the window's own surface. An empty renderer_ marks the
 * second way, and the size query, the renderer's name and Present branch on it. Present ties the
 * rest together: it compares content stamps, works out the changed part and hands the frame to the
 * chosen way.
 */
#include "Engine/Desktop/DesktopWindow.h"

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Console.h"
#include "Engine/Desktop/DesktopError.h"
#include "Engine/Desktop/WindowSurfaceCopy.h"

namespace stavo {
namespace {

SdlWindow OpenWindow(const WindowOptions& options) {
  SdlWindow window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) throw DesktopError(std::string("The window did not open: ") + SDL_GetError());
  return window;
}

// Mesa's names for its rasterisers that run on the processor.
bool IsSoftwareRasteriser(std::string_view glRenderer) {
  return glRenderer.find("llvmpipe") != std::string_view::npos || glRenderer.find("softpipe") != std::string_view::npos ||
         glRenderer.find("Software Rasterizer") != std::string_view::npos;
}

// Whether an accelerated renderer is OpenGL that a software rasteriser draws; its context is current
// right after it was made.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // The prefix test also takes in SDL's OpenGL ES renderers, whose names begin the same way. Other
  // renderers are not asked, as glGetString needs a current GL context.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up at run time, so this code needs no link to a GL library. If the function or the name
  // is not to be had, the renderer is kept.
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto* name = getString != nullptr ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  return name != nullptr && IsSoftwareRasteriser(name);
}

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

// An accelerated renderer, or none where the window's own surface is the better way to show frames.
SdlRenderer OpenRenderer(SDL_Window* window) {
  SdlRenderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // SDL does not allow a window's surface to be used beside a renderer on the same window, so a
  // rejected renderer is destroyed before the surface is asked for.
  if (renderer && (IsSoftwareRenderer(renderer.get()) || DrawsOnTheProcessor(renderer.get()))) renderer.reset();
  if (!renderer) {
    // Else SDL would show the window surface through GL, as a texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Asked for here so that a window which can show nothing fails in the constructor rather than
    // at its first frame.
    if (SDL_GetWindowSurface(window) == nullptr) {
      throw DesktopError(std::string("No renderer works in the window: ") + SDL_GetError());
    }
  }
  return renderer;
}

}  // namespace

// window_ is declared before renderer_, so it is open when OpenRenderer takes it, and it is
// destroyed again if OpenRenderer throws.
DesktopWindow::DesktopWindow(const WindowOptions& options)
    : window_(OpenWindow(options)), renderer_(OpenRenderer(window_.get())) {}

ScreenFacts DesktopWindow::Screen() const {
  const PixelSize drawable = DrawableSize();
  ScreenFacts facts;
  facts.width = drawable.width;
  facts.height = drawable.height;
  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  facts.dpi = display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : 0;
  return facts;
}

PixelSize DesktopWindow::DrawableSize() const {
  PixelSize size;
  if (!renderer_) {
    SDL_GetWindowSizeInPixels(window_.get(), &size.width, &size.height);
  } else if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0) {
    // Window coordinates stand in for pixels when the renderer does not tell its output size.
    size = LogicalSize();
  }
  return size;
}

PixelSize DesktopWindow::LogicalSize() const {
  PixelSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

bool DesktopWindow::EnsureTexture(int width, int height) {
  if (texture_ && width == textureWidth_ && height == textureHeight_) return true;
  // A failed creation leaves the texture empty, so the next frame shown tries again.
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height));
  textureWidth_ = texture_ ? width : 0;
  textureHeight_ = texture_ ? height : 0;
  return static_cast<bool>(texture_);
}

std::string DesktopWindow::RendererName() const {
  // The window's surface is what SDL's software renderer would draw into.
  if (!renderer_) return "software";
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "";
}

bool DesktopWindow::ShowThroughRenderer(const PixelSurface& frame) {
  // The chain stops at the first call that fails. The null rectangles in the copy mean the whole
  // texture and the whole target, which is what stretches the frame.
  const bool shown = EnsureTexture(frame.width(), frame.height()) &&
                     SDL_UpdateTexture(texture_.get(), nullptr, frame.data(), frame.pitch()) == 0 &&
                     SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr) == 0;
  SDL_RenderPresent(renderer_.get());
  return shown;
}

bool DesktopWindow::ShowOnSurface(const PixelSurface& frame, const PixelRect& changed) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) return false;
  const PixelRect whole{0, 0, frame.width(), frame.height()};
  // A surface other than the last one holds nothing of the earlier frame, so copying only
  // `changed` would leave the rest of it unwritten.
  const std::optional<SDL_Rect> written = CopyToWindowSurface(frame, *surface, surface == shownSurface_ ? changed : whole);
  // After a failed copy no surface counts as shown, so the next copy takes the whole frame.
  shownSurface_ = written ? surface : nullptr;
  // An empty rectangle means there was nothing to write, which counts as shown without an update.
  return written && (SDL_RectEmpty(&*written) || SDL_UpdateWindowSurfaceRects(window_.get(), &*written, 1) == 0);
}

void DesktopWindow::Present(const PixelSurface& frame) {
  // An empty shownStamp_ equals no stamp, so after PresentAgain the frame passes here and counts
  // as changed all over.
  if (frame.empty() || shownStamp_ == frame.ContentStamp()) return;
  const PixelRect changed = shownStamp_ ? frame.ChangedSince(*shownStamp_) : PixelRect{0, 0, frame.width(), frame.height()};
  const bool shown = renderer_ ? ShowThroughRenderer(frame) : ShowOnSurface(frame, changed);
  if (!shown && !reportedFailure_) {
    Console::LogWarning(std::string("A frame could not be shown in the window: ") + SDL_GetError());
    reportedFailure_ = true;
  }
  // Set after a failure too: the same pixels are not tried again until they change or PresentAgain
  // clears the stamp.
  shownStamp_ = frame.ContentStamp();
}

}  // namespace stavo
