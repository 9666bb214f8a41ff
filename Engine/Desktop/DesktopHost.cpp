#include "Engine/Desktop/DesktopHost.h"

#include <SDL.h>

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Desktop/DesktopError.h"
#include "Engine/Desktop/DesktopEvents.h"
#include "Engine/Desktop/DesktopWindow.h"
#include "Engine/Desktop/SdlSubsystem.h"
#include "Engine/Host/RealTimeLoop.h"
#include "Engine/Rendering/PngCodec.h"

namespace stavo {
namespace {

// Without a display SDL falls back to its drivers that show nothing; they count as a display only when
// asked for by name (SDL_VIDEODRIVER, as the tests ask for "offscreen").
bool IsInvisibleDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

std::unique_ptr<SdlSubsystem> StartVideo() {
  // The mouse is finger 0 by itself; SDL must not send it a second time as a touch.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && IsInvisibleDriver(driver) && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    throw DesktopError(std::string("SDL found no display, only its '") + driver + "' video driver");
  }
  return video;
}

EngineConfig WithScreen(EngineConfig config, const ScreenFacts& screen) {
  config.screen = screen;
  return config;
}

}  // namespace

DesktopHost::DesktopHost(EngineConfig config, DesktopOptions options)
    : video_(StartVideo()),
      window_(std::make_unique<DesktopWindow>(WindowOptions{config.application.productName, options.width, options.height})),
      engine_(std::make_unique<Engine>(WithScreen(std::move(config), window_->Screen()))),
      events_(std::make_unique<DesktopEvents>(*engine_, *window_)),
      drawFrame_(std::move(options.drawFrame)) {
  engine_->SetPlatform(this);
  engine_->Boot();
}

DesktopHost::~DesktopHost() {
  engine_->SetPlatform(nullptr);
  events_.reset();
  engine_.reset();
}

bool DesktopHost::SaveScreenshot(const std::filesystem::path& file) const {
  return !frame_.empty() && WritePngFile(frame_, file);
}

std::uint32_t DesktopHost::WindowId() const { return window_->Id(); }

std::string DesktopHost::RendererName() const { return window_->RendererName(); }

int DesktopHost::Run(std::optional<int> maxFrames) { return RunRealTime(*engine_, maxFrames); }

void DesktopHost::PollEvents() { events_->Poll(); }

// A minimised window shows nothing, and a vsync wait on it may never end on some drivers: the last frame
// stays as it was. A frame whose pixels `drawFrame` left as they were is not presented again.
void DesktopHost::Render() {
  if (window_->IsMinimised()) return;
  const ScreenFacts& screen = engine_->GetScreen();
  if (frame_.width() != screen.width || frame_.height() != screen.height) frame_ = PixelSurface(screen.width, screen.height);
  if (drawFrame_) drawFrame_(frame_);
  window_->Present(frame_);
}

}  // namespace stavo
