// The configuration's own resources: a start that ends before its engine boots leaves nothing running.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>

#include "Engine/Host/EngineConfig.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Shell/Startup/ApplicationEngineConfig.h"

namespace Plovix::Shell {
namespace {

std::ptrdiff_t RunningThreads() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

TEST(ApplicationEngineConfig, AConfigurationDroppedBeforeItsEngineBootsLeavesNoThreadBehind) {
  const stavo::testing::TemporaryFolder folder;
  const std::ptrdiff_t before = RunningThreads();
  std::optional<stavo::EngineConfig> config(stavo::testing::TestConfig(folder.Path()));
  ConfigureApplication(*config);
  config.reset();
  EXPECT_EQ(RunningThreads(), before);
}

}  // namespace
}  // namespace Plovix::Shell
