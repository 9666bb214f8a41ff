#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Java/Catalogue/PlatformFacts.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/DeviceInfo.h"
#include "Sdk/Ads/Stavo/StavoQadeBindings.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"

namespace Qalvi::QADE {
namespace {

using Texts = std::vector<std::string>;

class DeviceInfoOverTheHelperTest : public stavo::testing::EngineTest {
 protected:
  DeviceInfoOverTheHelperTest() {
    StavoQadeNativeInterface::Reset();
    StavoQadeBindings::Install();
  }
  ~DeviceInfoOverTheHelperTest() override {
    DeviceInfo::InstallNativeDeviceInfoReader(nullptr);
    StavoQadeNativeInterface::Reset();
    sys::WallClock::Reset();
  }

  static void SetLocalOffsetMinutes(double minutes) {
    const std::int64_t now = sys::WallClock::UtcNowTicks();
    sys::WallClock::Override([now] { return now; },
                             [minutes](std::int64_t) { return sys::TimeSpan::FromSeconds(minutes * 60); });
  }
};

TEST_F(DeviceInfoOverTheHelperTest, TheInstanceIsGatheredOnceFromTheHelperAfterItsSetup) {
  stavo::testing::InstalledNativeAdSdk sdk;
  SetLocalOffsetMinutes(-300);

  const auto first = DeviceInfo::ToDictionary();
  EXPECT_EQ(sdk.Helper().CallTexts(), (Texts{"initialize(PlayerActivity)", "getDeviceInfo(PlayerActivity)"}));
  EXPECT_EQ(*first->Find("device.androidId")->As<std::string>(), stavo::MachineAndroidId());
  EXPECT_EQ(*first->Find("device.limitedAdTracking")->As<std::int32_t>(), 1);
  EXPECT_EQ(*first->Find("client.utcOffset")->As<double>(), -300);

  SetLocalOffsetMinutes(60);
  sdk.Helper().ScriptDeviceInfo(std::string("{}"));
  const auto later = DeviceInfo::ToDictionary();
  EXPECT_EQ(*later->Find("client.utcOffset")->As<double>(), -300);
  EXPECT_EQ(*later->Find("device.androidId")->As<std::string>(), stavo::MachineAndroidId());
  EXPECT_EQ(sdk.Helper().CallTexts().size(), 2U);
}

TEST_F(DeviceInfoOverTheHelperTest, WithoutTheHelperClassTheNativeFactsStayNone) {
  stavo::testing::InstalledNativeAdSdk sdk({}, {.bound = false});
  DeviceInfo info;
  info.Gather();
  EXPECT_EQ(info.AndroidId, std::nullopt);
  EXPECT_EQ(info.Model, std::nullopt);
  EXPECT_TRUE(info.GameList.IsNull());
}

}  // namespace
}  // namespace Qalvi::QADE
