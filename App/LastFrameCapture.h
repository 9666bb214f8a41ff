#pragma once
// A headless run's screenshot: renders the scene once, in the render phase of the frame that ends the
// run (the one after which the engine quits), so the picture shows the scene before the quit sequence
// destroys it. Plugged into the engine as its frame platform for the run; it takes no events.

#include <filesystem>

#include "Engine/Host/Engine.h"
#include "Engine/Host/FramePlatform.h"
#include "Engine/Rendering/PixelSurface.h"

namespace App {

class LastFrameCapture final : private stavo::FramePlatform {
 public:
  explicit LastFrameCapture(stavo::Engine& engine);
  ~LastFrameCapture() override;
  LastFrameCapture(const LastFrameCapture&) = delete;
  LastFrameCapture& operator=(const LastFrameCapture&) = delete;

  // False when no frame was captured or the file cannot be written.
  bool SaveScreenshot(const std::filesystem::path& file) const;

 private:
  void PollEvents() override {}
  void Render() override;

  stavo::Engine& engine_;
  stavo::PixelSurface frame_;
};

}  // namespace App
