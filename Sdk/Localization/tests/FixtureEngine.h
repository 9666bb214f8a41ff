#pragma once
// A headless engine whose asset root holds the fixture packages and manifest, for the tests that read
// through the engine's loader.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Sdk/Localization/Testing/LocalizationFixtures.h"

namespace Qalvi::Content::QLocalization::Testing {

class FixtureEngine {
 public:
  FixtureEngine() {
    WriteFixtureAssets(assets_);
    stavo::EngineConfig config = stavo::testing::TestConfig(folder_ / "data");
    config.assetRoot = assets_;
    host_ = std::make_unique<stavo::HeadlessHost>(std::move(config));
  }

  // Replaces or adds the asset at `path` below the root.
  void WriteAsset(const std::string& path, const std::string& bytes) const {
    std::ofstream(assets_ / path, std::ios::binary) << bytes;
  }

 private:
  stavo::testing::TemporaryFolder folder_;
  std::filesystem::path assets_ = folder_ / "assets";
  std::unique_ptr<stavo::HeadlessHost> host_;
};

}  // namespace Qalvi::Content::QLocalization::Testing
