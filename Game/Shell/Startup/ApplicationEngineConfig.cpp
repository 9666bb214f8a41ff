#include "Game/Shell/Startup/ApplicationEngineConfig.h"

#include "Engine/Host/LoadHooks.h"
#include "Engine/UI/EventSystemTemplate.h"
#include "Engine/UI/UsercentricsScreen.h"
#include "Game/Shell/Startup/DeploymentSettings.h"
#include "Game/Shell/Startup/GameScenes.h"
#include "Game/Shell/Store/StandInShelf.h"
#include "Source/Framework/Core/Crypto/CryptoWarmUp.h"
#ifdef PLOVIX_DEBUG_CONSOLE
#include "Game/Scenes/DebugConsole/AdDebugMenuEntry.h"
#include "Game/Scenes/DebugConsole/DebugConsole.h"
#include "Game/Scenes/DebugConsole/EngineSideRoadEntry.h"
#include "Sdk/Ads/DebugMenu/Scene/QADEDebugScene.h"
#endif

#include <memory>

namespace Plovix::Shell {

void ConfigureApplication(stavo::EngineConfig& config) {
  // The framework's start hashes, encrypts and draws random bytes within its first milliseconds; the
  // encryption library starts meanwhile. The warm-up is joined once the first scene is awake, or with
  // the configuration when no engine boots from it.
  auto cryptoWarmUp = std::make_shared<TovelGames::Framework::Core::Crypto::CryptoWarmUp>();
  config.loadHooks.push_back(
      {stavo::LoadHookKind::AfterSceneLoad, "CryptoWarmUp.Finish", [cryptoWarmUp] { cryptoWarmUp->Finish(); }});
  RegisterGameScenes(config.scenes);
  config.firstScene = kStartupSceneName;
  config.loadHooks.push_back(
      {stavo::LoadHookKind::AfterAssembliesLoaded, "EventSystemTemplate.Register", &stavo::EventSystemTemplate::Register});
  config.loadHooks.push_back(
      {stavo::LoadHookKind::AfterAssembliesLoaded, "UsercentricsScreen.Install", &stavo::UsercentricsScreen::Install});
  config.loadHooks.push_back(
      {stavo::LoadHookKind::AfterAssembliesLoaded, "StandInShelf.ShelveCatalogue", &ShelveCatalogueOnStandIn});
#ifdef PLOVIX_DEBUG_CONSOLE
  Qalvi::QADE::DebugMenu::QADEDebugScene::Register(config.scenes);
  // Created once the first scene is awake, so the scenes after it find the console already there, and
  // the ad engine's debug menu and the engine-side road with it, before the game starts its ads.
  config.loadHooks.push_back({stavo::LoadHookKind::AfterSceneLoad, "DebugConsole.Create", [] {
                                const auto console = Scenes::DebugConsole::Create();
                                Scenes::AddAdDebugMenu(*console, DeploymentSettings::Load().qalviAppId);
                                Scenes::AddEngineSideRoad(*console);
                              }});
#endif
}

}  // namespace Plovix::Shell
