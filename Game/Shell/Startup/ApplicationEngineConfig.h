#pragma once
// The application's side of the engine configuration: the game's scenes with the start-up scene first,
// and, as the engine loads, the UI templates the application supplies, the consent-management
// stand-in's own screen and, in builds with the debug console, that console once the first scene is
// awake. App/main and the end-to-end tests configure their engines through it, so both run the same
// start-up; each adds what belongs to its host (data folders, the link opener, the clock).

#include "Engine/Host/EngineConfig.h"

namespace Plovix::Shell {

void ConfigureApplication(stavo::EngineConfig& config);

}  // namespace Plovix::Shell
