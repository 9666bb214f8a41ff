// The configuration's own resources: a start that ends before its engine boots leaves nothing running.

#include <gtest/gtest.h>

#include <optional>

#include "Engine/Host/EngineConfig.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Engine/Testing/ThreadsNamed.h"
#include "Game/Shell/Startup/ApplicationEngineConfig.h"
#include "Source/Framework/Core/Crypto/CryptoWarmUp.h"

namespace Plovix::Shell {
namespace {

TEST(ApplicationEngineConfig, AConfigurationDroppedBeforeItsEngineBootsLeavesNoThreadBehind) {
  const stavo::testing::TemporaryFolder folder;
  std::optional<stavo::EngineConfig> config(stavo::testing::TestConfig(folder.Path()));
  ConfigureApplication(*config);
  config.reset();
  EXPECT_EQ(stavo::testing::ThreadsNamed(TovelGames::Framework::Core::Crypto::CryptoWarmUp::ThreadName), 0u);
}

}  // namespace
}  // namespace Plovix::Shell
