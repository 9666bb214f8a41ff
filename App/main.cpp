// The game: starts the engine on its first scene and runs frames until the application quits, in a
// window when there is a display and --headless is not given, headless otherwise.

#include <filesystem>
#include <iostream>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "App/CommandLine.h"
#include "App/LastFrameCapture.h"
#include "Engine/AdSdk/NativeAdSdkStandIn.h"
#include "Engine/AdSdk/NativePlatformHelperStandIn.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/ProcessMemory.h"
#include "Engine/Desktop/DesktopError.h"
#include "Engine/Desktop/DesktopHost.h"
#include "Engine/Desktop/SdlAudioOutput.h"
#include "Engine/Host/Engine.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Host/RealTimeLoop.h"
#include "Engine/Host/SystemUrlOpener.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/UI/StandInBannerScreen.h"
#include "Engine/UI/StandInFullScreenAdScreen.h"
#include "Game/Shell/Startup/ApplicationEngineConfig.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace {

using TovelGames::Framework::Core::Logging::Logger;

Logger& AppLogger() { return Logger::Factory::Create("App"); }

// A bounded run opens no links: it is scripted, and nobody would look at the browser.
stavo::EngineConfig ApplicationConfig(const App::CommandLine& options) {
  stavo::EngineConfig config;
  Plovix::Shell::ConfigureApplication(config);
  if (!options.frames) config.urlOpener = std::make_shared<stavo::SystemUrlOpener>();
  config.launchUrl = options.deepLink;
  return config;
}

void SayQuittingAfterFrames(int frames) { AppLogger().Warn("Quitting after {0} frames, as --frames asked.", frames); }

// The window's sound for as long as the window runs; the recording backend again afterwards.
class DesktopSound {
 public:
  DesktopSound() : output_(stavo::SdlAudioOutput::Open()) {
    if (output_) stavo::AudioOutput::SetBackend(output_);
  }
  ~DesktopSound() {
    if (output_) stavo::AudioOutput::SetBackend(nullptr);
  }
  DesktopSound(const DesktopSound&) = delete;
  DesktopSound& operator=(const DesktopSound&) = delete;

 private:
  std::shared_ptr<stavo::SdlAudioOutput> output_;
};

// 0, or 1 after an error line when the screenshot asked for could not be written.
template <class Frame>
int WriteScreenshot(const std::optional<std::filesystem::path>& file, const Frame& frame) {
  if (!file || frame.SaveScreenshot(*file)) return 0;
  AppLogger().Error("Could not write the last frame to {0}.", file->string());
  return 1;
}

int RunInWindow(stavo::DesktopHost& host, const App::CommandLine& options) {
  const DesktopSound sound;
  host.Run(options.frames);
  if (!host.GetEngine().HasQuit()) {
    SayQuittingAfterFrames(*options.frames);
    host.GetEngine().RequestQuit();
    host.Run(1);
  }
  return WriteScreenshot(options.screenshot, host);
}

int RunHeadless(const App::CommandLine& options) {
  if (!options.frames) {
    stavo::Engine engine(ApplicationConfig(options));
    const App::LastFrameCapture capture(engine);
    engine.Boot();
    stavo::RunRealTime(engine);
    return WriteScreenshot(options.screenshot, capture);
  }
  // A scripted run: frames as fast as they go, each one 1/60 s of engine time.
  stavo::HeadlessHost host(ApplicationConfig(options));
  const App::LastFrameCapture capture(host.GetEngine());
  host.RunFrames(*options.frames);
  if (!host.HasQuit()) {
    SayQuittingAfterFrames(*options.frames);
    host.InjectQuit();
    host.Step();
  }
  return WriteScreenshot(options.screenshot, capture);
}

int Run(const App::CommandLine& options) {
  // The native ad SDK the desktop has: it fills every request after a second, shows a grey rectangle
  // labelled "Ad" for a banner and, in the window, a panel for a full-screen ad that the player closes
  // after a second (headless it closes itself then); every rewarded ad watched to its end credits.
  const auto adSdk =
      stavo::NativeAdSdkStandIn::Install(stavo::JavaRegistry::Shared(), stavo::NativeAdSdkStandIn::DesktopSettings());
  adSdk->SetBannerScreen(std::make_shared<stavo::StandInBannerScreen>());
  // Its platform helper answers the device's facts from this machine and, in the window, draws the
  // creatives it shows as panels the player closes once the creative allows it.
  const auto platformHelper = stavo::NativePlatformHelperStandIn::Install(stavo::JavaRegistry::Shared());
  if (!options.headless) {
    std::unique_ptr<stavo::DesktopHost> host;
    try {
      host = std::make_unique<stavo::DesktopHost>(ApplicationConfig(options), stavo::DesktopOptions{.drawFrame = stavo::RenderScreen});
    } catch (const stavo::DesktopError& error) {
      AppLogger().Warn("No display is available ({0}); running headless.", std::string(error.what()));
    }
    if (host) {
      adSdk->SetFullScreenAdScreen(std::make_shared<stavo::StandInFullScreenAdScreen>());
      platformHelper->SetCreativeScreen(std::make_shared<stavo::StandInFullScreenAdScreen>());
      return RunInWindow(*host, options);
    }
  }
  return RunHeadless(options);
}

}  // namespace

int main(int argc, char** argv) {
  stavo::KeepFreedMemoryInProcess();
  try {
    return Run(App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const std::invalid_argument& error) {
    std::cerr << error.what() << '\n' << App::kUsage << '\n';
    return 2;
  }
}
