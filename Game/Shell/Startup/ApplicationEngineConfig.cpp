#include "Game/Shell/Startup/ApplicationEngineConfig.h"

#include "Engine/Host/LoadHooks.h"
#include "Engine/UI/EventSystemTemplate.h"
#include "Engine/UI/UsercentricsScreen.h"
#include "Game/Shell/Startup/GameScenes.h"

namespace Plovix::Shell {

void ConfigureApplication(stavo::EngineConfig& config) {
  RegisterGameScenes(config.scenes);
  config.firstScene = kStartupSceneName;
  config.loadHooks.push_back(
      {stavo::LoadHookKind::AfterAssembliesLoaded, "EventSystemTemplate.Register", &stavo::EventSystemTemplate::Register});
  config.loadHooks.push_back(
      {stavo::LoadHookKind::AfterAssembliesLoaded, "UsercentricsScreen.Install", &stavo::UsercentricsScreen::Install});
}

}  // namespace Plovix::Shell
