#pragma once
// Everything an engine is built from. The defaults are the shipped application's, headless.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/ApplicationInfo.h"
#include "Engine/Core/SystemLanguage.h"
#include "Engine/Core/UrlOpener.h"
#include "Engine/Host/LoadHooks.h"
#include "Engine/Scene/SceneRegistry.h"
#include "Engine/Storage/DataPaths.h"

namespace stavo {

// Screen size in pixels; dpi 0 means unknown.
struct ScreenFacts {
  int width = 1080;
  int height = 1920;
  float dpi = 420;
};

// The repository's Assets folder.
std::filesystem::path DefaultAssetRoot();

struct EngineConfig {
  ApplicationInfo application;
  std::filesystem::path assetRoot = DefaultAssetRoot();
  // None: from the environment (DataPaths::FromEnvironment, which creates the folders).
  std::optional<DataPaths> dataPaths;
  // None: detected from the locale variables.
  std::optional<SystemLanguage> systemLanguage;
  // None: seeded from the clock.
  std::optional<std::uint64_t> randomSeed;
  ScreenFacts screen;
  // Run in kind order, within a kind in this order.
  std::vector<LoadHook> loadHooks = RegisteredLoadHooks();
  SceneRegistry scenes;
  // Loaded after the BeforeSceneLoad hooks; empty for none.
  std::string firstScene;
  // What Application::OpenURL hands links to; headless runs only record them. Not null.
  std::shared_ptr<UrlOpener> urlOpener = std::make_shared<RecordingUrlOpener>();
  // The link the application was launched with (DeepLinks::LaunchUrl); empty for none.
  std::string launchUrl;
};

}  // namespace stavo
