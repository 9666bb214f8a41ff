/*
 * Holds the engine's platform slot for its own lifetime, so the engine must outlive it, and fills
 * frame_ for SaveScreenshot to write.
 */
#include "App/LastFrameCapture.h"

#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/SceneRenderer.h"

namespace App {

LastFrameCapture::LastFrameCapture(stavo::Engine& engine) : engine_(engine) { engine_.SetPlatform(this); }

LastFrameCapture::~LastFrameCapture() { engine_.SetPlatform(nullptr); }

void LastFrameCapture::Render() {
  // Earlier frames return here undrawn; without a quit request frame_ stays empty and
  // SaveScreenshot returns false.
  if (!engine_.QuitRequested()) return;
  const stavo::ScreenFacts& screen = engine_.GetScreen();
  frame_ = stavo::PixelSurface(screen.width, screen.height);
  stavo::RenderScreen(frame_);
}

bool LastFrameCapture::SaveScreenshot(const std::filesystem::path& file) const {
  return !frame_.empty() && stavo::WritePngFile(frame_, file);
}

}  // namespace App
