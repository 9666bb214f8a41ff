// The game: starts the engine on its first scene and runs frames until the application quits.

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "App/CommandLine.h"
#include "Engine/Host/Engine.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Host/RealTimeLoop.h"
#include "Engine/Host/SystemUrlOpener.h"
#include "Game/Shell/Startup/ApplicationEngineConfig.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace {

using TovelGames::Framework::Core::Logging::Logger;

int Run(const App::CommandLine& options) {
  Logger& logger = Logger::Factory::Create("App");
  if (!options.headless) logger.Warn("The desktop window is not available in this build; running headless.");

  stavo::EngineConfig config;
  Plovix::Shell::ConfigureApplication(config);

  if (!options.frames) {
    config.urlOpener = std::make_shared<stavo::SystemUrlOpener>();
    stavo::Engine engine(std::move(config));
    engine.Boot();
    stavo::RunRealTime(engine);
    return 0;
  }
  // A scripted run: frames as fast as they go, each one 1/60 s of engine time.
  stavo::HeadlessHost host(std::move(config));
  host.RunFrames(*options.frames);
  if (!host.HasQuit()) {
    logger.Warn("Quitting after {0} frames, as --frames asked.", *options.frames);
    host.InjectQuit();
    host.Step();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const std::invalid_argument& error) {
    std::cerr << error.what() << '\n' << App::kUsage << '\n';
    return 2;
  }
}
