/*
 * Checks the tablet decision, first as a plain function of width, height and density, then through
 * the screen and model that a headless host reports.
 */
#include <gtest/gtest.h>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Source/Framework/Core/Infra/DeviceInfo.h"

namespace TovelGames::Framework::Core::Infra {
namespace {

TEST(DeviceInfo, IsTabletWhenTheDiagonalExceedsSixInches) {
  struct Case {
    int width;
    int height;
    float dpi;
    bool tablet;
  };
  // The diagonal is sqrt(width² + height²) / dpi: 1080x1920 at 420 gives about 5.2 inches,
  // 1600x2560 at 320 about 9.4. A dpi of 0 counts as a tablet. 576 / 96 is exactly 6 and stays
  // below the limit, 577 / 96 passes it.
  for (const auto& [width, height, dpi, tablet] :
       {Case{1080, 1920, 420, false}, Case{1600, 2560, 320, true}, Case{1080, 1920, 0, true}, Case{576, 0, 96, false},
        Case{577, 0, 96, true}}) {
    EXPECT_EQ(DeviceInfo::IsTabletScreen(width, height, dpi), tablet) << width << "x" << height << "@" << dpi;
  }
}

TEST(DeviceInfo, ReadsTheEnginesScreenAndModel) {
  stavo::testing::TemporaryFolder folder;
  auto config = stavo::testing::TestConfig(folder.Path());
  // Must be set before the host takes the config over by move.
  config.screen = {1600, 2560, 320};
  stavo::HeadlessHost host(std::move(config));
  EXPECT_TRUE(DeviceInfo::IsTablet());
  EXPECT_EQ(DeviceInfo::Model(), "Linux Desktop");
  EXPECT_EQ(DeviceInfo::Platform(), Platform::Android);
  EXPECT_EQ(DeviceInfo::PlatformForRestRequests, 3);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Infra
