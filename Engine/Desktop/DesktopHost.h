#pragma once
// Runs the engine in a desktop window: the application's host when there is a display. It opens the
// window first (portrait 540 × 960 unless asked otherwise, resizable, titled with the product name), so
// the engine boots with the drawable's size as its screen facts and follows it on every resize. Each
// frame the window's events reach the engine in the platform-events phase (DesktopEvents) and, in the
// render phase, `drawFrame` draws into a surface of the screen's size (the drawable's), which the window
// then shows unless its pixels are the ones it shows already, and the host keeps as the last frame, for
// a screenshot on request; a minimised window draws nothing. Frames run in real time through RunRealTime.
// The host owns the window, the engine and the video subsystem; the engine goes first. Main thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Host/Engine.h"
#include "Engine/Host/EngineConfig.h"
#include "Engine/Host/FramePlatform.h"
#include "Engine/Rendering/PixelSurface.h"

namespace stavo {

class DesktopEvents;
class DesktopWindow;
class SdlSubsystem;

struct DesktopOptions {
  // The window's size in window coordinates.
  int width = 540;
  int height = 960;
  // Draws the engine's scene into a surface of the screen's size, which holds the last frame it drew
  // (RenderScreen leaves it untouched when nothing on the screen changed); empty draws black frames.
  std::function<void(PixelSurface&)> drawFrame;
};

class DesktopHost final : private FramePlatform {
 public:
  // Opens the window, creates the engine and boots it. Throws DesktopError (nothing else is left open)
  // when there is no display or SDL's video cannot open a window.
  explicit DesktopHost(EngineConfig config, DesktopOptions options = {});
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  Engine& GetEngine() { return *engine_; }

  // Real-time frames until the engine quits (closing the window quits it) or `maxFrames` have run;
  // returns the number run.
  int Run(std::optional<int> maxFrames = std::nullopt);

  // The frame the window showed last; empty before the first frame.
  const PixelSurface& LastFrame() const { return frame_; }
  // Writes the last frame as a PNG file, replaced atomically; false before the first frame or when the
  // file cannot be written.
  bool SaveScreenshot(const std::filesystem::path& file) const;
  // SDL's id of the window, which its events carry.
  std::uint32_t WindowId() const;
  // SDL's name of the renderer the window presents with.
  std::string RendererName() const;

 private:
  void PollEvents() override;
  void Render() override;

  std::unique_ptr<SdlSubsystem> video_;
  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<DesktopEvents> events_;
  std::function<void(PixelSurface&)> drawFrame_;
  PixelSurface frame_;
};

}  // namespace stavo
