/*
 * Builds a config whose three data folders are siblings under one root. Folders that exist already
 * are kept with their contents, so two configs on the same root share files; a failed creation
 * throws.
 */
#include "Engine/Testing/TestEngineConfig.h"

namespace stavo::testing {

EngineConfig TestConfig(const std::filesystem::path& root) {
  EngineConfig config;
  DataPaths paths{root / "persistent", root / "temporary", root / "data"};
  std::filesystem::create_directories(paths.persistentDataPath);
  std::filesystem::create_directories(paths.temporaryCachePath);
  std::filesystem::create_directories(paths.dataPath);
  config.dataPaths = paths;
  config.systemLanguage = SystemLanguage::English;
  config.randomSeed = 1;
  config.loadHooks.clear();
  config.application.internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  return config;
}

}  // namespace stavo::testing
